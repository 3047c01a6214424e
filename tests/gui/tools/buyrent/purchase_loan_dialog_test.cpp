// The purchase dialog driven through its real widgets: the live payment and month records, the
// refused terms, the closing costs, Clear, and saving however it closes.

#include <QtTest>

#include "core/common/file_ops.h"
#include "gui/base/layout_units.h"
#include "tests/gui/support/placement_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/buyrent/buy_rent_fixture.h"

using namespace vh::test;
using vh::ui::frmBRNewLoanC;
using vh::ui::frmRentVsBuy;

namespace {

// If opening fails, both pointers stay null. The dialog is always null when the window is, so
// tests check only the dialog.
struct Opened {
    frmRentVsBuy* window = nullptr;
    frmBRNewLoanC* dialog = nullptr;
};

// The dialog is activated after the click so that the keys typed afterwards reach its fields and
// not the main window.
Opened openDialog(UiHarness& h) {
    Opened o;
    o.window = openBuyRent(*h.window);
    if (!o.window) return o;
    QTest::mouseClick(control<QPushButton>(o.window, "cmdNewLoanCal"), Qt::LeftButton);
    o.dialog = purchaseDialog(o.window);
    if (o.dialog) activate(o.dialog);
    return o;
}

// Each call reads the file from the harness folder again. An image kept in a variable is therefore
// a snapshot, and later typing is seen only by calling this again.
vh::buyrent::BuyRentImage file(const UiHarness& h) { return vh::buyrent::BuyRentImage::load(h.folder.path()); }

}  // namespace

// Every slot opens its own harness, so each one starts from a new buy-vs-rent file unless it saves
// one itself.
class PurchaseLoanDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensOverTheMainWindowWithTheFilesValues();
    void paymentAndMonthsAsTheTermsAreTyped();
    void termOverThirtyYearsIsEmptied();
    void wholeYearsForTheMonthsHalvesToEvenForTheRecord();
    void leavingTheAmountAtZeroWritesZeroMonths();
    void leaveRules();
    void federalTaxRateIsWhatIsTyped_data();
    void federalTaxRateIsWhatIsTyped();
    void closingCosts();
    void typedClosingCostsOutliveTheLoanTerms();
    void firstKeyInAClosingCostOfANewFileStays();
    void clearSetsItsDefaultsAndLeavesTheFile();
    void closingByTheFrameSavesAsOkDoes();
    void enterMovesThroughTheFields();
    void keyInTheMortgageFieldOpensIt();
};

void PurchaseLoanDialogTest::opensOverTheMainWindowWithTheFilesValues() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    QCOMPARE(o.dialog->windowTitle(), QString("Buying:  Purchasing and Loan Information"));
    // placementFault returns an empty string when the dialog sits where it should over the main
    // window.
    QCOMPARE(vh::test::placementFault(*h.window, *o.dialog, 280), QString());
    // A new file's values, in place of the form's own.
    QCOMPARE(textOf(o.dialog, "txtP"), QString("$0.00"));
    QCOMPARE(textOf(o.dialog, "txtR"), QString("0"));
    QCOMPARE(textOf(o.dialog, "txtY"), QString("0"));
    QCOMPARE(textOf(o.dialog, "txtARate"), QString("0"));
    QCOMPARE(textOf(o.dialog, "txtSellingCostRate"), QString("6"));
    QCOMPARE(textOf(o.dialog, "comboFederalTax"), QString("31"));
    QCOMPARE(textOf(o.dialog, "txtclosecost(0)"), QString("0"));
    QCOMPARE(textOf(o.dialog, "txtclosecost(2)"), QString("$0.00"));
    QCOMPARE(textOf(o.dialog, "lblTotalFixFee"), QString("$0.00"));
    QVERIFY(control<QPushButton>(o.dialog, "cmdCalculateB")->isHidden());
    // Opening the dialog leaves the main window on year 1.
    QCOMPARE(o.window->shownYear(), 1);
    // The button opens the one dialog.
    QTest::mouseClick(control<QPushButton>(o.window, "cmdNewLoanCal"), Qt::LeftButton);
    QCOMPARE(o.window->findChildren<frmBRNewLoanC*>().size(), 1);
}

