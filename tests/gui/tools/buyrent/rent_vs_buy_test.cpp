// Buy vs. Rent driven through its real widgets: opening, the worked example, the years, the
// locked later years, Clear, and the file's life across closing and a restart.

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include "core/common/file_ops.h"
#include "gui/base/app_state.h"
#include "gui/base/layout_units.h"
#include "tests/gui/support/placement_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/buyrent/buy_rent_fixture.h"

using namespace vh::test;
using vh::ui::frmRentVsBuy;

namespace {

// The sentence lblFinal shows once the worked example is in; it is checked again after moving to
// year 3, so the example's conclusion does not change with the year shown.
const char* const kExampleConclusion =
    "If you plan to stay in the house for more than 2 years, owning is better than renting in today's dollars.";

// Eleven amounts that read $0.00 both on a new file and after Clear. They are the computed buy and
// rent labels plus txtMonthlyMortgage and txtRent2, which follow the year shown.
const char* const kFigures[] = {"lblMPayBuy",  "lblBuyYearly",  "lblYearlyTaxSaving", "lblBuyTotal",
                                "lblBuyNetCost", "lblMPayRent", "lblRentYearly",      "lblRentTotal",
                                "lblRentNetCost", "txtMonthlyMortgage", "txtRent2"};

// Where the window keeps its data, derived from the harness folder. The tests read its bytes, its
// size and whether it exists, to see what the window wrote or deleted.
std::string buyRentFile(const UiHarness& h) { return vh::buyrent::buyRentPath(h.folder.path()); }

// Buttons are indexed from zero while their captions count from one, so yearButton(w, 2) is the
// button reading 3, which shows year 3.
QPushButton* yearButton(const frmRentVsBuy* w, int i) {
    return control<QPushButton>(w, QString("BRYearButton(%1)").arg(i));
}

// The example entered through both windows.
frmRentVsBuy* openWithExample(UiHarness& h) {
    // Returns null when the window does not open, leaving the caller's QVERIFY to fail. The
    // purchase values go in first so that the inputs entered afterwards are computed against that
    // loan.
    frmRentVsBuy* w = openBuyRent(*h.window);
    if (!w) return nullptr;
    enterExamplePurchase(w);
    // OK is clicked only if the purchase dialog is still there; the worked-example test then
    // checks that no dialog remains.
    if (auto* d = purchaseDialog(w)) QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    enterExampleInputs(w);
    return w;
}

}  // namespace

// Each slot builds its own UiHarness and works only through widgets, actions, the harness's stored
// file and its scripted platform.
class RentVsBuyTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnceBelowTheMainWindow();
    void newFileShowsZerosAndWritesItsDefaults();
    void workedExampleThroughBothWindows();
    void yearBeyondTheLoanTerm();
    void lockedFieldOfALaterYearShowsTheHelpAndChangesNothing();
    void helpButtonShowsAndHidesTheSixTexts();
    void leavingAFieldRewritesItsText();
    void clearWritesOtherDefaultsThanANewFile();
    void restoredAfterReopeningAndAfterARestart();
    void closingWithBothTotalsZeroDeletesTheFile();
    void newLoanCalculationClosesItWithItsRules();
    void aGainIsShownInBlue();
    void calculatorPictureOpensTheCalculators();
};

// A new window is checked for its title and for its place against the main window, where an empty
// placementFault string means no fault. It must also have thirty year buttons captioned 1 to 30,
// each enabled before any data is entered.
void RentVsBuyTest::opensOnceBelowTheMainWindow() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Buy vs. Rent"));
    QCOMPARE(vh::test::placementFault(*h.window, *w, 280), QString());
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(yearButton(w, i)->text(), QString::number(i + 1));
        QVERIFY(yearButton(w, i)->isEnabled());
    }
    // The menu item and the toolbar button bring the same window forward.
    h.window->action("MBuyRent")->trigger();
    h.window->action("Rent")->trigger();
    // Triggering both the menu action and the toolbar action while the window is open must leave a
    // single frmRentVsBuy child, the same object buyRentOf returns, so a second request reuses the
    // open window.
    QCOMPARE(h.window->findChildren<frmRentVsBuy*>().size(), 1);
    QCOMPARE(buyRentOf(*h.window), w);
}

