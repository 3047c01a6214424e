// Nothing in Buy vs. Rent or its purchase dialog is cut off or overlaps, with the help shown and
// with the largest figures the example gives.

#include <QtTest>

#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/buyrent/buy_rent_fixture.h"

using namespace vh::test;
using vh::ui::frmRentVsBuy;

namespace {

// Clipped captions are looked for across the whole window, while overlaps are checked inside each
// named frame. The faults of all of them are collected into one list.
QStringList faultsOf(const QWidget* window, std::initializer_list<const char*> frames) {
    QStringList faults = clippedCaptions(window);
    for (const char* f : frames) faults << layoutFaults(control<QWidget>(window, f));
    return faults;
}

}  // namespace

class BuyRentLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void nothingOverlapsOrIsCutOff();
};

void BuyRentLayoutTest::nothingOverlapsOrIsCutOff() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // These are the owning, renting and lower frames of the main window, checked both before and
    // after figures are entered.
    const auto frames = {"FrameOwning", "FrameRenting", "Frame2"};
    // faultsOf runs a second time only to build the failure message. When the check passes, that
    // call is never made.
    QVERIFY2(faultsOf(w, frames).isEmpty(), qPrintable(faultsOf(w, frames).join("; ")));
    // The dialog is left open holding the example figures, so its frames are checked while they
    // are filled.
    enterExamplePurchase(w);
    auto* d = purchaseDialog(w);
    QVERIFY(d);
    QVERIFY2(faultsOf(d, {"Frame1", "Frame2"}).isEmpty(), qPrintable(faultsOf(d, {"Frame1", "Frame2"}).join("; ")));
    QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    enterExampleInputs(w);
    // A five-digit other rent is entered to widen the figures beyond the example's.
    typeAndLeave(w, "txtRentOther", "99999");
    control<QPushButton>(w, "cmdHelp")->click();
    // The indices 0, 9 and 29 are years 1, 10 and 30. The last of these is where the net cost has
    // turned into a gain.
    for (int year : {0, 9, 29}) {
        QTest::mouseClick(control<QPushButton>(w, QString("BRYearButton(%1)").arg(year)), Qt::LeftButton);
        QVERIFY2(faultsOf(w, frames).isEmpty(), qPrintable(faultsOf(w, frames).join("; ")));
    }
    // Text5 must still be shown, so the year checks above ran with the help visible.
    QVERIFY(!control<QLabel>(w, "Text5")->isHidden());
}

VH_QT_TEST(BuyRentLayoutTest)
#include "layout_test.moc"
