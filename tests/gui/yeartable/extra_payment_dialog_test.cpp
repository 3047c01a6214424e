/*
 * Tests the dialog opened from the year table for entering an extra principal payment. It checks
 * how the dialog's options enable their date fields and hints, how each option writes ExtraPayment
 * into the working loan's rows, and how bad input keeps the dialog open with the focus on the
 * field to correct. Each test enters a new loan through UiHarness, opens the dialog with
 * cmdExtraPayOption or showExtraPaymentDialog, fills the fields as a user would, and presses OK or
 * Cancel. A closed dialog is deleted later, so settle runs the deferred deletions before dialog(h)
 * is checked for null. Results are read back from workingLoan rows and from the table's labels.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/common/money_text.h"
#include "core/formats/loan_file.h"
#include "core/formats/working_files.h"
#include "gui/yeartable/extra_payment_dialog.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;
using vh::test::workingLoan;

namespace {

// Gives the PayNo of each row whose ExtraPayment is not a zero Currency, in row order, so it can
// be compared with range().
std::vector<int> paymentsWithExtra(const UiHarness& h) {
    std::vector<int> found;
    for (const auto& row : workingLoan(h).rows)
        if (row.ExtraPayment != vh::Currency{}) found.push_back(row.PayNo);
    return found;
}
// Both ends are included, so range(14, 17) is {14, 15, 16, 17}; it is empty when first > last.
std::vector<int> range(int first, int last) {
    std::vector<int> r;
    for (int n = first; n <= last; ++n) r.push_back(n);
    return r;
}

// Null once the dialog has been deleted, which is how the tests tell a closed dialog from an open
// one.
vh::ui::frmExtraPayment* dialog(const UiHarness& h) { return h.find<vh::ui::frmExtraPayment>("frmExtraPayment"); }

// Clicked on its round button: the rest of a wide option is no target.
void choose(UiHarness& h, const char* option) {
    auto* o = h.find<QRadioButton>(option);
    // The point is in the button's own coordinates: 6 pixels from the left edge, at half the
    // button's height.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
}
void fill(UiHarness& h, const char* field, const QString& text) {
    QLineEdit* f = h.field(field);
    f->setFocus(Qt::TabFocusReason);
    // Selecting all first makes the typed text replace the field's contents instead of being added
    // to them.
    f->selectAll();
    QTest::keyClicks(f, text);
}
void ok(UiHarness& h) { QTest::mouseClick(h.find<QPushButton>("cmdOK"), Qt::LeftButton); }
// Processes only deferred deletions, so a dialog closed with deleteLater is destroyed before the
// checks run, without running the whole event loop.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class ExtraPaymentDialogTest : public QObject {
    Q_OBJECT
private slots:
    void optionsEnableTheirDatesAndHints();
    void thisYearOfABiweeklyLoanSetsAllItsPayments();
    void fromToSetsTheMonthsInclusive();
    void monthsTypedAloneNameTheirPayments();
    void fromToInTheWrongOrderWritesNothing();
    void monthOutsideTheScheduleKeepsTheDialogOpen();
    void amountThatIsNoNumberReturnsToTheAmount();
    void cancelWritesNothing();
    void closingTheLoanClosesTheDialog();
    void payoffByALargeExtraPaymentShortensTheTable();
};

void ExtraPaymentDialogTest::optionsEnableTheirDatesAndHints() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.find<QPushButton>("cmdExtraPayOption"), Qt::LeftButton);
    auto* d = dialog(h);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QString("Input Extra Principal Payment"));
    // The dialog opens with This Year chosen and the focus on the amount, so a user can type the
    // amount at once.
    QVERIFY(h.find<QRadioButton>("optThisYear")->isChecked());
    QCOMPARE(QApplication::focusWidget(), h.field("txtExtraPay"));
    for (const char* f : {"txtFromToDate1", "txtFromToDate2", "txtFromToEndDate"}) QVERIFY(!h.field(f)->isEnabled());
    QVERIFY(!h.field("Text1")->isVisible());
    QVERIFY(!h.field("Text2")->isVisible());

    choose(h, "optFromTo");
    QVERIFY(h.field("txtFromToDate1")->isEnabled());
    QVERIFY(h.field("txtFromToDate2")->isEnabled());
    QVERIFY(!h.field("txtFromToEndDate")->isEnabled());
    QVERIFY(h.field("Text1")->isVisible());
    QCOMPARE(h.field("Text1")->text(), QString("Please make sure the above dates match payment dates."));
    QVERIFY(!h.field("Text2")->isVisible());

    choose(h, "optFromToEnd");
    QVERIFY(!h.field("txtFromToDate1")->isEnabled());
    QVERIFY(h.field("txtFromToEndDate")->isEnabled());
    QVERIFY(h.field("Text2")->isVisible());
    QCOMPARE(h.field("Text2")->text(), QString("Please make sure the above date matches payment date."));
    QVERIFY(!h.field("Text1")->isVisible());

    // The other two options hide the hints; the dates keep their state.
    choose(h, "optEntireLoan");
    QVERIFY(!h.field("Text2")->isVisible());
    QVERIFY(h.field("txtFromToEndDate")->isEnabled());

    // The amount is shown as money when left.
    fill(h, "txtExtraPay", "75");
    QTest::keyClick(h.field("txtExtraPay"), Qt::Key_Tab);
    QCOMPARE(h.field("txtExtraPay")->text(), QString("$75.00"));

    // Only in Financial Year mode.
    QTest::mouseClick(h.find<QPushButton>("cmdCancel"), Qt::LeftButton);
    settle();
    QVERIFY(!dialog(h));
    h.table()->selectMode("Calendar Year");
    h.table()->showExtraPaymentDialog();
    QVERIFY(!dialog(h));
}

void ExtraPaymentDialogTest::thisYearOfABiweeklyLoanSetsAllItsPayments() {
    UiHarness h;
    h.newLoan("150000", "5.5", "15", "01/15/2004", "Biweekly");
    // yearButton takes a zero-based index, so 1 is the loan's second year; its 26 biweekly
    // payments are 27 to 52, and 26 × $25 = $650.00 in lblMEPTotal.
    QTest::mouseClick(h.yearButton(1), Qt::LeftButton);
    h.table()->showExtraPaymentDialog();
    QVERIFY(dialog(h));
    fill(h, "txtExtraPay", "25");
    ok(h);
    settle();
    QVERIFY(!dialog(h));
    QCOMPARE(paymentsWithExtra(h), range(27, 52));
    // No update pending and Undo enabled show that OK has already recalculated the table and
    // recorded an undo step.
    QVERIFY(!h.table()->updatePending());
    QVERIFY(h.find<QPushButton>("cmdUndo")->isEnabled());
    QCOMPARE(h.text("lblMEPTotal"), QString("$650.00"));
}

void ExtraPaymentDialogTest::fromToSetsTheMonthsInclusive() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    fill(h, "txtExtraPay", "40");
    choose(h, "optFromTo");
    // Neither date is a payment date, yet both months count: payment 1 falls in February 2004, so
    // March 2005 is payment 14 and June 2005 is payment 17.
    fill(h, "txtFromToDate1", "03/01/2005");
    fill(h, "txtFromToDate2", "06/30/2005");
    ok(h);
    settle();
    QVERIFY(!dialog(h));
    // March to June 2005 are payments 14 to 17.
    QCOMPARE(paymentsWithExtra(h), range(14, 17));
    // rows is zero-based, so index 13 holds payment 14.
    QCOMPARE(workingLoan(h).rows.at(13).ExtraPayment, vh::Currency::fromWhole(40));
    QVERIFY(h.text("lblInterestSaved") != QString("$0.00"));
}

void ExtraPaymentDialogTest::monthsTypedAloneNameTheirPayments() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    fill(h, "txtExtraPay", "40");
    choose(h, "optFromTo");
    // Month-only dates and two-digit years give the same range as full dates.
    fill(h, "txtFromToDate1", "03/2005");
    fill(h, "txtFromToDate2", "6/05");
    ok(h);
    settle();
    QVERIFY(!dialog(h));
    QCOMPARE(paymentsWithExtra(h), range(14, 17));

    h.table()->showExtraPaymentDialog();
    fill(h, "txtExtraPay", "25");
    choose(h, "optFromToEnd");
    fill(h, "txtFromToEndDate", "1/2033");
    ok(h);
    settle();
    QVERIFY(!dialog(h));
    // January 2033 is payment 348; from there to the last payment, 360.
    QCOMPARE(workingLoan(h).rows.at(347).ExtraPayment, vh::Currency::fromWhole(25));
    // Index 346 holds payment 347, the December 2032 payment, just before the chosen month.
    QCOMPARE(workingLoan(h).rows.at(346).ExtraPayment, vh::Currency{});
}

void ExtraPaymentDialogTest::fromToInTheWrongOrderWritesNothing() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    fill(h, "txtExtraPay", "40");
    choose(h, "optFromTo");
    fill(h, "txtFromToDate1", "06/15/2005");
    fill(h, "txtFromToDate2", "03/15/2005");
    ok(h);
    settle();
    // Because the From date falls after the To date, the dialog stays open, the focus returns to
    // From with its text selected, and no update is pending.
    QVERIFY(dialog(h));
    QCOMPARE(QApplication::focusWidget(), h.field("txtFromToDate1"));
    QCOMPARE(h.field("txtFromToDate1")->selectedText(), QString("06/15/2005"));
    QVERIFY(paymentsWithExtra(h).empty());
    QVERIFY(!h.table()->updatePending());
    // A To date that is no date returns to it.
    fill(h, "txtFromToDate1", "03/15/2005");
    fill(h, "txtFromToDate2", "June");
    ok(h);
    // The dialog is expected to stay open here, so no settle is needed before reading the focus.
    QCOMPARE(QApplication::focusWidget(), h.field("txtFromToDate2"));
    QVERIFY(paymentsWithExtra(h).empty());
}

void ExtraPaymentDialogTest::monthOutsideTheScheduleKeepsTheDialogOpen() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    fill(h, "txtExtraPay", "40");
    choose(h, "optFromToEnd");
    // The last of the 360 payments falls in January 2034, so 2050 lies outside the schedule.
    fill(h, "txtFromToEndDate", "01/15/2050");
    ok(h);
    settle();
    QVERIFY(dialog(h));
    QCOMPARE(QApplication::focusWidget(), h.field("txtFromToEndDate"));
    // For From/To the From date is the one to correct, whichever date lies outside.
    choose(h, "optFromTo");
    fill(h, "txtFromToDate1", "03/15/2005");
    fill(h, "txtFromToDate2", "01/15/2050");
    ok(h);
    QCOMPARE(QApplication::focusWidget(), h.field("txtFromToDate1"));
    // A From date before payment 1, which falls in February 2004, is also rejected and sends the
    // focus back to From.
    fill(h, "txtFromToDate1", "01/15/2003");
    fill(h, "txtFromToDate2", "03/15/2005");
    ok(h);
    QCOMPARE(QApplication::focusWidget(), h.field("txtFromToDate1"));
    QVERIFY(paymentsWithExtra(h).empty());
    // From a month to the end sets every payment from there on.
    choose(h, "optFromToEnd");
    fill(h, "txtFromToEndDate", "11/01/2033");
    ok(h);
    settle();
    QVERIFY(!dialog(h));
    // Payments 358 to 360 got 40 each; the Update that followed cut the last one's to what was
    // left owing after its regular payment, nothing.
    QCOMPARE(paymentsWithExtra(h), range(358, 359));
    // Index 357 holds payment 358, the November 2033 payment.
    QCOMPARE(workingLoan(h).rows.at(357).ExtraPayment, vh::Currency::fromWhole(40));
}

void ExtraPaymentDialogTest::amountThatIsNoNumberReturnsToTheAmount() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    // A lone "$" is no number; the dialog keeps its text selected in the amount so the next typing
    // replaces it.
    fill(h, "txtExtraPay", "$");
    choose(h, "optEntireLoan");
    ok(h);
    QVERIFY(dialog(h));
    QCOMPARE(QApplication::focusWidget(), h.field("txtExtraPay"));
    QCOMPARE(h.field("txtExtraPay")->selectedText(), QString("$"));
    // An empty amount closes the dialog with nothing written.
    h.field("txtExtraPay")->clear();
    ok(h);
    settle();
    QVERIFY(!dialog(h));
    QVERIFY(paymentsWithExtra(h).empty());
    QVERIFY(!h.table()->updatePending());
}

void ExtraPaymentDialogTest::cancelWritesNothing() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    fill(h, "txtExtraPay", "500");
    choose(h, "optEntireLoan");
    // Cancel closes the dialog even with an amount and an option set, and writes no extra payment.
    QTest::mouseClick(h.find<QPushButton>("cmdCancel"), Qt::LeftButton);
    settle();
    QVERIFY(!dialog(h));
    QVERIFY(paymentsWithExtra(h).empty());
}

void ExtraPaymentDialogTest::closingTheLoanClosesTheDialog() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    // A second opening brings the same dialog forward.
    h.table()->showExtraPaymentDialog();
    // The second call opens no second dialog, so exactly one is a child of the main window.
    QCOMPARE(h.window->findChildren<vh::ui::frmExtraPayment*>().size(), 1);
    // The queued No answers the message box raised by cmdCloseFile.
    h.platform.messages.answers.push_back(vh::ui::Answer::No);
    QTest::mouseClick(h.find<QPushButton>("cmdCloseFile"), Qt::LeftButton);
    settle();
    // Run twice, so that a deletion posted while the first round runs is processed as well.
    settle();
    QVERIFY(!h.table());
    QVERIFY(!dialog(h));
}

void ExtraPaymentDialogTest::payoffByALargeExtraPaymentShortensTheTable() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->showExtraPaymentDialog();
    fill(h, "txtExtraPay", "1000");
    choose(h, "optEntireLoan");
    ok(h);
    settle();
    QVERIFY(!dialog(h));
    const auto loan = workingLoan(h);
    // 1,599.55 a month pays 100,000 at 6% off in 76 payments.
    QCOMPARE(loan.summary.PaymentCount, 76);
    QCOMPARE(loan.rows.size(), std::size_t{76});
    // The last payment is cut to what is still owed, so its extra payment is below 1,000 and the
    // remaining principal is zero.
    QVERIFY(loan.rows.back().ExtraPayment < vh::Currency::fromWhole(1000));
    QCOMPARE(loan.rows.back().RemainingPrincipal, vh::Currency{});
    QCOMPARE(h.text("lblTermReduction"), QString("284 Months"));
    QCOMPARE(h.text("lblInterestSaved"),
             QString::fromStdString(vh::formatMoney(loan.summary.BaseInterest - loan.summary.TotalInterest)));
    QVERIFY(h.text("lblInterestSaved") != QString("$0.00"));
    // yearButton indexes are zero-based: 76 payments reach into year 7, index 6, and index 7 is
    // disabled.
    QVERIFY(h.yearButton(6)->isEnabled());
    QVERIFY(!h.yearButton(7)->isEnabled());
    QCOMPARE(h.table()->scrollMaximum(), 72);
    QVERIFY(h.table()->bannerText().contains("Paid Off In Year 7"));
}

VH_QT_TEST(ExtraPaymentDialogTest)
#include "extra_payment_dialog_test.moc"
