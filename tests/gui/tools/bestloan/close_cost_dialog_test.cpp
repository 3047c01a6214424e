// The closing cost dialog opened from a fees field: its live points and total, its entry rules,
// OK and the window frame's close, and the fees reaching the comparison.

#include <QLabel>
#include <QtTest>

#include "core/tools/bestloan/selector_file.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/bestloan/selector_harness.h"

using vh::test::SelectorHarness;
using vh::test::UiHarness;
namespace bl = vh::bestloan;

class CloseCostDialogTest : public QObject {
    Q_OBJECT
private slots:
    void feesOf6150ReachTheFieldAndTheVerdict();
    void closingByTheWindowFrameStoresAsOkDoes();
    void newLoanCalculationWhileOpenStoresAsOkDoes();
    void entryRules_data();
    void entryRules();
    void opensOnlyWithARate();
    void reopenedAfterTheAmountChangedShowsTheStoredTotal();
};

namespace {

// Reads a label's text. The dialog's computed figures (lblDiscount, lblOriFee, lblTotalFixFee) are
// labels, not entry fields.
QString label(const SelectorHarness& s, const char* name) { return s.find<QLabel>(name)->text(); }

}  // namespace

void CloseCostDialogTest::feesOf6150ReachTheFieldAndTheVerdict() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "6", "30");
    auto* dialog = s.openCloseCost("txtCloseCost1");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Fixed Fees_LoanA"));
    // While the dialog is open, the selector is disabled, so keys and clicks reach only the
    // dialog.
    QVERIFY(!s.window->isEnabled());
    // Just below the fees field.
    const QPoint field = s.field("txtCloseCost1")->mapToGlobal(QPoint(0, s.field("txtCloseCost1")->height()));
    // Allows 4 pixels between the dialog frame's top and the field's bottom edge.
    QVERIFY(qAbs(dialog->frameGeometry().top() - field.y()) <= 4);
    QCOMPARE(s.text("txtclosecost(0)"), QString("0"));
    QCOMPARE(s.text("txtclosecost(2)"), QString("$0.00"));

    s.type("txtclosecost(0)", "1.5");
    // The discount updates as the user types: 1.5 points coming to $3,000 means 1.5% of a $200,000
    // amount.
    QCOMPARE(label(s, "lblDiscount"), QString("$3,000.00"));
    s.tab();
    // Leaving the points field shows them to three decimals; the dialog stores "1.5" as typed, as
    // the reopened dialog shows below.
    QCOMPARE(s.text("txtclosecost(0)"), QString("1.500"));
    s.type("txtclosecost(1)", "1");
    QCOMPARE(label(s, "lblOriFee"), QString("$2,000.00"));
    s.type("txtclosecost(2)", "350");
    s.typeAndLeave("txtclosecost(3)", "800");
    QCOMPARE(s.text("txtclosecost(3)"), QString("$800.00"));
    // 3,000 discount + 2,000 origination (1% of 200,000) + 350 + 800 = 6,150.
    QCOMPARE(label(s, "lblTotalFixFee"), QString("$6,150.00"));
    s.closeCostOk();
    QVERIFY(!s.find<vh::ui::frmCloseCost>("frmCloseCost"));
    QVERIFY(s.window->isEnabled());
    QCOMPARE(s.text("txtCloseCost1"), QString("$6,150.00"));
    // cmdNewLoan is still enabled, so OK stored the fees without calculating; it turns disabled
    // once a calculation runs.
    QVERIFY(s.button("cmdNewLoan")->isEnabled());
    // The focus is back in the fees field; leaving it calculates.
    QCOMPARE(QApplication::focusWidget(), s.field("txtCloseCost1"));
    s.tab();
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
    // Both loans have the same rate and term, so Loan B saves exactly Loan A's extra fees of
    // $6,150.
    QCOMPARE(s.verdict(), QString("Loan B is better than A for the entire loan.  Your total saving for choosing Loan "
                                  "B is about $6,150.00."));
    const bl::SelectorCloseCost stored = *bl::SelectorImage::load(h.folder.path()).closeCost(bl::Loan::A);
    // 1.5 is exact in a float, so the exact comparison holds.
    QCOMPARE(stored.DiscountPoints, 1.5f);
    QCOMPARE(stored.TotalFixedFees, vh::Currency::fromWhole(6150));

    // Opened again, it shows what it stored.
    s.openCloseCost("txtCloseCost1");
    QCOMPARE(s.text("txtclosecost(0)"), QString("1.5"));
    QCOMPARE(s.text("txtclosecost(1)"), QString("1"));
    QCOMPARE(s.text("txtclosecost(2)"), QString("$350.00"));
    QCOMPARE(label(s, "lblDiscount"), QString("$3,000.00"));
    QCOMPARE(label(s, "lblTotalFixFee"), QString("$6,150.00"));
    s.closeCostOk();
}

