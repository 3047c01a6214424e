/*
 * Qt Test cases for editing the monthly display's cells and the rate and payment fields below
 * them. Each case checks both the cell text and the working loan read back with workingLoan.
 * Extra-payment, rate and payment keystrokes write the new value into the working file at once and
 * leave an update pending; the amortization reruns, emitting updated, when the field is left by
 * Tab, Enter, Page Down, F12 or Save. Escrow and date edits leave nothing pending, and their
 * balances move without an update. Undo restores an undo-copy file taken before the first
 * keystroke. The close and save prompts are answered from h.platform's queued file names and
 * message answers.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/formats/loan_file.h"
#include "core/formats/working_files.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;
using vh::test::workingLoan;

namespace {

// A helper that returns a value cannot use QVERIFY, so an unreadable undo copy stops the whole run
// with qFatal and the reader's error text.
vh::LoanFileContents undoCopy(const UiHarness& h) {
    auto result = vh::readLoanFile(vh::undoCopyPath(h.folder.path()));
    if (!result.contents) qFatal("undo copy unreadable: %s", result.error.c_str());
    return *result.contents;
}
// payNo is 1-based, as in the MPN column. rows.at throws for a payment past the schedule's end.
// The amount is formatted with formatMoney, the same style the cells show, such as "$1.00".
QString extra(const UiHarness& h, int payNo) {
    return QString::fromStdString(vh::formatMoney(workingLoan(h).rows.at(payNo - 1).ExtraPayment));
}
QPushButton* button(const UiHarness& h, const char* name) { return h.find<QPushButton>(name); }

// Focus as the Tab key gives it (the whole text selected), then type.
void typeInto(UiHarness& h, const QString& name, const QString& text) {
    // With the text selected, the first typed character replaces it. Typing "" leaves the
    // selection in place, so a following Backspace empties the field.
    QLineEdit* f = h.field(name);
    f->setFocus(Qt::TabFocusReason);
    f->selectAll();
    QTest::keyClicks(f, text);
}
// The harness argument is not used. Tab goes to whichever widget has focus, and leaving that field
// is what triggers a pending update.
void tab(UiHarness&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

// Year 1 of 100,000 at 6% over 30 years: the payment is 599.55 and the first balance is 99,900.45.
void openYearOne(UiHarness& h, const QString& type = "Fixed Rate") {
    h.newLoan("100000", "6", "30", "01/15/2004", type);
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
}

}  // namespace

// Each private slot is one case, and each builds its own UiHarness and loan, so no case depends on
// another's files or edits.
class TableEditingTest : public QObject {
    Q_OBJECT
private slots:
    void extraPaymentIsWrittenAtEveryKeyAndLeavingUpdatesOnce();
    void enterInAnExtraPaymentRunsTheUpdate();
    void rowWithoutAPaymentEmptiesTypedText();
    void rateOfZeroOrOverAHundredIsNotApplied();
    void aRateTypedAndErasedLeavesTheOldRateInTheRows();
    void theMonthlyPaymentShownIsTheOneTheScheduleHolds_data();
    void theMonthlyPaymentShownIsTheOneTheScheduleHolds();
    void yearPaymentShortensTheLoan();
    void copyDownFromTheFourthPaymentStopsAtTheYearEnd();
    void loneSignLeftInACellCountsAsZero();
    void hugeExtraPaymentPaysTheLoanOffAtOnce();
    void pastedAmountsAreWrittenOnLeaving();
    void escrowChangeShiftsEveryLaterBalance();
    void dateEditChangesOnlyItsRow();
    void undoAfterUpdateRevertsAmortizationAndEscrowEdits();
    void scrollingWithPendingEditsUpdatesFirst();
    void bannerKeyRunsAPendingUpdate();
    void upAndDownInTheLowerFieldsMoveToTheNextField();
    void saveAppliesPendingEdits();
    void closingANeverSavedLoanAsks();
    void reverseMortgageEditsEscrowOnly();
    void closingANamedLoanAsksOnlyAfterChanges();
    void calendarYearCellsCannotBeEdited();
};

void TableEditingTest::extraPaymentIsWrittenAtEveryKeyAndLeavingUpdatesOnce() {
    UiHarness h;
    openYearOne(h);
    // The QSignalSpy counts every updated signal emitted after this point, so its count is the
    // number of amortization reruns.
    QSignalSpy updates(h.table(), &vh::ui::MonthDisplay::updated);
    QLineEdit* cell = h.field("MEP(0)");
    cell->setFocus(Qt::TabFocusReason);
    // Each digit is written immediately, giving 1, then 10, then 100. Undo stays disabled while
    // the update is pending.
    QTest::keyClick(cell, '1');
    QCOMPARE(extra(h, 1), QString("$1.00"));
    // The first digit took the snapshot, before it was written.
    QCOMPARE(undoCopy(h).rows.at(0).ExtraPayment, vh::Currency{});
    QVERIFY(h.table()->updatePending());
    QVERIFY(!button(h, "cmdUndo")->isEnabled());
    QTest::keyClick(cell, '0');
    QCOMPARE(extra(h, 1), QString("$10.00"));
    QTest::keyClick(cell, '0');
    QCOMPARE(extra(h, 1), QString("$100.00"));
    QCOMPARE(undoCopy(h).rows.at(0).ExtraPayment, vh::Currency{});
    QCOMPARE(h.text("lblMEPTotal"), QString("$100.00"));
    // Nothing recomputed while typing.
    QCOMPARE(h.cell("MRP", 0), QString("$99,900.45"));
    QCOMPARE(updates.count(), 0);

    // Leaving the cell runs exactly one update: 99,900.45 − 100 = 99,800.45. After the update,
    // Undo becomes available.
    tab(h);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(h.cell("MEP", 0), QString("$100.00"));
    QCOMPARE(h.cell("MRP", 0), QString("$99,800.45"));
    QVERIFY(!h.table()->updatePending());
    QVERIFY(button(h, "cmdUndo")->isEnabled());
    QVERIFY(h.table()->hasUnsavedChanges());
    QVERIFY(h.text("lblInterestSaved") != QString("$0.00"));
    // Leaving the next cell without edits runs nothing more.
    tab(h);
    QCOMPARE(updates.count(), 1);
}

void TableEditingTest::enterInAnExtraPaymentRunsTheUpdate() {
    UiHarness h;
    openYearOne(h);
    QSignalSpy updates(h.table(), &vh::ui::MonthDisplay::updated);
    typeInto(h, "MEP(2)", "250");
    // Return runs the update like Tab does and moves focus to the next editable cell of the row,
    // MSP(2).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("MSP(2)"));
    QCOMPARE(h.cell("MEP", 2), QString("$250.00"));
    QVERIFY(!h.table()->updatePending());
    // A cell left empty reads as 0.
    typeInto(h, "MEP(2)", "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(extra(h, 3), QString("$0.00"));
    tab(h);
    QCOMPARE(h.cell("MEP", 2), QString("$0.00"));
    QCOMPARE(updates.count(), 2);
}

// In year 3 of a 2.5-year loan, rows 6 to 11 have no payment, so text typed into their four
// editable cells is dropped both while typing and on leaving. The file keeps the same rows.
void TableEditingTest::rowWithoutAPaymentEmptiesTypedText() {
    UiHarness h;
    h.newLoan("100000", "6", "2.5", "01/15/2004");
    QTest::mouseClick(h.yearButton(2), Qt::LeftButton);
    QCOMPARE(h.cell("MPN", 6), QString());
    const auto before = workingLoan(h);
    for (const char* name : {"MEP(7)", "MSP(7)", "BankPaidEscrow(7)", "PDate(7)"}) {
        typeInto(h, name, "5");
        QCOMPARE(h.field(name)->text(), QString());
        tab(h);
        QCOMPARE(h.field(name)->text(), QString());
    }
    QVERIFY(!h.table()->updatePending());
    const auto after = workingLoan(h);
    QCOMPARE(after.rows.size(), before.rows.size());
    QCOMPARE(after.rows.back().ExtraPayment, before.rows.back().ExtraPayment);
    // Letters never stand in a cell that has a payment either.
    typeInto(h, "MEP(0)", "1x");
    QCOMPARE(h.field("MEP(0)")->text(), QString("1"));
}

void TableEditingTest::rateOfZeroOrOverAHundredIsNotApplied() {
    UiHarness h;
    // On an adjustable loan the rate field is enabled. A typed rate is applied to the rows as each
    // key is typed, if it lies between 0 and 100.
    openYearOne(h, "Adjustable Rate");
    QLineEdit* rate = h.field("txtRate");
    QVERIFY(rate->isEnabled());
    QCOMPARE(rate->text(), QString("6"));

    // A rate of 0 is not written and leaves nothing pending. On leaving, the field shows the
    // stored 6 again.
    typeInto(h, "txtRate", "0");
    QCOMPARE(workingLoan(h).rows.at(0).Rate, 6.0f);
    QVERIFY(!h.table()->updatePending());
    tab(h);
    QCOMPARE(rate->text(), QString("6"));

    // 105 cannot be typed: the last keystroke is taken back.
    typeInto(h, "txtRate", "105");
    QCOMPARE(rate->text(), QString("10"));
    // The year's payment at 10% over the 360 months left.
    QCOMPARE(h.text("txtMonthPay"), QString("$877.57"));
    // 100 can be typed, but only 1 and 10 reached the file. Payments 1, 12, 13 and 360 show that
    // the applied rate covers every row from year 1 on.
    rate->selectAll();
    QTest::keyClicks(rate, "100");
    QCOMPARE(rate->text(), QString("100"));
    // 1 and 10 were applied on the way; 100 is not.
    for (int n : {1, 12, 13, 360}) QCOMPARE(workingLoan(h).rows.at(n - 1).Rate, 10.0f);
    tab(h);
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(rate->text(), QString("10"));
    QCOMPARE(workingLoan(h).summary.RateChanged, 1);
}

// Each pass types 7, which is written to the rows at once. It then erases it, leaving the field
// either empty or "0". Leaving restores 6 in the field and in every row, and the payment is the
// same as before.
void TableEditingTest::aRateTypedAndErasedLeavesTheOldRateInTheRows() {
    UiHarness h;
    openYearOne(h, "Adjustable Rate");
    const QString payment = h.text("txtMonthPay");
    for (const char* erase : {"", "0"}) {
        typeInto(h, "txtRate", "7");
        QCOMPARE(workingLoan(h).rows.at(0).Rate, 7.0f);
        QLineEdit* rate = h.field("txtRate");
        QTest::keyClick(rate, Qt::Key_Backspace);
        QTest::keyClicks(rate, erase);
        tab(h);
        QCOMPARE(rate->text(), QString("6"));
        for (int n : {1, 12, 13, 360}) QCOMPARE(workingLoan(h).rows.at(n - 1).Rate, 6.0f);
        QVERIFY(!h.table()->updatePending());
        QCOMPARE(h.text("txtMonthPay"), payment);
    }
}

// Each row gives a rate and the payment expected for a 320,000 loan over 30 years.
void TableEditingTest::theMonthlyPaymentShownIsTheOneTheScheduleHolds_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("payment");
    // Rates where the annuity's own rounding and the schedule's two-stage rounding part by a cent.
    QTest::newRow("5") << "5" << "$1,717.82";
    QTest::newRow("5.01") << "5.01" << "$1,719.80";
    QTest::newRow("5.07") << "5.07" << "$1,731.54";
    QTest::newRow("7.25") << "7.25" << "$2,182.97";
}

// The payment shown while typing, the one shown after the update and row 0's stored Payment must
// all be the same figure.
void TableEditingTest::theMonthlyPaymentShownIsTheOneTheScheduleHolds() {
    QFETCH(QString, rate);
    QFETCH(QString, payment);
    UiHarness h;
    h.newLoan("320000", "6", "30", "01/15/2004", "Adjustable Rate");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    typeInto(h, "txtRate", rate);
    QCOMPARE(h.text("txtMonthPay"), payment);  // as typed, before the Update
    tab(h);
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(h.text("txtMonthPay"), payment);
    QCOMPARE(QString::fromStdString(vh::formatMoney(workingLoan(h).rows.at(0).Payment)), payment);
}

void TableEditingTest::yearPaymentShortensTheLoan() {
    UiHarness h;
    openYearOne(h);
    // A typed payment marks payments 1 to 12 as manual at 700.00. Payment 13 keeps the computed
    // one.
    typeInto(h, "txtMonthPay", "700");
    const auto typed = workingLoan(h);
    for (int n = 1; n <= 12; ++n) {
        QCOMPARE(typed.rows.at(n - 1).ManualPayment, 1);
        QCOMPARE(QString::fromStdString(vh::formatMoney(typed.rows.at(n - 1).Payment)), QString("$700.00"));
    }
    QCOMPARE(typed.rows.at(12).ManualPayment, 0);
    tab(h);
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(h.text("txtMonthPay"), QString("$700.00"));
    const auto updated = workingLoan(h);
    // 12 payments of 100.45 more than the base payment.
    QCOMPARE(updated.summary.PaymentIncrease, 1205.4f);
    QVERIFY(updated.summary.PaymentCount < 360);
    // The lower fields gave their tab stops back to the grid.
    QCOMPARE(h.field("txtMonthPay")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(h.field("MEP(0)")->focusPolicy(), Qt::StrongFocus);
}

// Double-clicking MEP(3) copies its 50 into the rows below it through row 11. Payments 4 to 12
// then hold 50 each, for a total of 9 × 50 = 450. Payments 1 to 3 and payment 13 are untouched.
void TableEditingTest::copyDownFromTheFourthPaymentStopsAtTheYearEnd() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "MEP(3)", "50");
    QTest::mouseDClick(h.field("MEP(3)"), Qt::LeftButton);
    for (int r = 4; r < 12; ++r) QCOMPARE(h.cell("MEP", r), QString("$50.00"));
    QCOMPARE(h.cell("MEP", 2), QString("$0.00"));
    const auto loan = workingLoan(h);
    for (int n = 1; n <= 3; ++n) QCOMPARE(loan.rows.at(n - 1).ExtraPayment, vh::Currency{});
    for (int n = 4; n <= 12; ++n) QCOMPARE(loan.rows.at(n - 1).ExtraPayment, vh::Currency::fromWhole(50));
    QCOMPARE(loan.rows.at(12).ExtraPayment, vh::Currency{});
    QCOMPARE(h.text("lblMEPTotal"), QString("$450.00"));
    // Copy-down writes the file but runs no update, so one stays pending.
    QVERIFY(h.table()->updatePending());
}

// A lone minus sign is not written while typing, so the file keeps 200. On leaving, it is stored
// as 0, and the escrow balance returns to 0 all the way to the last row.
void TableEditingTest::loneSignLeftInACellCountsAsZero() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "MSP(0)", "200");
    typeInto(h, "MSP(0)", "-");
    QCOMPARE(workingLoan(h).rows.at(0).EscrowPayment, vh::Currency::fromWhole(200));
    tab(h);
    QCOMPARE(h.cell("MSP", 0), QString("$0.00"));
    QCOMPARE(h.cell("MRescrow", 0), QString("$0.00"));
    QCOMPARE(workingLoan(h).rows.at(0).EscrowPayment, vh::Currency{});
    QCOMPARE(workingLoan(h).rows.back().EscrowBalance, vh::Currency{});

    typeInto(h, "MEP(0)", "100");
    tab(h);
    // The same holds for an extra payment. After the update, the balance returns to 99,900.45 and
    // nothing is pending.
    typeInto(h, "MEP(0)", "-");
    QCOMPARE(extra(h, 1), QString("$100.00"));
    tab(h);
    QCOMPARE(h.cell("MEP", 0), QString("$0.00"));
    QCOMPARE(extra(h, 1), QString("$0.00"));
    QCOMPARE(h.cell("MRP", 0), QString("$99,900.45"));
    QVERIFY(!h.table()->updatePending());

    // An amount beyond the money range is not stored, and the cell says so by showing the old one.
    typeInto(h, "MSP(1)", "12");
    h.field("MSP(1)")->selectAll();
    // insert puts in twenty nines without key events, so only the value read on leaving is
    // considered.
    h.field("MSP(1)")->insert("99999999999999999999");
    tab(h);
    QCOMPARE(h.cell("MSP", 1), QString("$12.00"));
    QCOMPARE(workingLoan(h).rows.at(1).EscrowPayment, vh::Currency::fromWhole(12));
}

// An extra payment larger than the balance runs the update without emitting updateFailed. The loan
// ends with its first payment: the extra shown is 100,000 − 99.55 = 99,900.45. Row 1 is blank and
// the year 2 button is disabled.
void TableEditingTest::hugeExtraPaymentPaysTheLoanOffAtOnce() {
    UiHarness h;
    openYearOne(h);
    QSignalSpy failures(h.table(), &vh::ui::MonthDisplay::updateFailed);
    typeInto(h, "MEP(0)", "99999999999999");
    tab(h);
    QCOMPARE(failures.count(), 0);
    QVERIFY(!h.table()->updatePending());
    const auto loan = workingLoan(h);
    QCOMPARE(loan.summary.PaymentCount, 1);
    QCOMPARE(h.cell("MEP", 0), QString("$99,900.45"));
    QCOMPARE(h.cell("MPN", 1), QString());
    QVERIFY(!h.yearButton(1)->isEnabled());
}

void TableEditingTest::pastedAmountsAreWrittenOnLeaving() {
    UiHarness h;
    openYearOne(h);
    QLineEdit* cell = h.field("MEP(0)");
    cell->setFocus(Qt::TabFocusReason);
    cell->selectAll();
    // No key reaches the cell here, so nothing is written until the field is left. On leaving,
    // 99,900.45 − 250 = 99,650.45.
    cell->insert("250");  // as a paste does: no edit key
    tab(h);
    QCOMPARE(extra(h, 1), QString("$250.00"));
    QCOMPARE(h.cell("MRP", 0), QString("$99,650.45"));
    QVERIFY(!h.table()->updatePending());
    QVERIFY(button(h, "cmdUndo")->isEnabled());
    // Passing through a cell is no edit: Undo stays available.
    h.field("MEP(1)")->setFocus(Qt::TabFocusReason);
    tab(h);
    QVERIFY(button(h, "cmdUndo")->isEnabled());
    QVERIFY(!h.table()->updatePending());
    QSignalSpy updates(h.table(), &vh::ui::MonthDisplay::updated);
    // A pasted "$700.00" in the payment field triggers one update on leaving. It marks payment 12
    // as manual and gives the same 1,205.40 increase as the typed 700.
    typeInto(h, "txtMonthPay", "");
    h.field("txtMonthPay")->insert("$700.00");
    tab(h);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(workingLoan(h).rows.at(11).ManualPayment, 1);
    QCOMPARE(workingLoan(h).summary.PaymentIncrease, 1205.4f);
}

// An escrow payment of 200 on payment 1 carries a running escrow balance of 200 into every later
// row, both on screen and in the file. No update is pending.
void TableEditingTest::escrowChangeShiftsEveryLaterBalance() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "MSP(0)", "200");
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(h.cell("MRescrow", 0), QString("$200.00"));
    QCOMPARE(h.cell("MRescrow", 11), QString("$200.00"));
    QCOMPARE(h.text("lblMSPTotal"), QString("$200.00"));
    QCOMPARE(h.text("lblEscrowBalanceTotal"), QString("$200.00"));
    const auto loan = workingLoan(h);
    for (const auto& row : loan.rows) QCOMPARE(row.EscrowBalance, vh::Currency::fromWhole(200));

    // The bank's payment of payment 3 takes 150 off every balance from there on.
    typeInto(h, "BankPaidEscrow(2)", "150");
    QCOMPARE(h.cell("MRescrow", 1), QString("$200.00"));
    QCOMPARE(h.cell("MRescrow", 2), QString("$50.00"));
    QCOMPARE(h.text("lblBankPaidEscrowTotal"), QString("$150.00"));
    QCOMPARE(workingLoan(h).rows.back().EscrowBalance, vh::Currency::fromWhole(50));

    // Copy-down of an escrow payment: 10 a month from payment 5 to the year's end.
    typeInto(h, "MSP(4)", "10");
    QTest::mouseDClick(h.field("MSP(4)"), Qt::LeftButton);
    QCOMPARE(h.cell("MSP", 11), QString("$10.00"));
    QCOMPARE(h.cell("MRescrow", 11), QString("$130.00"));
    QCOMPARE(workingLoan(h).rows.back().EscrowBalance, vh::Currency::fromWhole(130));
}

// A typed date is normalized to MM/DD/YYYY and changes only its own row. Payment 2 keeps
// 03/15/2004.
void TableEditingTest::dateEditChangesOnlyItsRow() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "PDate(0)", "2/20/2004");
    tab(h);
    QCOMPARE(h.cell("PDate", 0), QString("02/20/2004"));
    QCOMPARE(QString::fromStdString(vh::formatDate(workingLoan(h).rows.at(0).PayDate)), QString("02/20/2004"));
    QCOMPARE(QString::fromStdString(vh::formatDate(workingLoan(h).rows.at(1).PayDate)), QString("03/15/2004"));
    QVERIFY(!h.table()->updatePending());
    // A text that is no date is replaced by the old one, and scrolling still works afterwards.
    typeInto(h, "PDate(1)", "13/45");
    tab(h);
    QCOMPARE(h.cell("PDate", 1), QString("03/15/2004"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(h.cell("MPN", 0), QString("13"));
    // A date typed before the window lost and regained the focus is still stored on leaving.
    typeInto(h, "PDate(2)", "4/1/2005");
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(h.field("PDate(2)"), &back);
    tab(h);
    QCOMPARE(QString::fromStdString(vh::formatDate(workingLoan(h).rows.at(14).PayDate)), QString("04/01/2005"));
}

// Undo brings back the zero extra payment, the 99,900.45 balance, the entire-loan interest figures
// and the zero escrow edit. It then disables itself and leaves focus on the mode combo.
void TableEditingTest::undoAfterUpdateRevertsAmortizationAndEscrowEdits() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "MEP(0)", "100");
    tab(h);
    QCOMPARE(h.cell("MRP", 0), QString("$99,800.45"));
    typeInto(h, "MSP(1)", "50");
    tab(h);
    QVERIFY(button(h, "cmdUndo")->isEnabled());
    QTest::mouseClick(button(h, "cmdUndo"), Qt::LeftButton);
    QCOMPARE(h.cell("MEP", 0), QString("$0.00"));
    QCOMPARE(h.cell("MRP", 0), QString("$99,900.45"));
    QCOMPARE(h.cell("MSP", 1), QString("$0.00"));
    QCOMPARE(h.text("lblInterestSaved"), QString("$0.00"));
    QCOMPARE(h.text("lblInterestPayment"), QString("$115,838.45"));
    const auto loan = workingLoan(h);
    QCOMPARE(loan.rows.at(0).ExtraPayment, vh::Currency{});
    QCOMPARE(loan.rows.at(1).EscrowPayment, vh::Currency{});
    QVERIFY(!button(h, "cmdUndo")->isEnabled());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("comboTotal"));

    // The snapshot is the file as the last Update left it: Undo takes back only what followed.
    typeInto(h, "MEP(0)", "100");
    tab(h);
    typeInto(h, "MEP(1)", "5");
    tab(h);
    QTest::mouseClick(button(h, "cmdUndo"), Qt::LeftButton);
    QCOMPARE(h.cell("MEP", 0), QString("$100.00"));
    QCOMPARE(h.cell("MEP", 1), QString("$0.00"));
    QCOMPARE(h.cell("MRP", 0), QString("$99,800.45"));
}

// Page Down with an edit pending runs the update before paging to year 2, which starts at payment
// 13 and scroll value 12.
void TableEditingTest::scrollingWithPendingEditsUpdatesFirst() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "MEP(5)", "1000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(h.cell("MPN", 0), QString("13"));
    QCOMPARE(extra(h, 6), QString("$1,000.00"));
    // The second year starts from a balance 1,000 lower than without the extra payment.
    QCOMPARE(h.table()->scrollValue(), 12);
    QVERIFY(h.cell("MRP", 0) != QString());
}

// F12 runs the pending update before opening year 3 at payment 29 (row 4). The undo copy then
// becomes available.
void TableEditingTest::bannerKeyRunsAPendingUpdate() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "MEP(0)", "100");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QVERIFY(!h.table()->updatePending());
    QVERIFY(button(h, "cmdUndo")->isEnabled());
    QCOMPARE(h.cell("MPN", 4), QString("29"));
    QCOMPARE(extra(h, 1), QString("$100.00"));
}

// Focusing the rate field by mouse makes the grid cells click-focus only. Down then moves to the
// payment field instead of scrolling the grid.
void TableEditingTest::upAndDownInTheLowerFieldsMoveToTheNextField() {
    UiHarness h;
    openYearOne(h, "Adjustable Rate");
    h.field("txtRate")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(h.field("MEP(0)")->focusPolicy(), Qt::ClickFocus);
    QTest::keyClick(h.field("txtRate"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), h.field("txtMonthPay"));
    QCOMPARE(h.cell("MPN", 0), QString("1"));
    // Page Down still pages from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(h.cell("MPN", 0), QString("13"));
    // A date typed before the window lost and regained the focus is still stored on leaving.
    typeInto(h, "PDate(2)", "4/1/2005");
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(h.field("PDate(2)"), &back);
    tab(h);
    QCOMPARE(QString::fromStdString(vh::formatDate(workingLoan(h).rows.at(14).PayDate)), QString("04/01/2005"));
}

void TableEditingTest::saveAppliesPendingEdits() {
    UiHarness h;
    openYearOne(h);
    typeInto(h, "MEP(0)", "100");
    // Clicked without taking the focus, so the Update is Save's own.
    h.platform.files.names.push_back(QString::fromStdString(h.folder.file("saved.vdh")));  // the never-saved loan's name
    button(h, "cmdSave")->click();
    QVERIFY(!h.table()->updatePending());
    QVERIFY(!h.table()->hasUnsavedChanges());
    QVERIFY(!button(h, "cmdUndo")->isEnabled());
    QCOMPARE(h.cell("MRP", 0), QString("$99,800.45"));
}

// Nothing is queued in messages.answers before the first close, and the loan stays open with its
// working file.
void TableEditingTest::closingANeverSavedLoanAsks() {
    UiHarness h;
    openYearOne(h);
    QTest::mouseClick(button(h, "cmdCloseFile"), Qt::LeftButton);
    QCOMPARE(h.platform.messages.shown.size(), std::size_t{1});
    QCOMPARE(h.platform.messages.shown[0].kind, QString("question"));
    QCOMPARE(h.platform.messages.shown[0].text, QString("Save Changes?"));
    QCOMPARE(h.platform.messages.shown[0].title, QString("Vardenholt 2004"));
    // Cancel keeps everything.
    QVERIFY(h.table());
    QVERIFY(h.yearButton(0)->isEnabled());
    QVERIFY(vh::fileExists(vh::workingFilePath(h.folder.path())));
    // The X asks the same; Yes saves and closes.
    h.platform.messages.answers.push_back(vh::ui::Answer::Yes);
    h.platform.files.names.push_back(QString::fromStdString(h.folder.file("saved.vdh")));
    QTest::mouseClick(button(h, "cmdClose"), Qt::LeftButton);
    QCOMPARE(h.platform.messages.shown.size(), std::size_t{2});
    QVERIFY(!h.table());
    QVERIFY(!vh::fileExists(vh::workingFilePath(h.folder.path())));
}

// On a reverse mortgage, typing into an MEP cell changes nothing, and the payment field is
// disabled. An escrow entry still carries its balance to the end of the year.
void TableEditingTest::reverseMortgageEditsEscrowOnly() {
    UiHarness h;
    h.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    const QString before = h.cell("MEP", 0);
    typeInto(h, "MEP(0)", "5");
    QCOMPARE(h.cell("MEP", 0), before);
    QVERIFY(!h.field("txtMonthPay")->isEnabled());
    typeInto(h, "MSP(0)", "30");
    tab(h);
    QCOMPARE(h.cell("MSP", 0), QString("$30.00"));
    QCOMPARE(h.cell("MRescrow", 11), QString("$30.00"));
    QVERIFY(!h.table()->updatePending());
}

// After a save under a name and no further edits, closing shows no question. After an edit, the
// question names the file, and the queued No closes without saving.
void TableEditingTest::closingANamedLoanAsksOnlyAfterChanges() {
    {
        UiHarness h;
        openYearOne(h);
        // A folder that exists, now that Save writes the file.
        const QString name = QString::fromStdString(h.folder.file("home.vdh"));
        h.platform.files.names.push_back(name);
        button(h, "cmdSave")->click();
        QCOMPARE(h.text("lblLoanFileName"), name);
        QTest::mouseClick(button(h, "cmdCloseFile"), Qt::LeftButton);
        QVERIFY(h.platform.messages.shown.empty());
        QVERIFY(!h.table());
    }
    UiHarness h;
    openYearOne(h);
    const QString name = QString::fromStdString(h.folder.file("home.vdh"));
    h.platform.files.names.push_back(name);
    button(h, "cmdSave")->click();
    typeInto(h, "MSP(0)", "5");
    h.platform.messages.answers.push_back(vh::ui::Answer::No);
    QTest::mouseClick(button(h, "cmdCloseFile"), Qt::LeftButton);
    QCOMPARE(h.platform.messages.shown.size(), std::size_t{1});
    QCOMPARE(h.platform.messages.shown[0].text, "Save Changes to '" + name + "'?");
    QVERIFY(!h.table());
}

// In calendar mode, keys typed into the cells change neither the cells nor the file, and no update
// is left pending.
void TableEditingTest::calendarYearCellsCannotBeEdited() {
    UiHarness h;
    openYearOne(h);
    h.table()->selectMode("Calendar Year");
    const QString before = h.cell("MEP", 0);
    typeInto(h, "MEP(0)", "5");
    typeInto(h, "MSP(0)", "5");
    QCOMPARE(h.cell("MEP", 0), before);
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(workingLoan(h).rows.at(0).EscrowPayment, vh::Currency{});
}

VH_QT_TEST(TableEditingTest)
#include "table_editing_test.moc"
