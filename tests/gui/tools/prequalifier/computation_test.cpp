// The prequalifier computing while the user types: the worked example, the down payment's
// minimum, debts above the back ratio, and inputs that must leave no broken figure behind.

#include <QClipboard>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/prequalifier/prequalifier_fixture.h"

using vh::test::Prequalifier;

namespace {

// Names of the computed fields. The paste and random tests check all of them after each step, and
// the clearing test expects every one of them empty.
const QStringList kResults = {"TotalIncome", "TotalOtherDebts", "MonthlyMortgage", "MonthlyPrincipalInterest",
                              "MaxHomeLoan", "MDP", "AffordHouseCost"};

// Every result is empty or a money text: no NaN, no infinity, no exponent.
void verifyMoneyResults(const Prequalifier& p, const QString& context) {
    // Matches $ with comma-grouped whole dollars and two decimals, optionally in parentheses, such
    // as $186,806.00 or ($400.00). It is static, so it is built only once.
    static const QRegularExpression money(R"(^\(?\$\d{1,3}(,\d{3})*\.\d\d\)?$)");
    for (const QString& name : kResults) {
        const QString t = p.text(name);
        // The context names the step, so a failure shows which input broke which result.
        QVERIFY2(t.isEmpty() || money.match(t).hasMatch(), qPrintable(context + ": " + name + " = " + t));
    }
}

}  // namespace

class ComputationTest : public QObject {
    Q_OBJECT
private slots:
    void mainExampleTypedFieldByField();
    void downPaymentBelowTheMinimumIsRaisedOnLeaving();
    void withoutDebtsTheFrontRatioStays();
    void debtsAboveTheBackRatioClearTheWindow();
    void rateBeforeAnyIncomeComputesNothing();
    void aDollarSignStartingAnAmountKeepsTheFocus();
    void leavingAmountFieldsWritesMoney();
    void pastedTextsLeaveOnlyMoneyInTheResults_data();
    void pastedTextsLeaveOnlyMoneyInTheResults();
    void randomTypingLeavesOnlyMoneyInTheResults();
};

// In the worked example the income is 5,000 and the debts are 400, and a back ratio of 36% leaves
// 1,800 - 400 = 1,400 for the mortgage. 1,120 a month over 360 months at 0.5% is worth about
// 186,806.6, shown floored as $186,806.00. The minimum down payment is 5% of the price: 186,806 /
// 0.95 × 0.05 = 9,831.89.
void ComputationTest::mainExampleTypedFieldByField() {
    Prequalifier p;
    QCOMPARE(p.focusedName(), QString("GrossSalary"));
    p.typeMainExample();
    QCOMPARE(p.text("GrossSalary"), QString("$5,000.00"));
    QCOMPARE(p.text("OtherSalary"), QString("$0.00"));
    QCOMPARE(p.text("TotalIncome"), QString("$5,000.00"));
    QCOMPARE(p.text("TotalOtherDebts"), QString("$400.00"));
    QCOMPARE(p.text("cmb2"), QString("36"));
    QCOMPARE(p.text("cmb1"), QString("29"));  // the back ratio binds
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,400.00"));
    QCOMPARE(p.text("MonthlyPrincipalInterest"), QString("$1,120.00"));
    QCOMPARE(p.text("MaxHomeLoan"), QString("$186,806.00"));
    QCOMPARE(p.text("MDP"), QString("$9,831.89"));
    QVERIFY(p.shown("DownPayEx"));
    QCOMPARE(p.text("DownPayEx"), QString("Your down payment at least should be $9,831.89."));
    QCOMPARE(p.find("DownPayEx")->geometry().left(), 400);   // 6000 twips
    QCOMPARE(p.find("DownPayEx")->geometry().width(), 253);  // 3800 twips
    QCOMPARE(p.focusedName(), QString("DownPayment"));

    // The house cost follows the typing as loan plus down payment, 186,806 + 10,000.
    p.keys("10000");
    QCOMPARE(p.text("AffordHouseCost"), QString("$196,806.00"));
    p.tab();
    QCOMPARE(p.text("DownPayment"), QString("$10,000.00"));
    QCOMPARE(p.text("AffordHouseCost"), QString("$196,806.00"));
    QVERIFY(p.platform.messages.shown.empty());

    // A later change keeps the typed down payment while it is above the new minimum.
    p.type("Rate", "6.5");
    // At 6.5% the same 1,120 a month supports a smaller loan. Its minimum of about 9,326 is below
    // 10,000, so the typed down payment stays.
    QCOMPARE(p.text("MaxHomeLoan"), QString("$177,195.00"));
    QCOMPARE(p.text("DownPayment"), QString("$10,000.00"));
    QCOMPARE(p.text("AffordHouseCost"), QString("$187,195.00"));
}