void RentVsBuyTest::newFileShowsZerosAndWritesItsDefaults() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // On a new file every amount is $0.00, the rate reads a bare 0, lblFinal is empty, and the
    // year labels put two spaces between Year and the number.
    for (const char* name : kFigures) QVERIFY2(textOf(w, name) == "$0.00", name);
    for (const char* name : {"txtRent", "txtRentOther", "txtPropertyTax", "txtHomeInsurance", "txtOtherCost"})
        QVERIFY2(textOf(w, name) == "$0.00", name);
    QCOMPARE(textOf(w, "txtRRate"), QString("0"));
    QCOMPARE(textOf(w, "lblFinal"), QString());
    QCOMPARE(textOf(w, "lblBuyYear"), QString("Year  1"));
    QCOMPARE(textOf(w, "lblSellHOuse"), QString("If you sell the house after Year 1:"));
    // The file is read back without any typing, so opening has already written the new-file
    // defaults: selling cost 6 and federal tax 31. Clear writes 15 and 0 instead.
    const auto info = storedInfo(h);
    QVERIFY(info);
    QCOMPARE(info->SellingCostRate, 6.0f);
    QCOMPARE(info->FederalTaxRate, 31.0f);
    QCOMPARE(control<QPushButton>(w, "cmdHelp")->text(), QString("Show Help"));
    QVERIFY(control<QLabel>(w, "text1")->isHidden());
}

void RentVsBuyTest::workedExampleThroughBothWindows() {
    UiHarness h;
    frmRentVsBuy* w = openWithExample(h);
    QVERIFY(w);
    QVERIFY(!purchaseDialog(w));
    // The year-1 buy cost is 12 × 959.28 = 11,511.36, plus the 3,800 yearly costs, plus the 3,000
    // closing cost, giving 18,311.36. The rent side is 12 × 1,200 = 14,400, and in year 1 the rent
    // total and net cost equal that single year.
    QCOMPARE(textOf(w, "txtMonthlyMortgage"), QString("$959.28"));
    QCOMPARE(textOf(w, "lblBuyYearly"), QString("$18,311.36"));
    QCOMPARE(textOf(w, "lblMPayBuy"), QString("$1,275.95"));  // 3,800 / 12 + 959.28
    QCOMPARE(textOf(w, "lblRentYearly"), QString("$14,400.00"));
    QCOMPARE(textOf(w, "lblRentTotal"), QString("$14,400.00"));
    QCOMPARE(textOf(w, "lblRentNetCost"), QString("$14,400.00"));
    QCOMPARE(textOf(w, "lblFinal"), QString(kExampleConclusion));
    // Year 3 uses the stored rent and the loan's third year.
    QTest::mouseClick(yearButton(w, 2), Qt::LeftButton);
    QCOMPARE(textOf(w, "lblBuyYear"), QString("Year  3"));
    QCOMPARE(textOf(w, "lblRentYear"), QString("Year  3"));
    QCOMPARE(textOf(w, "lblSellHOuse"), QString("If you sell the house after Year 3:"));
    // Rent grows 3% a year from 1,200, so year 3 is 1,200 × 1.03² = 1,273.08. The total adds three
    // years: 12 × (1,200 + 1,236 + 1,273.08) = 44,508.96. The buy cost falls to 15,311.36 because
    // the 3,000 closing cost belongs to year 1 only.
    QCOMPARE(textOf(w, "txtRent2"), QString("$1,273.08"));
    QCOMPARE(textOf(w, "lblRentTotal"), QString("$44,508.96"));
    QCOMPARE(textOf(w, "lblBuyYearly"), QString("$15,311.36"));
    QCOMPARE(textOf(w, "lblFinal"), QString(kExampleConclusion));
}