// For $160,000 at 6% over 30 years, month 1 interest is 160,000 × 0.06 / 12 = $800. Principal is
// 959.28 − 800 = $159.28, and the balance is 160,000 − 159.28 = $159,840.72. Ticks are
// ten-thousandths of a dollar, so 159'28'00 is $159.28.
void PurchaseLoanDialogTest::paymentAndMonthsAsTheTermsAreTyped() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    typeAndLeave(o.dialog, "txtP", "160000");
    QCOMPARE(textOf(o.dialog, "txtP"), QString("$160,000.00"));
    typeAndLeave(o.dialog, "txtR", "6");
    // The years are typed but not left. The payment and all 360 month records are written while
    // the field still has the focus.
    typeKeys(control(o.dialog, "txtY"), "30");
    QCOMPARE(textOf(o.dialog, "lblMonthlyPay"), QString("$959.28"));
    const auto image = file(h);
    QVERIFY(image.month(360));
    QCOMPARE(image.month(1)->Interest, vh::Currency::fromWhole(800));
    QCOMPARE(image.month(1)->Principal, vh::Currency::fromTicks(159'28'00));
    QCOMPARE(image.month(1)->Balance, vh::Currency::fromTicks(159840'72'00));
    // The rate typed again recomputes at once.
    typeKeys(control(o.dialog, "txtR"), "0");
    QCOMPARE(textOf(o.dialog, "lblMonthlyPay"), QString("$444.44"));
    QCOMPARE(file(h).month(7)->Interest, vh::Currency());
    // Record 1 waits for OK.
    QCOMPARE(file(h).info()->LoanAmount, vh::Currency());
}

// $100,000 at 6% over 3 years pays $3,042.19. Adding "1" to make 31 years goes past the limit, so
// the field is emptied and the payment is blanked at once. Leaving the field then shows 0.
void PurchaseLoanDialogTest::termOverThirtyYearsIsEmptied() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    typeAndLeave(o.dialog, "txtP", "100000");
    typeAndLeave(o.dialog, "txtR", "6");
    typeKeys(control(o.dialog, "txtY"), "3");
    QCOMPARE(textOf(o.dialog, "lblMonthlyPay"), QString("$3,042.19"));
    QTest::keyClicks(control(o.dialog, "txtY"), "1");
    QCOMPARE(textOf(o.dialog, "txtY"), QString());
    QCOMPARE(textOf(o.dialog, "lblMonthlyPay"), QString());
    leave(control(o.dialog, "txtY"));
    QCOMPARE(textOf(o.dialog, "txtY"), QString("0"));
}

// The month records round half years up: 15.5 gives 16 × 12 = 192, 16.5 gives 204, and 0.5 gives
// 12. The saved years round half to even instead, giving 16, 16 and 0.
void PurchaseLoanDialogTest::wholeYearsForTheMonthsHalvesToEvenForTheRecord() {
    const struct {
        const char* years;
        int months;
        int stored;
    } cases[] = {{"15.5", 192, 16}, {"16.5", 204, 16}, {"0.5", 12, 0}};
    for (const auto& c : cases) {
        UiHarness h;
        const Opened o = openDialog(h);
        QVERIFY(o.dialog);
        enterLoanTerms(o.dialog, "100000", "6", c.years);
        const auto image = file(h);
        QVERIFY2(image.month(c.months), c.years);
        // Checking that the month after the last does not exist shows that no extra records are
        // written past the rounded term.
        QVERIFY2(!image.month(c.months + 1), c.years);
        QTest::mouseClick(control<QPushButton>(o.dialog, "cmdOK"), Qt::LeftButton);
        QCOMPARE(int(file(h).info()->YearsInLoan), c.stored);
    }
}

// A 10-year term writes 120 months. After the amount is set to zero, the file holds a month 360
// with sequence 360, and the figures checked in it are zero.
void PurchaseLoanDialogTest::leavingTheAmountAtZeroWritesZeroMonths() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    enterLoanTerms(o.dialog, "90000", "5", "10");
    QVERIFY(!textOf(o.dialog, "lblMonthlyPay").isEmpty());
    typeAndLeave(o.dialog, "txtP", "0");
    QCOMPARE(textOf(o.dialog, "lblMonthlyPay"), QString("$0.00"));
    const auto image = file(h);
    QVERIFY(image.month(360));
    QCOMPARE(image.month(360)->Sequence, 360);
    QCOMPARE(image.month(1)->Payment, vh::Currency());
    QCOMPARE(image.month(120)->CumulativePayments, vh::Currency());
}