// An amount below the minimum is accepted while typing (191,806 = 186,806 + 5,000) and is raised
// to 9,831.89 only when the field is left.
void ComputationTest::downPaymentBelowTheMinimumIsRaisedOnLeaving() {
    Prequalifier p;
    p.typeMainExample();
    p.keys("5000");
    QCOMPARE(p.text("AffordHouseCost"), QString("$191,806.00"));
    p.tab();
    QCOMPARE(p.text("DownPayment"), QString("$9,831.89"));
    QCOMPARE(p.text("AffordHouseCost"), QString("$196,637.89"));
    QCOMPARE(p.text("DownPayEx"), QString("Your down payment at least should be $9,831.89."));

    // Leaving it empty gives the minimum too.
    p.tabTo("DownPayment");
    QTest::keyClick(p.focused(), Qt::Key_Delete);
    p.tab();
    QCOMPARE(p.text("DownPayment"), QString("$9,831.89"));
    QCOMPARE(p.text("AffordHouseCost"), QString("$196,637.89"));
}

// Without debts the back room of 1,800 is above 28% of 5,000, which is 1,400, so the front ratio
// stays at 28 and sets the mortgage.
void ComputationTest::withoutDebtsTheFrontRatioStays() {
    Prequalifier p;
    p.type("GrossSalary", "5000");
    p.type("Years", "30");
    p.type("Rate", "6");
    QCOMPARE(p.text("cmb1"), QString("28"));
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,400.00"));
    QCOMPARE(p.text("MaxHomeLoan"), QString("$186,806.00"));
    // A rate of 0: the payments themselves, with nothing floored.
    p.type("Rate", "0");
    // 1,120 × 360 months = 403,200.
    QCOMPARE(p.text("MaxHomeLoan"), QString("$403,200.00"));
}

// Debts above 36% of 5,000 reset the window: inputs and results are emptied, the ratios go back to
// 28 and 36, and the focus returns to the first field.
void ComputationTest::debtsAboveTheBackRatioClearTheWindow() {
    Prequalifier p;
    p.typeMainExample();
    QVERIFY(p.platform.messages.shown.empty());
    p.tabTo("AutomobilePayment");
    p.keys("2000");
    for (const char* name : {"GrossSalary", "AutomobilePayment", "CreditCardPayment", "Years", "Rate",
                                "DownPayment"})
        QVERIFY2(p.text(name).isEmpty(), qPrintable(name));
    for (const QString& name : kResults) QVERIFY2(p.text(name).isEmpty(), qPrintable(name));
    QCOMPARE(p.text("cmb1"), QString("28"));
    QCOMPARE(p.text("cmb2"), QString("36"));
    QVERIFY(!p.shown("DownPayEx"));
    QCOMPARE(p.focusedName(), QString("GrossSalary"));
    QVERIFY(p.platform.messages.shown.empty());  // without a message
}

void ComputationTest::rateBeforeAnyIncomeComputesNothing() {
    Prequalifier p;
    // Straight into the fields with the mouse: tabbing past the empty incomes would write $0.00.
    QTest::mouseClick(p.field("Rate"), Qt::LeftButton);
    p.enter("6");
    // Enter in Rate moves on to the next field, DownPayment.
    QCOMPARE(p.focusedName(), QString("DownPayment"));
    QTest::mouseClick(p.field("Years"), Qt::LeftButton);
    p.keys("30");
    // Leaving the empty gross salary made it $0.00, which computed the monthly figures once.
    QCOMPARE(p.text("GrossSalary"), QString("$0.00"));
    QCOMPARE(p.text("TotalIncome"), QString("$0.00"));
    // With zero income no loan, minimum or house cost is shown.
    for (const char* name : {"MaxHomeLoan", "MDP", "AffordHouseCost"}) QVERIFY2(p.text(name).isEmpty(), name);
    QVERIFY(!p.shown("DownPayEx"));
    // The income then computes everything at once.
    p.type("GrossSalary", "5000");
    QCOMPARE(p.text("MaxHomeLoan"), QString("$186,806.00"));
}