void RentVsBuyTest::yearBeyondTheLoanTerm() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    auto* d = purchaseDialog(w);
    QVERIFY(d);
    // A loan of 120,000 at 0% over 10 years is 120,000 / 120 = 1,000 a month, which the dialog's
    // monthly payment confirms.
    enterLoanTerms(d, "120000", "0", "10");
    typeAndLeave(d, "txtPurchasingPrice", "150000");
    typeAndLeave(d, "comboFederalTax", "20");
    QCOMPARE(textOf(d, "lblMonthlyPay"), QString("$1,000.00"));
    QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    typeAndLeave(w, "txtPropertyTax", "2400");
    typeAndLeave(w, "txtRent", "900");

    QTest::mouseClick(yearButton(w, 11), Qt::LeftButton);  // year 12, two years after the last payment
    // Year 12 lies two years past the 120th payment, so the mortgage field reads $0.00. Only the
    // 2,400 property tax remains, which is 2,400 / 12 = 200 a month.
    QCOMPARE(w->shownYear(), 12);
    QCOMPARE(textOf(w, "txtMonthlyMortgage"), QString("$0.00"));
    QCOMPARE(textOf(w, "lblMPayBuy"), QString("$200.00"));
    QCOMPARE(textOf(w, "lblBuyYearly"), QString("$2,400.00"));
    QCOMPARE(textOf(w, "lblYearlyTaxSaving"), QString("$480.00"));     // 20% of the property taxes
    QCOMPARE(textOf(w, "lblBuyTotal"), QString("$148,800.00"));        // 12 × 2,400 + 120 × 1,000
    // Back in the loan's last year the payment returns.
    QTest::mouseClick(yearButton(w, 9), Qt::LeftButton);
    // Year 10 still has payments, so its yearly cost is 12 × 1,000 + 2,400 = 14,400.
    QCOMPARE(textOf(w, "txtMonthlyMortgage"), QString("$1,000.00"));
    QCOMPARE(textOf(w, "lblBuyYearly"), QString("$14,400.00"));
}

void RentVsBuyTest::lockedFieldOfALaterYearShowsTheHelpAndChangesNothing() {
    UiHarness h;
    frmRentVsBuy* w = openWithExample(h);
    QVERIFY(w);
    QTest::mouseClick(yearButton(w, 1), Qt::LeftButton);
    // In year 2 the typed rent field is hidden and txtRent2 shows the grown rent, 1,200 × 1.03 =
    // 1,236.00. The year-1 inputs turn read-only and take the window's Button colour, which the
    // mortgage field shares.
    QVERIFY(control(w, "txtRent")->isHidden());
    QVERIFY(!control(w, "txtRent2")->isHidden());
    QCOMPARE(textOf(w, "txtRent2"), QString("$1,236.00"));
    for (const char* name : {"txtRRate", "txtRentOther", "txtPropertyTax", "txtHomeInsurance", "txtOtherCost"})
        QVERIFY2(control(w, name)->isReadOnly(), name);
    const QColor locked = control(w, "txtPropertyTax")->palette().color(QPalette::Base);
    QCOMPARE(locked, w->palette().color(QPalette::Button));
    QCOMPARE(control(w, "txtMonthlyMortgage")->palette().color(QPalette::Base), locked);

    // The file bytes and the buy total are taken before typing, so the loop can show that a key in
    // a locked field writes nothing and recomputes nothing.
    const auto before = vh::readWholeFile(buyRentFile(h));
    const QString total = textOf(w, "lblBuyTotal");
    auto* help = control<QPushButton>(w, "cmdHelp");
    for (const char* name : {"txtPropertyTax", "txtRent2", "txtMonthlyMortgage"}) {
        // Help is hidden again before each field, so text1 appearing can only come from that
        // field's key press. The same press switches the button to Hide Help.
        if (help->text() == "Hide Help") help->click();
        QVERIFY(control<QLabel>(w, "text1")->isHidden());
        const QString text = textOf(w, name);
        typeKeys(control(w, name), "9");
        QCOMPARE(textOf(w, name), text);
        QVERIFY2(!control<QLabel>(w, "text1")->isHidden(), name);
        QCOMPARE(textOf(w, "text1"), QString("Please input all the information in Year 1."));
        QCOMPARE(help->text(), QString("Hide Help"));
    }
    // Typing in the locked fields, the mortgage field included, opens no purchase dialog.
    QVERIFY(!purchaseDialog(w));
    QCOMPARE(textOf(w, "lblBuyTotal"), total);
    QCOMPARE(vh::readWholeFile(buyRentFile(h)), before);

    // Year 1 opens the fields again, in the colour of fields.
    QTest::mouseClick(yearButton(w, 0), Qt::LeftButton);
    QVERIFY(!control(w, "txtPropertyTax")->isReadOnly());
    QCOMPARE(control(w, "txtPropertyTax")->palette().color(QPalette::Base), w->palette().color(QPalette::Base));
    QVERIFY(!control(w, "txtRent")->isHidden());
}