void CloseCostDialogTest::closingByTheWindowFrameStoresAsOkDoes() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "5.5", "30");
    // A key pressed in the fees field opens it too.
    s.field("txtCloseCost2")->setFocus(Qt::TabFocusReason);
    // Space pressed in the focused fees field opens the dialog, as the click does.
    QTest::keyClick(s.field("txtCloseCost2"), Qt::Key_Space);
    auto* dialog = s.find<vh::ui::frmCloseCost>("frmCloseCost");
    QVERIFY(dialog);
    // Activated so that the keys typed next reach the dialog and not the disabled selector.
    SelectorHarness::activate(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Fixed Fees_LoanB"));
    s.type("txtclosecost(8)", "5000");
    dialog->close();
    // Delivers pending deferred deletions so the closed dialog's teardown has finished before the
    // checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(s.window->isEnabled());
    QCOMPARE(s.text("txtCloseCost2"), QString("$5,000.00"));
    // Entry 8's amount is also stored as Loan B's Fees in the header.
    QCOMPARE(bl::SelectorImage::load(h.folder.path()).header().of(bl::Loan::B).Fees, 5000.0f);
    s.calculate();
    QCOMPARE(s.verdict(), vh::test::kBreakEvenAt60);
}

void CloseCostDialogTest::newLoanCalculationWhileOpenStoresAsOkDoes() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "5.5", "30");
    s.openCloseCost("txtCloseCost2");
    s.type("txtclosecost(8)", "5000");
    // A New Loan Calculation on the main window closes the selector and its open dialog, both
    // checked below.
    h.newLoan("100000", "6", "30", "01/15/2004");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!h.window->findChild<vh::ui::frmCloseCost*>());
    QVERIFY(!h.window->findChild<vh::ui::frmCompare*>());
    // Stored, and the typed comparison calculated with it before the window closed.
    QCOMPARE(bl::SelectorImage::load(h.folder.path()).closeCost(bl::Loan::B)->Other, vh::Currency::fromWhole(5000));
    QVERIFY(s.open());
    QCOMPARE(s.verdict(), vh::test::kBreakEvenAt60);
}

void CloseCostDialogTest::entryRules_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    // "100" shows as "10" because the keystroke that would reach 100 points is refused, while 99.5
    // stands. Leaving the field shows points to three decimals, fees as currency, and empty
    // entries as 0 or $0.00. Letters and minus signs are dropped as they are typed.
    QTest::newRow("points of 100 refused") << 0 << "100" << "10" << "10.000";
    QTest::newRow("points 99.5 stand") << 1 << "99.5" << "99.5" << "99.500";
    QTest::newRow("points emptied") << 0 << "" << "" << "0";
    QTest::newRow("fee with letters") << 4 << "12x5" << "125" << "$125.00";
    QTest::newRow("fee emptied") << 7 << "" << "" << "$0.00";
    QTest::newRow("no minus in a fee") << 6 << "-25" << "25" << "$25.00";
}

void CloseCostDialogTest::entryRules() {
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "", "");
    QVERIFY(s.openCloseCost("txtCloseCost1"));
    const QString name = QString("txtclosecost(%1)").arg(entry);
    s.type(name, typed);
    // Typing nothing leaves the old text selected by type(), and Delete clears it.
    if (typed.isEmpty()) QTest::keyClick(s.field(name), Qt::Key_Delete);
    QCOMPARE(s.text(name), shown);
    s.tab();
    QCOMPARE(s.text(name), left);
    s.closeCostOk();
}

// The dialog does not open while Loan A has no rate, nor with a rate of 0, and the selector stays
// enabled both times.
void CloseCostDialogTest::opensOnlyWithARate() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeAndLeave("txtLoan", "200000");
    s.click("txtCloseCost1");
    QVERIFY(!s.find<vh::ui::frmCloseCost>("frmCloseCost"));
    s.type("txtRate1", "0");
    s.click("txtCloseCost1");
    QVERIFY(!s.find<vh::ui::frmCloseCost>("frmCloseCost"));
    QVERIFY(s.window->isEnabled());
}

void CloseCostDialogTest::reopenedAfterTheAmountChangedShowsTheStoredTotal() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeAndLeave("txtLoan", "200000");
    s.type("txtRate1", "6");
    s.openCloseCost("txtCloseCost1");
    // 0.125 points of 200,000 is $250, which becomes the stored total.
    s.type("txtclosecost(0)", "0.125");
    s.closeCostOk();
    QCOMPARE(s.text("txtCloseCost1"), QString("$250.00"));
    // Leaving the fees calculates; with no term nothing is computed and the amount stays free.
    s.typeAndLeave("txtLoan", "99999");
    QCOMPARE(s.text("txtLoan"), QString("$99,999.00"));
    s.type("txtRate1", "6");
    s.openCloseCost("txtCloseCost1");
    // The discount follows the new amount (0.125% of 99,999 rounds to $125.00), but the total
    // still shows the stored $250 until an entry changes.
    QCOMPARE(label(s, "lblDiscount"), QString("$125.00"));
    QCOMPARE(label(s, "lblTotalFixFee"), QString("$250.00"));
    s.type("txtclosecost(5)", "0");
    // Editing entry 5 recomputes the total from the current entries, which leaves only the $125
    // discount.
    QCOMPARE(label(s, "lblTotalFixFee"), QString("$125.00"));
    s.closeCostOk();
}

// Registered as an ordinary test class, so ctest runs it by name.
VH_QT_TEST(CloseCostDialogTest)
#include "close_cost_dialog_test.moc"