// All cases share one dialog and run in order, so each row sees what the earlier rows left. An
// amount is rounded to cents on leaving, so 1234.565 becomes $1,234.57. The state rate takes 100
// but falls back to 0 at 101. Points are shown with three decimals.
void PurchaseLoanDialogTest::leaveRules() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtP", "$", "$0.00"},
        {"txtP", "1234.565", "$1,234.57"},
        {"txtR", "$", "0"},
        {"txtY", "", "0"},
        {"txtY", "30", "30"},  // complete terms: the closing costs below are not reset
        {"txtPurchasingPrice", "250000", "$250,000.00"},
        {"txtPurchasingPrice", "", "$0.00"},
        {"txtARate", "x", "0"},  // taken back as it is typed
        {"txtSellingCostRate", "5.5", "5.5"},
        {"comboFederalTax", "", "0"},
        {"comboFederalTax", "33", "33"},
        {"txtStateTax", "101", "0"},
        {"txtStateTax", "100", "100"},
        {"txtLocalTax", "2.5", "2.5"},
        {"txtclosecost(1)", "", "0"},
        {"txtclosecost(1)", "0.25", "0.250"},
        {"txtclosecost(3)", "", "$0.00"},
        {"txtclosecost(3)", "800", "$800.00"},
    };
    for (const auto& c : cases) {
        typeAndLeave(o.dialog, c.field, c.typed);
        // The failure message names the field and the text it actually shows.
        QVERIFY2(textOf(o.dialog, c.field) == c.shown, qPrintable(QString(c.field) + " " + textOf(o.dialog, c.field)));
    }
}

void PurchaseLoanDialogTest::federalTaxRateIsWhatIsTyped_data() {
    QTest::addColumn<QString>("typed");
    // Each begins a rate of the list ("28", "15", "31"), which must not be offered in its place.
    QTest::newRow("2") << "2";
    QTest::newRow("1") << "1";
    QTest::newRow("3") << "3";
    QTest::newRow("39") << "39";
}

// The typed rate is left with Tab and then saved with OK. FederalTaxRate must equal that text read
// as a float, and not a list entry that begins with it.
void PurchaseLoanDialogTest::federalTaxRateIsWhatIsTyped() {
    QFETCH(QString, typed);
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    typeAndLeave(o.dialog, "comboFederalTax", typed);
    QCOMPARE(textOf(o.dialog, "comboFederalTax"), typed);
    QTest::mouseClick(control<QPushButton>(o.dialog, "cmdOK"), Qt::LeftButton);
    QCOMPARE(file(h).info()->FederalTaxRate, typed.toFloat());
}

// On a $200,000 loan, 1.5 discount points show $3,000 while still being typed, and 1 origination
// point shows $2,000. With fees of $350 and $800 the total is 3,000 + 2,000 + 350 + 800 = $6,150.
void PurchaseLoanDialogTest::closingCosts() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    enterLoanTerms(o.dialog, "200000", "6", "30");
    typeKeys(control(o.dialog, "txtclosecost(0)"), "1.5");
    QCOMPARE(textOf(o.dialog, "lblDiscount"), QString("$3,000.00"));
    leave(control(o.dialog, "txtclosecost(0)"));
    QCOMPARE(textOf(o.dialog, "txtclosecost(0)"), QString("1.500"));
    typeAndLeave(o.dialog, "txtclosecost(1)", "1");
    QCOMPARE(textOf(o.dialog, "lblOriFee"), QString("$2,000.00"));
    typeAndLeave(o.dialog, "txtclosecost(2)", "350");
    typeAndLeave(o.dialog, "txtclosecost(3)", "800");
    QCOMPARE(textOf(o.dialog, "lblTotalFixFee"), QString("$6,150.00"));
    // 100 points or more are refused as they are typed; letters in a fee too.
    typeKeys(control(o.dialog, "txtclosecost(0)"), "100");
    QCOMPARE(textOf(o.dialog, "txtclosecost(0)"), QString("10"));
    typeKeys(control(o.dialog, "txtclosecost(4)"), "7x5");
    QCOMPARE(textOf(o.dialog, "txtclosecost(4)"), QString("75"));
    QCOMPARE(textOf(o.dialog, "lblTotalFixFee"), QString("$23,225.00"));  // 20,000 + 2,000 + 350 + 800 + 75
    QTest::mouseClick(control<QPushButton>(o.dialog, "cmdOK"), Qt::LeftButton);
    // After OK the buydown fee typed into txtclosecost(4) is read back from the saved closing-cost
    // record.
    const auto cost = file(h).closeCost();
    QCOMPARE(cost->DiscountPoints, 10.0f);
    QCOMPARE(cost->OriginationPoints, 1.0f);
    QCOMPARE(cost->BuydownFee, vh::Currency::fromWhole(75));
    QCOMPARE(cost->TotalFixedFees, vh::Currency::fromWhole(23225));
}