void RentVsBuyTest::helpButtonShowsAndHidesTheSixTexts() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    const char* texts[] = {"text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
    auto* help = control<QPushButton>(w, "cmdHelp");
    // One click shows all six labels and changes the caption to Hide Help; a second click hides
    // them and restores Show Help.
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(help->text(), QString("Hide Help"));
    for (const char* t : texts) QVERIFY2(!control<QLabel>(w, t)->isHidden(), t);
    QCOMPARE(textOf(w, "Text2"), QString("Assume average annual rent increase rate"));
    QCOMPARE(textOf(w, "Text6"), QString("Closing cost is included in the 1st year."));
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(help->text(), QString("Show Help"));
    for (const char* t : texts) QVERIFY2(control<QLabel>(w, t)->isHidden(), t);
}

void RentVsBuyTest::leavingAFieldRewritesItsText() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // Each case types into a field, leaves it, and compares the text then shown. Amounts gain a
    // dollar sign, thousands separators and two decimals; an empty field or a lone "$" becomes
    // $0.00; the rate field keeps a plain number, and empty reads as 0.
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtRent", "1200.5", "$1,200.50"}, {"txtRent", "", "$0.00"}, {"txtOtherCost", "1,250", "$1,250.00"},
        {"txtRentOther", "$", "$0.00"},      {"txtRRate", "", "0"},    {"txtRRate", "2.5", "2.5"},
        {"txtHomeInsurance", "12a", "$12.00"},  // the letter is taken back as it is typed
    };
    for (const auto& c : cases) {
        typeAndLeave(w, c.field, c.typed);
        QCOMPARE(textOf(w, c.field), QString(c.shown));
    }
    // What was typed is in the file at once, before leaving.
    typeKeys(control(w, "txtRent"), "950");
    QCOMPARE(storedInfo(h)->MonthlyRent, vh::Currency::fromWhole(950));
    // lblMPayRent already shows 950 while focus is still in the field, so the figures are
    // recomputed on each key too.
    QCOMPARE(textOf(w, "lblMPayRent"), QString("$950.00"));
}

void RentVsBuyTest::clearWritesOtherDefaultsThanANewFile() {
    UiHarness h;
    frmRentVsBuy* w = openWithExample(h);
    QVERIFY(w);
    // Clear is pressed from year 5 with help shown, so the checks that follow prove it also
    // returns to year 1 and hides the help, besides zeroing the amounts.
    QTest::mouseClick(yearButton(w, 4), Qt::LeftButton);
    control<QPushButton>(w, "cmdHelp")->click();
    QTest::mouseClick(control<QPushButton>(w, "cmdClear"), Qt::LeftButton);
    QCOMPARE(w->shownYear(), 1);
    for (const char* name : kFigures) QCOMPARE(textOf(w, name), QString("$0.00"));
    QCOMPARE(textOf(w, "txtRent"), QString("$0.00"));
    QCOMPARE(textOf(w, "txtRRate"), QString("0"));
    QCOMPARE(textOf(w, "lblFinal"), QString());
    QCOMPARE(control<QPushButton>(w, "cmdHelp")->text(), QString("Show Help"));
    QVERIFY(control<QLabel>(w, "Text4")->isHidden());
    const auto info = storedInfo(h);
    QCOMPARE(info->FederalTaxRate, 15.0f);
    QCOMPARE(info->SellingCostRate, 0.0f);
    QCOMPARE(info->LoanAmount, vh::Currency());
    // The cleared file measures 200 bytes. value_or(0) turns a missing file into a failed
    // comparison.
    QCOMPARE(vh::fileSize(buyRentFile(h)).value_or(0), 200u);  // the old mortgage's months are gone
    // The purchase dialog shows the cleared values.
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    // The purchase dialog reads the tax and selling cost that Clear stored, showing 15 and 0.
    QCOMPARE(textOf(purchaseDialog(w), "comboFederalTax"), QString("15"));
    QCOMPARE(textOf(purchaseDialog(w), "txtSellingCostRate"), QString("0"));
}

