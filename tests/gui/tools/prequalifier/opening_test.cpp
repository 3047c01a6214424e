// The prequalifier opened from the main window: Ctrl+Q and the toolbar, one instance, its place,
// closed by New Loan Calculation, and its calculator picture.

#include <QSignalSpy>
#include <QtTest>

#include "gui/base/layout_units.h"
#include "gui/tools/prequalifier/max_loan_window.h"
#include "tests/gui/support/placement_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;
using vh::ui::MaxLoan;

namespace {

// Only visible top-level MaxLoan windows are counted, so a window that is closed but not yet
// deleted does not count as open.
QList<MaxLoan*> openPrequalifiers() {
    QList<MaxLoan*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MaxLoan*>(w); m && m->isVisible()) found << m;
    return found;
}

// Ctrl+Q is sent to the main window, so callers bring that window forward first; null comes back
// when zero or several prequalifiers are open, and each caller's QVERIFY turns that into a
// failure.
MaxLoan* pressCtrlQ(UiHarness& h) {
    QTest::keyClick(h.window.get(), Qt::Key_Q, Qt::ControlModifier);
    const auto found = openPrequalifiers();
    if (found.size() != 1) return nullptr;
    vh::test::activate(found.front());
    return found.front();
}

}  // namespace

class OpeningTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlQOpensOneWindowBelowTheMainWindowsCentre();
    void toolbarButtonBringsTheSameWindowForward();
    void newLoanCalculationClosesIt();
    void reopeningStartsEmpty();
    void calculatorPictureAsksForTheCalculators();
};

void OpeningTest::ctrlQOpensOneWindowBelowTheMainWindowsCentre() {
    UiHarness h;
    MaxLoan* m = pressCtrlQ(h);
    QVERIFY(m);
    QCOMPARE(m->windowTitle(), QString("Loan Prequalifier"));
    QCOMPARE(vh::test::placementFault(*h.window, *m, 850), QString());
    // The focus starts on GrossSalary, so typing right after Ctrl+Q goes into the first income
    // field.
    QCOMPARE(m->focusWidget(), m->findChild<QWidget*>("GrossSalary"));
}

void OpeningTest::toolbarButtonBringsTheSameWindowForward() {
    UiHarness h;
    MaxLoan* m = pressCtrlQ(h);
    QVERIFY(m);
    // The typed text marks this instance: if it is still there after the toolbar action, the
    // window was brought forward and not built anew.
    m->findChild<QLineEdit*>("GrossSalary")->setText("5000");
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    h.window->action("MaxLoan")->trigger();
    QCOMPARE(openPrequalifiers(), QList<MaxLoan*>({m}));
    QCOMPARE(m->findChild<QLineEdit*>("GrossSalary")->text(), QString("5000"));
    QVERIFY(QTest::qWaitForWindowActive(m));
    // The CML menu action must also leave just the one prequalifier.
    h.window->action("CML")->trigger();  // the menu item
    QCOMPARE(openPrequalifiers(), QList<MaxLoan*>({m}));
}

void OpeningTest::newLoanCalculationClosesIt() {
    UiHarness h;
    // QPointer becomes null once the window is deleted, so QTRY_VERIFY waits for that deletion
    // after the new loan is entered.
    QPointer<MaxLoan> m = pressCtrlQ(h);
    QVERIFY(m);
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTRY_VERIFY(!m);
    QVERIFY(openPrequalifiers().isEmpty());
}

void OpeningTest::reopeningStartsEmpty() {
    UiHarness h;
    QPointer<MaxLoan> m = pressCtrlQ(h);
    QVERIFY(m);
    // Typed into the focused field, which the previous test shows is GrossSalary, so TotalIncome
    // shows $5,000.00.
    QTest::keyClicks(QApplication::focusWidget(), "5000");
    QCOMPARE(m->findChild<QLabel*>("TotalIncome")->text(), QString("$5,000.00"));
    m->close();
    // Closing deletes the window, so the next Ctrl+Q must build a new one with empty fields and
    // totals.
    QTRY_VERIFY(!m);
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    m = pressCtrlQ(h);
    QVERIFY(m);
    QCOMPARE(m->findChild<QLineEdit*>("GrossSalary")->text(), QString());
    QCOMPARE(m->findChild<QLabel*>("TotalIncome")->text(), QString());
}

void OpeningTest::calculatorPictureAsksForTheCalculators() {
    UiHarness h;
    MaxLoan* m = pressCtrlQ(h);
    QVERIFY(m);
    // Counts emissions of calculatorRequested; clicking the picture must emit it exactly once.
    QSignalSpy asked(m, &MaxLoan::calculatorRequested);
    QTest::mouseClick(m->findChild<QWidget*>("Image1"), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(openPrequalifiers(), QList<MaxLoan*>({m}));  // and stays open
}

VH_QT_TEST(OpeningTest)
#include "opening_test.moc"