void ComputationTest::aDollarSignStartingAnAmountKeepsTheFocus() {
    Prequalifier p;
    p.type("GrossSalary", "5000");
    p.tabTo("OtherSalary");
    p.keys("$");
    // The lone "$" is no amount yet: a beep, the totals wait.
    QCOMPARE(p.platform.messages.shown.size(), size_t(1));
    QCOMPARE(p.platform.messages.shown.front().kind, QString("beep"));
    QCOMPARE(p.text("TotalIncome"), QString());
    QCOMPARE(p.focusedName(), QString("OtherSalary"));
    p.keys("500");
    // The $ stays at the front while typing, and the money form is written only when the field is
    // left.
    QCOMPARE(p.text("OtherSalary"), QString("$500"));
    QCOMPARE(p.text("GrossSalary"), QString("$5,000.00"));
    QCOMPARE(p.text("TotalIncome"), QString("$5,500.00"));
}

void ComputationTest::leavingAmountFieldsWritesMoney() {
    Prequalifier p;
    p.type("GrossSalary", "4,250.5");
    QCOMPARE(p.text("GrossSalary"), QString("$4,250.50"));
    p.tabTo("OtherSalary");
    p.enter("$");
    QCOMPARE(p.text("OtherSalary"), QString("$0.00"));
    QCOMPARE(p.text("TotalIncome"), QString("$4,250.50"));  // the rewrite computed again
    // Leaving an amount field empty writes $0.00.
    p.type("AutomobilePayment", "");
    QCOMPARE(p.text("AutomobilePayment"), QString("$0.00"));
    // Years, rate and the ratios are no amounts.
    p.type("Years", "15");
    QCOMPARE(p.text("Years"), QString("15"));
}

// kept is what the field holds after the paste. Exponents are pasted whole, letters after digits
// are dropped, and an empty kept means the field ends up empty.
void ComputationTest::pastedTextsLeaveOnlyMoneyInTheResults_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("huge income") << "GrossSalary" << "1e308" << "1e308";
    QTest::newRow("income past the money range") << "GrossSalary" << "99999999999999999" << "99999999999999999";
    QTest::newRow("negative income clears") << "GrossSalary" << "-5000" << "";
    QTest::newRow("letters") << "OtherSalary" << "12abc" << "12";
    QTest::newRow("tiny rate") << "Rate" << "1e-45" << "1e-45";
    QTest::newRow("zero years") << "Years" << "0" << "0";
    QTest::newRow("fractional years") << "Years" << "0.5" << "0.5";
    QTest::newRow("years as an exponent") << "Years" << "3e1" << "3e1";
    QTest::newRow("huge down payment") << "DownPayment" << "1e300" << "1e300";
    QTest::newRow("huge debts clear") << "CreditCardPayment" << "9e14" << "";
}

void ComputationTest::pastedTextsLeaveOnlyMoneyInTheResults() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    Prequalifier p;
    p.typeMainExample();
    p.tabTo(field);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(p.focused(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(p.text(field), kept);
    // Checked twice: while the pasted text is still in the field, and again after Tab leaves the
    // field and it is rewritten.
    verifyMoneyResults(p, pasted);
    p.tab();
    verifyMoneyResults(p, pasted + " left");
    QVERIFY(!p.text("DownPayEx").contains("nan", Qt::CaseInsensitive));
}

// Runs 600 seeded random steps. One roll in 12 presses Tab, one presses Backspace, and the other
// ten type a key from a set that mixes digits with separators, signs, e and a letter. The fixed
// seed repeats the same sequence on every run, so a failure can be reproduced.
void ComputationTest::randomTypingLeavesOnlyMoneyInTheResults() {
    Prequalifier p;
    QRandomGenerator random(20040601);
    const QString keys = "0123456789.,$-e+ a";
    for (int i = 0; i < 600; ++i) {
        const int roll = random.bounded(12);
        if (roll == 0)
            p.tab();
        else if (roll == 1)
            QTest::keyClick(p.focused(), Qt::Key_Backspace);
        else
            QTest::keyClick(p.focused(), keys.at(random.bounded(keys.size())).toLatin1());
        verifyMoneyResults(p, QString("keystroke %1").arg(i));
    }
}

VH_QT_TEST(ComputationTest)
#include "computation_test.moc"