// The fixed total starts at 1% of 200,000 plus 500, which is $2,500. Emptying the years, typing a
// $9 fee, and setting 15 years and 7% leave the total at 2,000 + 9 + 500 = $2,509.
void PurchaseLoanDialogTest::typedClosingCostsOutliveTheLoanTerms() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    enterLoanTerms(o.dialog, "200000", "6", "30");
    typeAndLeave(o.dialog, "txtclosecost(0)", "1");
    typeAndLeave(o.dialog, "txtclosecost(8)", "500");
    QCOMPARE(textOf(o.dialog, "lblTotalFixFee"), QString("$2,500.00"));
    // The years emptied and typed again, the rate typed again: no closing cost is lost.
    typeKeys(control(o.dialog, "txtY"), "");
    typeKeys(control(o.dialog, "txtclosecost(5)"), "9");
    typeKeys(control(o.dialog, "txtY"), "15");
    typeKeys(control(o.dialog, "txtR"), "7");
    const struct {
        const char* name;
        const char* shown;
    } kept[] = {{"txtclosecost(0)", "1.000"},  {"txtclosecost(5)", "$9.00"},  {"txtclosecost(8)", "$500.00"},
                {"lblDiscount", "$2,000.00"}, {"lblTotalFixFee", "$2,509.00"}};
    for (const auto& k : kept) QVERIFY2(textOf(o.dialog, k.name) == k.shown, qPrintable(textOf(o.dialog, k.name)));
    // An amount begun with "$" is no number yet: the points keep their percentage and show no
    // amount, the fees stay.
    typeKeys(control(o.dialog, "txtP"), "$");
    QCOMPARE(textOf(o.dialog, "txtclosecost(0)"), QString("1.000"));
    QCOMPARE(textOf(o.dialog, "lblDiscount"), QString("$0.00"));
    QCOMPARE(textOf(o.dialog, "lblOriFee"), QString("$0.00"));
    QCOMPARE(textOf(o.dialog, "lblTotalFixFee"), QString("$509.00"));
    // keyClicks adds to the "$" without selecting it, so the amount becomes $150000. One point of
    // that is $1,500, and 1,500 + 9 + 500 = $2,009.
    QTest::keyClicks(control(o.dialog, "txtP"), "150000");
    QCOMPARE(textOf(o.dialog, "lblDiscount"), QString("$1,500.00"));
    QCOMPARE(textOf(o.dialog, "lblTotalFixFee"), QString("$2,009.00"));
    QTest::mouseClick(control<QPushButton>(o.dialog, "cmdOK"), Qt::LeftButton);
    const auto cost = file(h).closeCost();
    QCOMPARE(cost->DiscountPoints, 1.0f);
    QCOMPARE(cost->TaxServiceFee, vh::Currency::fromWhole(9));
    QCOMPARE(cost->Other, vh::Currency::fromWhole(500));
    QCOMPARE(cost->TotalFixedFees, vh::Currency::fromWhole(2009));
}

// While a field has the focus it keeps the raw keys it was given. It is formatted only once the
// focus moves to another field, as the fee does when the points field is focused.
void PurchaseLoanDialogTest::firstKeyInAClosingCostOfANewFileStays() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    // A new file holds no loan terms (years 0).
    typeKeys(control(o.dialog, "txtclosecost(2)"), "5");
    QCOMPARE(textOf(o.dialog, "txtclosecost(2)"), QString("5"));
    typeKeys(control(o.dialog, "txtclosecost(0)"), "2");
    QCOMPARE(textOf(o.dialog, "txtclosecost(0)"), QString("2"));
    QCOMPARE(textOf(o.dialog, "txtclosecost(2)"), QString("$5.00"));
    QCOMPARE(textOf(o.dialog, "lblDiscount"), QString("$0.00"));  // 2% of $0.00
    QCOMPARE(textOf(o.dialog, "lblTotalFixFee"), QString("$5.00"));
}