void RentVsBuyTest::restoredAfterReopeningAndAfterARestart() {
    UiHarness h;
    frmRentVsBuy* w = openWithExample(h);
    QVERIFY(w);
    typeAndLeave(w, "txtRentOther", "25");
    typeAndLeave(w, "txtOtherCost", "600");
    // Eighteen texts are recorded, and the last one, lblFinal, must not be empty, so the
    // comparison after reopening covers the conclusion too.
    const QStringList names = {"txtRent",    "txtRRate",   "txtRentOther", "txtMonthlyMortgage", "txtPropertyTax",
                               "txtHomeInsurance", "txtOtherCost", "lblMPayBuy", "lblBuyYearly", "lblYearlyTaxSaving",
                               "lblBuyTotal", "lblBuyNetCost", "Label15", "lblMPayRent", "lblRentYearly",
                               "lblRentTotal", "lblRentNetCost", "lblFinal"};
    QStringList shown;
    for (const QString& n : names) shown << textOf(w, n);
    QCOMPARE(shown[0], QString("$1,200.00"));
    QVERIFY(!shown.last().isEmpty());

    w->close();
    // The close is polled with QTRY_VERIFY until buyRentOf no longer finds the window. The file
    // must survive because the totals are not zero.
    QTRY_VERIFY(!buyRentOf(*h.window));
    QVERIFY(vh::fileExists(buyRentFile(h)));
    w = openBuyRent(*h.window);
    QVERIFY(w);
    for (int i = 0; i < names.size(); ++i) QCOMPARE(textOf(w, names[i]), shown[i]);

    // The program ends and starts again over the same folder.
    h.window->close();
    QVERIFY(vh::fileExists(buyRentFile(h)));
    vh::ui::AppState state;
    state.programFolder = h.state.programFolder;
    vh::ui::ScriptedPlatform platform;
    vh::ui::MDIForm1 again(state, platform.platform());
    again.show();
    w = openBuyRent(again);
    QVERIFY(w);
    for (int i = 0; i < names.size(); ++i) QCOMPARE(textOf(w, names[i]), shown[i]);
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    auto* d = purchaseDialog(w);
    QVERIFY(d);
    QCOMPARE(textOf(d, "txtP"), QString("$160,000.00"));
    QCOMPARE(textOf(d, "txtR"), QString("6"));
    QCOMPARE(textOf(d, "txtY"), QString("30"));
    // The loan comes back whole: 160,000 at 6% over 30 years pays 959.28 a month. The 1 in
    // txtclosecost(0) gives a discount of 1,600, or 1% of 160,000, and adding the 1,400 fee gives
    // the 3,000 total fixed fee counted in year 1.
    QCOMPARE(textOf(d, "lblMonthlyPay"), QString("$959.28"));
    QCOMPARE(textOf(d, "comboFederalTax"), QString("28"));
    QCOMPARE(textOf(d, "txtclosecost(0)"), QString("1"));
    QCOMPARE(textOf(d, "lblDiscount"), QString("$1,600.00"));
    QCOMPARE(textOf(d, "txtclosecost(8)"), QString("$1,400.00"));
    QCOMPARE(textOf(d, "lblTotalFixFee"), QString("$3,000.00"));
}

void RentVsBuyTest::closingWithBothTotalsZeroDeletesTheFile() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // Opening alone creates the file.
    QVERIFY(vh::fileExists(buyRentFile(h)));
    typeAndLeave(w, "txtRRate", "4");  // a rate alone gives no total
    w->close();
    QTRY_VERIFY(!buyRentOf(*h.window));
    // With both totals zero, closing removes the file even though a rate was stored.
    QVERIFY(!vh::fileExists(buyRentFile(h)));
    // A rent alone keeps it.
    w = openBuyRent(*h.window);
    typeAndLeave(w, "txtRent", "700");
    w->close();
    // A rent of 700 makes the rent total non-zero, and that alone keeps the file on closing.
    QVERIFY(vh::fileExists(buyRentFile(h)));
}

