// Every window the main window opens shows its captions whole with the fonts Debian ships, with a
// loan loaded (the charts need one).

#include <QApplication>
#include <QMdiSubWindow>
#include <QtTest>

#include "gui/main/mdi_form.h"
#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;
using vh::ui::MDIForm1;

namespace {

// The shown window (or the main window's subwindow) with this title.
QWidget* shownWindow(const QString& title) {
    // An MDI subwindow is not a window, so either kind is accepted. nullptr means nothing matches
    // yet, and the QTRY in the test asks again.
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && w->windowTitle() == title && (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)))
            return w;
    return nullptr;
}

using Opener = void (MDIForm1::*)();
// Each key is the title that its opener's window must show. QMap keeps the keys sorted, so the
// data rows run alphabetically.
const QMap<QString, Opener> kOpeners = {
    {"Calculators", &MDIForm1::showCalculators},
    {"Loan Prequalifier", &MDIForm1::showPrequalifier},
    {"Best Loan Selector or Refinancing", &MDIForm1::showBestLoanSelector},
    {"Buy vs. Rent", &MDIForm1::showBuyRent},
    {"Mortgage Chart", &MDIForm1::showLoanChart},
    {"Mortgage Summary", &MDIForm1::showSummaryChart},
    {"Vardenholt Instruction", &MDIForm1::showInstruction},
    {"About", &MDIForm1::showAbout},
};

}  // namespace

class EveryWindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void noCaptionIsCutOff_data();
    void noCaptionIsCutOff();
};

void EveryWindowLayoutTest::noCaptionIsCutOff_data() {
    QTest::addColumn<QString>("title");
    for (const QString& title : kOpeners.keys()) QTest::newRow(qPrintable(title)) << title;
}

void EveryWindowLayoutTest::noCaptionIsCutOff() {
    QFETCH(QString, title);
    UiHarness h;
    h.newLoan("250000", "6.5", "30", "01/15/2004");
    (h.window.get()->*kOpeners.value(title))();
    QWidget* w = nullptr;
    // The window may only be shown after pending events have run, so the search repeats until it
    // appears or the wait times out.
    QTRY_VERIFY((w = shownWindow(title)) != nullptr);
    const QStringList faults = vh::test::clippedCaptions(w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

VH_QT_TEST(EveryWindowLayoutTest)
#include "every_window_layout_test.moc"
