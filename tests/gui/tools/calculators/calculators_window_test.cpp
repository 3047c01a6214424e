/*
 * Checks the Calculators window, a visible child of the main window named frmLoanCalculator.
 * Ctrl+L, the menu action and the toolbar action all bring back the one window, with its typed
 * contents kept and restored from minimized. Closing destroys it, so the next open starts empty,
 * and starting a new loan calculation closes it. calculatorWindows counts only visible matches, so
 * a hidden leftover does not count as open.
 */
#include <QtTest>

#include "gui/base/layout_units.h"
#include "tests/gui/support/placement_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

namespace {

QList<QWidget*> calculatorWindows(const UiHarness& h) {
    QList<QWidget*> open;
    for (QWidget* w : h.window->findChildren<QWidget*>("frmLoanCalculator"))
        if (w->isVisible()) open << w;
    return open;
}

// The shortcut is sent to the main window, so that window is activated and awaited first. A failed
// QVERIFY here returns from this helper only, not from the calling test.
void openWithCtrlL(UiHarness& h) {
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    QTest::keyClick(h.window.get(), Qt::Key_L, Qt::ControlModifier);
}

}  // namespace

class CalculatorsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnceBelowTheMainWindowsCentre();
    void closedWindowOpensAfresh();
    void newLoanCalculationClosesIt();
};

void CalculatorsWindowTest::opensOnceBelowTheMainWindowsCentre() {
    UiHarness h;
    openWithCtrlL(h);
    QCOMPARE(calculatorWindows(h).size(), 1);
    QWidget* calc = calculatorWindows(h).front();
    QVERIFY(calc->isWindow());
    QCOMPARE(calc->windowTitle(), QString("Calculators"));
    // Placement passes when placementFault returns an empty string.
    QCOMPARE(vh::test::placementFault(*h.window, *calc, 1000), QString());
    QVERIFY(QTest::qWaitForWindowActive(calc));

    // The menu, the toolbar and the shortcut again: the same window, with what it holds.
    QTest::keyClicks(calc->findChild<QLineEdit*>("P"), "250");
    h.window->action("MLoanCal")->trigger();
    h.window->action("Calculator")->trigger();
    openWithCtrlL(h);
    QCOMPARE(calculatorWindows(h), QList<QWidget*>{calc});
    QVERIFY(QTest::qWaitForWindowActive(calc));
    QCOMPARE(calc->findChild<QLineEdit*>("P")->text(), QString("250"));
    // A minimized window comes back.
    calc->showMinimized();
    openWithCtrlL(h);
    QVERIFY(!calc->isMinimized());
}

void CalculatorsWindowTest::closedWindowOpensAfresh() {
    UiHarness h;
    openWithCtrlL(h);
    // A QPointer clears itself when the widget is deleted, so QTRY_VERIFY(!calc) waits for
    // destruction, not merely hiding.
    QPointer<QWidget> calc = calculatorWindows(h).front();
    QTest::keyClicks(calc->findChild<QLineEdit*>("P"), "250");
    calc->close();
    QTRY_VERIFY(!calc);
    h.window->action("Calculator")->trigger();
    QCOMPARE(calculatorWindows(h).size(), 1);
    // The empty P proves this is a new widget, not the closed one reused.
    QCOMPARE(calculatorWindows(h).front()->findChild<QLineEdit*>("P")->text(), QString());
}

void CalculatorsWindowTest::newLoanCalculationClosesIt() {
    UiHarness h;
    openWithCtrlL(h);
    QPointer<QWidget> calc = calculatorWindows(h).front();
    // The calculator took activation from the main window, which is made active again before
    // newLoan is driven through it.
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    h.newLoan("100000", "6", "30", "01/15/2004");
    QVERIFY(calculatorWindows(h).isEmpty());
    QTRY_VERIFY(!calc);
}

VH_QT_TEST(CalculatorsWindowTest)
#include "calculators_window_test.moc"