void RentVsBuyTest::newLoanCalculationClosesItWithItsRules() {
    UiHarness h;
    QVERIFY(openBuyRent(*h.window));
    // Starting a new loan calculation closes Buy vs. Rent. Nothing was entered, so both totals are
    // zero and the file goes as on an ordinary close.
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTRY_VERIFY(!buyRentOf(*h.window));
    QVERIFY(!vh::fileExists(buyRentFile(h)));  // nothing entered: the file went with the window

    // At the end of the program an open purchase dialog saves first, and its loan keeps the file.
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    auto* d = purchaseDialog(w);
    QVERIFY(d);
    typeKeys(control(d, "txtP"), "50000");
    typeKeys(control(d, "txtR"), "5");
    typeKeys(control(d, "txtY"), "15");
    // The answer is queued before closing because the question comes up during the close. Whatever
    // it declines, the checks below show that the loan typed into the open purchase dialog still
    // reaches the Buy vs. Rent file.
    h.platform.messages.answers.push_back(vh::ui::Answer::No);  // the new loan is not saved
    h.window->close();
    // Once the main window has closed, the window may be gone or only hidden; both are accepted.
    QVERIFY(!buyRentOf(*h.window) || buyRentOf(*h.window)->isHidden());
    const auto info = storedInfo(h);
    QVERIFY(info);
    QCOMPARE(info->LoanAmount, vh::Currency::fromWhole(50000));
    QCOMPARE(info->YearsInLoan, 15);
    // The stored payment is the one computed from 50,000 at the 5% typed into txtR over 15 years.
    QCOMPARE(info->MonthlyPayment, vh::Currency::fromTicks(395'40'00));
}

void RentVsBuyTest::aGainIsShownInBlue() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    auto* d = purchaseDialog(w);
    typeAndLeave(d, "txtPurchasingPrice", "100000");
    typeAndLeave(d, "txtARate", "10");
    typeAndLeave(d, "txtSellingCostRate", "0");
    QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    typeAndLeave(w, "txtOtherCost", "1000");
    typeAndLeave(w, "txtRent", "500");
    QCOMPARE(textOf(w, "Label15"), QString("Total Net Gain Since Year 1:"));
    // With no loan, 10% appreciation on 100,000 is 10,000; less the 1,000 other cost, that leaves
    // the 9,000 shown as a gain. The caption then says Net Gain and both labels turn pure blue.
    QCOMPARE(textOf(w, "lblBuyNetCost"), QString("$9,000.00"));
    QCOMPARE(textOf(w, "Text5"), QString("You will make $9,000.00 profit on the house due to the house appreciation."));
    QVERIFY(!control<QLabel>(w, "Text5")->isHidden());
    QCOMPARE(control<QLabel>(w, "Label15")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(control<QLabel>(w, "lblBuyNetCost")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Costs above the appreciation turn it back into a cost.
    typeAndLeave(w, "txtOtherCost", "20000");
    QCOMPARE(textOf(w, "Label15"), QString("Total Net Cost Since Year 1:"));
    QCOMPARE(control<QLabel>(w, "Label15")->palette().color(QPalette::WindowText),
             w->palette().color(QPalette::WindowText));
    QVERIFY(control<QLabel>(w, "Text5")->isHidden());
}

void RentVsBuyTest::calculatorPictureOpensTheCalculators() {
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // The spy shows that one click emits calculatorRequested exactly once, after which the main
    // window holds a frmLoanCalculator child.
    QSignalSpy asked(w, &frmRentVsBuy::calculatorRequested);
    QTest::mouseClick(control<QWidget>(w, "imgCalculator"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QVERIFY(h.window->findChild<QWidget*>("frmLoanCalculator"));
}

VH_QT_TEST(RentVsBuyTest)

// Pictures of Buy vs. Rent and its purchase dialog for scripts/screenshots.sh.
class BuyRentPictures : public QObject {
    Q_OBJECT
private slots:
    void buyRent();
};

// Saves four pictures in the folder named by VARDENHOLT_SCREENSHOTS: the new window, the purchase
// dialog with the example, year 1 of the example, and year 10 with help shown. It asserts only
// that the windows open, not what they show.
void BuyRentPictures::buyRent() {
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    UiHarness h;
    frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    w->grab().save(dir + "/buyrent_new.png");
    enterExamplePurchase(w);
    auto* d = purchaseDialog(w);
    QVERIFY(d);
    d->grab().save(dir + "/buyrent_purchase_dialog.png");
    QTest::mouseClick(control<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    enterExampleInputs(w);
    w->grab().save(dir + "/buyrent_example_year1.png");
    control<QPushButton>(w, "cmdHelp")->click();
    QTest::mouseClick(yearButton(w, 9), Qt::LeftButton);
    w->grab().save(dir + "/buyrent_example_year10_help.png");
}

VH_QT_PICTURES(BuyRentPictures)
#include "rent_vs_buy_test.moc"