// The file is first saved with real terms, and the dialog is reopened to load them. This makes
// Clear visible against non-zero fields, and lets the file bytes be compared before and after.
void PurchaseLoanDialogTest::clearSetsItsDefaultsAndLeavesTheFile() {
    UiHarness h;
    Opened o = openDialog(h);
    QVERIFY(o.dialog);
    enterLoanTerms(o.dialog, "160000", "6", "30");
    typeAndLeave(o.dialog, "txtPurchasingPrice", "200000");
    QTest::mouseClick(control<QPushButton>(o.dialog, "cmdOK"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(o.window, "cmdNewLoanCal"), Qt::LeftButton);
    o.dialog = purchaseDialog(o.window);
    QVERIFY(o.dialog);
    const auto before = vh::readWholeFile(vh::buyrent::buyRentPath(h.folder.path()));
    QTest::mouseClick(control<QPushButton>(o.dialog, "cmdClearBRNewLoan"), Qt::LeftButton);
    for (const char* name : {"txtP", "lblMonthlyPay", "txtPurchasingPrice", "txtclosecost(2)", "txtclosecost(8)",
                             "lblDiscount", "lblOriFee", "lblTotalFixFee"})
        QCOMPARE(textOf(o.dialog, name), QString("$0.00"));
    for (const char* name : {"txtR", "txtY", "txtARate", "txtSellingCostRate", "txtStateTax", "txtLocalTax",
                             "txtclosecost(0)", "txtclosecost(1)"})
        QCOMPARE(textOf(o.dialog, name), QString("0"));
    // Clear sets the federal rate to 15, while a new file opens it at 31.
    QCOMPARE(textOf(o.dialog, "comboFederalTax"), QString("15"));
    // Clear changes only the fields. The file is rewritten only when OK is pressed.
    QCOMPARE(vh::readWholeFile(vh::buyrent::buyRentPath(h.folder.path())), before);
    QTest::mouseClick(control<QPushButton>(o.dialog, "cmdOK"), Qt::LeftButton);
    QCOMPARE(file(h).info()->LoanAmount, vh::Currency());
    QCOMPARE(file(h).info()->FederalTaxRate, 15.0f);
    QCOMPARE(textOf(o.window, "txtMonthlyMortgage"), QString("$0.00"));
}

// $160,000 at 6.5% over 30 years pays $1,011.31. The main window then shows that figure in both
// its mortgage entry and its buying payment label.
void PurchaseLoanDialogTest::closingByTheFrameSavesAsOkDoes() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    enterLoanTerms(o.dialog, "160000", "6.5", "30");
    typeAndLeave(o.dialog, "txtStateTax", "5");
    o.dialog->close();  // as the window frame's close button does
    // QTRY_VERIFY keeps retrying until purchaseDialog returns null, because the dialog may be gone
    // only after events are processed.
    QTRY_VERIFY(!purchaseDialog(o.window));
    const auto info = file(h).info();
    QCOMPARE(info->LoanAmount, vh::Currency::fromWhole(160000));
    QCOMPARE(info->InterestRate, 6.5f);
    QCOMPARE(int(info->YearsInLoan), 30);
    QCOMPARE(info->StateTaxRate, 5.0f);
    QCOMPARE(info->MonthlyPayment, vh::Currency::fromTicks(1011'31'00));
    QCOMPARE(textOf(o.window, "txtMonthlyMortgage"), QString("$1,011.31"));
    QCOMPARE(textOf(o.window, "lblMPayBuy"), QString("$1,011.31"));
}

void PurchaseLoanDialogTest::enterMovesThroughTheFields() {
    UiHarness h;
    const Opened o = openDialog(h);
    QVERIFY(o.dialog);
    const char* order[] = {"txtP",     "txtR",        "txtY",        "txtPurchasingPrice", "txtARate",
                           "txtSellingCostRate", "comboFederalTax", "txtStateTax", "txtLocalTax", "txtclosecost(0)"};
    control(o.dialog, "txtP")->setFocus(Qt::TabFocusReason);
    // Return is sent to whatever has the focus each time, so each step begins from where the
    // previous one left the focus.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        // The focus can land on the combo's inner line edit, so its parent combo's name is
        // compared instead.
        if (auto* combo = qobject_cast<QComboBox*>(now->parentWidget())) now = combo;
        QCOMPARE(now->objectName(), QString(order[i]));
    }
    // The combo's text is selected when it gets the focus, so that typing replaces it.
    control<QComboBox>(o.dialog, "comboFederalTax")->setFocus(Qt::TabFocusReason);
    QCOMPARE(control<QComboBox>(o.dialog, "comboFederalTax")->lineEdit()->selectedText(), QString("31"));
}

// Shift+Tab from the property tax lands on the mortgage field without opening the dialog. A typed
// key does open it, and that key is not kept in the field, which still shows $0.00.
void PurchaseLoanDialogTest::keyInTheMortgageFieldOpensIt() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // Tabbing into the field is no typing in it.
    control(w, "txtPropertyTax")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control(w, "txtPropertyTax"), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, "txtMonthlyMortgage"));
    QVERIFY(!purchaseDialog(w));
    typeKeys(control(w, "txtMonthlyMortgage"), "5");
    QVERIFY(purchaseDialog(w));
    QCOMPARE(textOf(w, "txtMonthlyMortgage"), QString("$0.00"));
}

VH_QT_TEST(PurchaseLoanDialogTest)
#include "purchase_loan_dialog_test.moc"
