/*
 * Drives the loan calculator window through CalculatorsHarness, which fills fields, clicks
 * buttons, chooses options and reads widget text, focus, fonts and geometry. Each test slot builds
 * its own harness, so nothing carries over between tests. In the traditional loan the calculator
 * solves for whichever one of amount P, rate R, term Y and payment M is left empty. Other slots
 * cover the biweekly, reverse mortgage and interest modes chosen by radio buttons, keystroke
 * filtering, and extreme pasted input. Beeps and message boxes are read from the list recorded by
 * the harness platform.
 */
#include <QClipboard>
#include <QGroupBox>
#include <QtTest>

#include "core/tools/calculators/traditional_loan.h"
#include "gui/base/layout_units.h"
#include "tests/gui/support/calculators_harness.h"
#include "tests/gui/support/qt_test_registry.h"

using vh::test::CalculatorsHarness;
using vh::ui::twips;

// QtTest runs the private slots in declaration order, and a slot with a _data twin runs once for
// each row that twin adds.
class LoanCalculatorTest : public QObject {
    Q_OBJECT
private slots:
    void paymentThenTheRateSearchedBack();
    void termResultTakesTwoLinesAndIsThenNoNumber();
    void unpayableLoanEnlargesTheTerm();
    void allFourFilledBeepsAndChangesNothing();
    void reverseMortgageAmount();
    void monthsOptionCountsPayments();
    void interestPerDayFollowsTheTyping();
    void modeSwitchClearsAndRecaptions_data();
    void modeSwitchClearsAndRecaptions();
    void enterMovesOnAndCalculates();
    void refusedKeystrokesAreTakenBack_data();
    void refusedKeystrokesAreTakenBack();
    void moneyFieldsNeverShowNonNumbers_data();
    void moneyFieldsNeverShowNonNumbers();
};

void LoanCalculatorTest::paymentThenTheRateSearchedBack() {
    CalculatorsHarness c;
    QCOMPARE(c.focusName(), QString("P"));
    c.calculate("100000", "7", "30", "");
    QCOMPARE(c.text("M"), QString("$665.30"));
    QCOMPARE(c.text("P"), QString("$100,000.00"));  // rewritten when it was left

    c.erase("R");
    c.click("cmdCal");
    QCOMPARE(c.text("R"), QString("7.000"));
    // No busy cursor may be left on the override stack once the rate search ends.
    QVERIFY(!QApplication::overrideCursor());
    // The search hands the focus on from the button, as a Tab would.
    QCOMPARE(c.focusName(), QString("OptionYear"));
    QVERIFY(c.platform.messages.shown.empty());
}

// Solving for the term gives a two-line caption rather than a number. It also renames the frame,
// unchecks both unit options and draws the field in a smaller font.
void LoanCalculatorTest::termResultTakesTwoLinesAndIsThenNoNumber() {
    CalculatorsHarness c;
    c.calculate("100000", "7", "", "665.30");
    QCOMPARE(c.text("Y"), QString("30.00 Years or\r\n361 Months"));
    QCOMPARE(c.find<QGroupBox>("Frame1")->title(), QString("Time In Loan"));
    QVERIFY(!c.find<QRadioButton>("OptionYear")->isChecked());
    QVERIFY(!c.find<QRadioButton>("OptionMonth")->isChecked());
    QCOMPARE(c.field("Y")->font().pixelSize(), 11);  // 8 points

    // The two-line text is no number: with the payment unknown nothing is computed.
    c.erase("M");
    c.click("cmdCal");
    QCOMPARE(c.text("M"), QString());
    QCOMPARE(c.text("Y"), QString("30.00 Years or\r\n361 Months"));
    // A new term is read in the unit of OptionMonth while neither option is selected: months.
    c.type("Y", "30");
    QCOMPARE(c.text("Y"), QString("30"));
    c.click("cmdCal");
    // The expectation comes from the core levelPaymentText rather than a written-out figure, so
    // the test follows that function's rounding.
    QCOMPARE(c.text("M"), QString::fromStdString(*vh::levelPaymentText(100000, 7, 30, 12)));
    QVERIFY(c.platform.messages.shown.empty());
}

// A payment of 1,000 on 100,000 at 12% is no more than the first month's interest of 1,000.00, so
// no term pays the loan off. The term field shows the minimum payment instead and is enlarged to
// fit it.
void LoanCalculatorTest::unpayableLoanEnlargesTheTerm() {
    CalculatorsHarness c;
    c.calculate("100000", "12", "", "1,000");
    QCOMPARE(c.text("Y"), QString("Your Minimum Monthly Payment Is $1,000.00"));
    QCOMPARE(c.find<QGroupBox>("Frame1")->title(), QString("Unpayable Loan !!!"));
    QLineEdit* y = c.field("Y");
    QCOMPARE(y->y(), twips(2350));
    QCOMPARE(y->height(), twips(700));
    // Enlarged, it still keeps clear of the rate and the term options.
    QVERIFY(!y->geometry().intersects(c.field("R")->geometry()));
    QVERIFY(!y->geometry().intersects(c.find<QGroupBox>("Frame1")->geometry()));
    // Clear empties it but keeps its size and font.
    c.click("cmdCalculatorClear");
    QCOMPARE(c.text("Y"), QString());
    QCOMPARE(y->height(), twips(700));
    // Clear also restores the frame caption, the year option and the focus on P.
    QCOMPARE(c.find<QGroupBox>("Frame1")->title(), QString("Years in Loan"));
    QVERIFY(c.find<QRadioButton>("OptionYear")->isChecked());
    QCOMPARE(c.focusName(), QString("P"));
}

// With none of the four fields empty there is nothing to solve. The harness records a beep
// followed by a message box, and every field keeps its typed text, with P already rewritten as
// money when it was left.
void LoanCalculatorTest::allFourFilledBeepsAndChangesNothing() {
    CalculatorsHarness c;
    c.calculate("100000", "7", "30", "665.30");
    const auto& shown = c.platform.messages.shown;
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0].kind, QString("beep"));
    QCOMPARE(shown[1].kind, QString("message"));
    QCOMPARE(shown[1].text, QString("You must leave one unknown number !"));
    QCOMPARE(shown[1].title, QString("Vardenholt 2004"));
    QCOMPARE(c.text("P"), QString("$100,000.00"));
    QCOMPARE(c.text("R"), QString("7"));
    QCOMPARE(c.text("Y"), QString("30"));
    QCOMPARE(c.text("M"), QString("$665.30"));
    QVERIFY(c.find<QRadioButton>("OptionYear")->isChecked());
}

// In reverse mortgage mode P is the equity. 500 a month for 120 months at 0.5% a month accumulates
// to about 81,939.70, shown as $81,940.00, and solving back from that equity gives the advance of
// $500.00.
void LoanCalculatorTest::reverseMortgageAmount() {
    CalculatorsHarness c;
    c.choose("optRM");
    QCOMPARE(c.text("Label1"), QString("Amount of Equity ($)"));
    c.calculate("", "6", "10", "500");
    QCOMPARE(c.text("P"), QString("$81,940.00"));
    // The advance back from the equity: a whole number of dollars.
    c.erase("M");
    c.click("cmdCal");
    QCOMPARE(c.text("M"), QString("$500.00"));
}

// With OptionMonth chosen, Y counts payments: 180 months at 7% give a level payment of 898.83 on
// 100,000.
void LoanCalculatorTest::monthsOptionCountsPayments() {
    CalculatorsHarness c;
    c.choose("OptionMonth");
    QCOMPARE(c.find<QGroupBox>("Frame1")->title(), QString("Months in Loan"));
    c.calculate("100000", "7", "180", "");
    QCOMPARE(c.text("M"), QString("$898.83"));
    c.choose("OptionYear");
    QCOMPARE(c.find<QGroupBox>("Frame1")->title(), QString("Years in Loan"));
}

// Interest mode recomputes on every keystroke. 100,000 at 7.3% is 7,300 a year, or 20.00 a day
// over 365 days. January 1 to January 31 is 30 days, giving 600.00, and January 1 to February 10
// is 40 days, giving 800.00. From March 1 back to February 10 of the leap year 2004 is minus 20
// days, giving minus 400.00, shown in parentheses.
void LoanCalculatorTest::interestPerDayFollowsTheTyping() {
    CalculatorsHarness c;
    c.choose("optInterest");
    c.type("P", "100000");
    // No per-day figure appears until both the amount and the rate are present.
    QCOMPARE(c.text("lblInterestPerDay"), QString());
    c.type("R", "7.3");
    QCOMPARE(c.text("lblInterestPerDay"), QString("$20.00"));
    c.type("txtDate1", "01/01/2004");
    QCOMPARE(c.text("lblInterestTotal"), QString());
    c.type("txtDate2", "01/31/2004");
    QCOMPARE(c.text("lblInterestTotal"), QString("$600.00"));
    // Half a date keeps the last total; the key that completes it shows the new one.
    c.type("txtDate2", "02/1");
    QCOMPARE(c.text("lblInterestTotal"), QString("$600.00"));
    // keyClicks appends to the text already there, so 02/1 becomes 02/10/2004.
    QTest::keyClicks(c.field("txtDate2"), "0/2004");
    QCOMPARE(c.text("lblInterestTotal"), QString("$800.00"));
    // The settlement after the start: a negative total.
    c.type("txtDate1", "03/01/2004");
    QCOMPARE(c.text("lblInterestTotal"), QString("($400.00)"));
    // A new rate changes both results at once.
    c.type("R", "14.6");
    // At twice the rate the day amount doubles to 40.00, and the same minus 20 days give minus
    // 800.00.
    QCOMPARE(c.text("lblInterestPerDay"), QString("$40.00"));
    QCOMPARE(c.text("lblInterestTotal"), QString("($800.00)"));
    // Dates are shown in full when left; a text that is no date stays.
    c.type("txtDate1", "3/1/04");
    c.type("txtDate2", "hello");
    // Focusing P makes txtDate2 lose focus, which runs its leave handling.
    c.field("P")->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.text("txtDate1"), QString("03/01/2004"));
    QCOMPARE(c.text("txtDate2"), QString("hello"));
    QCOMPARE(c.text("lblInterestTotal"), QString("($800.00)"));
}

// Each row gives a mode's expected captions, the rate row's top in twips and the heading's pixel
// size. An empty label4 marks the interest mode, where the payment, term and calculate controls
// are hidden and the date controls are shown.
void LoanCalculatorTest::modeSwitchClearsAndRecaptions_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label4");  // empty: hidden
    QTest::addColumn<QString>("optionMonth");
    QTest::addColumn<int>("rateTop");
    QTest::addColumn<int>("headingPixels");
    QTest::newRow("biweekly") << "optBiweekly" << "Amount of Loan ($)" << "Biweeky Payment ($)" << "Biweeks" << 2160
                              << 13;
    QTest::newRow("reverse") << "optRM" << "Amount of Equity ($)" << "Monthly Advance ($)" << "Months" << 2160 << 13;
    QTest::newRow("interest") << "optInterest" << "Amount of Loan ($)" << "" << "" << 2040 << 11;
}

void LoanCalculatorTest::modeSwitchClearsAndRecaptions() {
    QFETCH(QString, option);
    QFETCH(QString, label1);
    QFETCH(QString, label4);
    QFETCH(QString, optionMonth);
    QFETCH(int, rateTop);
    QFETCH(int, headingPixels);
    CalculatorsHarness c;
    // A computed result and the month option are set first, so the test shows that switching modes
    // clears both.
    c.calculate("100000", "7", "30", "");
    c.choose("OptionMonth");
    c.choose(option);
    for (const char* f : {"P", "R", "Y", "M"}) QCOMPARE(c.text(f), QString());
    QCOMPARE(c.focusName(), QString("P"));
    QVERIFY(c.find<QRadioButton>("OptionYear")->isChecked());
    QCOMPARE(c.find<QGroupBox>("Frame1")->title(), QString("Years in Loan"));
    QCOMPARE(c.text("Label1"), label1);
    const bool interest = label4.isEmpty();
    QCOMPARE(c.find<QLabel>("Label4")->isVisible(), !interest);
    QCOMPARE(c.field("M")->isVisible(), !interest);
    QCOMPARE(c.field("Y")->isVisible(), !interest);
    QCOMPARE(c.find<QWidget>("Frame1")->isVisible(), !interest);
    QCOMPARE(c.find<QWidget>("cmdCal")->isVisible(), !interest);
    QCOMPARE(c.field("txtDate1")->isVisible(), interest);
    QCOMPARE(c.find<QLabel>("lblInterestTotal")->isVisible(), interest);
    // Captions of hidden controls are not compared in interest mode.
    if (!interest) {
        QCOMPARE(c.text("Label4"), label4);
        QCOMPARE(c.text("OptionMonth"), optionMonth);
    }
    QCOMPARE(c.field("R")->y(), twips(rateTop));
    QCOMPARE(c.find<QLabel>("Label2")->y(), twips(rateTop));
    QCOMPARE(c.find<QLabel>("Label5")->font().pixelSize(), headingPixels);
    // Back to the traditional loan: the first captions again.
    c.choose("optTM");
    QCOMPARE(c.text("Label4"), QString("Monthly Payment ($)"));
    QCOMPARE(c.text("OptionMonth"), QString("Months"));
    QVERIFY(c.field("M")->isVisible());
    QCOMPARE(c.field("R")->y(), twips(2160));
}

// Return moves the focus through P, R, Y, M and cmdCal in turn, and Return on the button
// calculates just as a click does.
void LoanCalculatorTest::enterMovesOnAndCalculates() {
    CalculatorsHarness c;
    QWidget* p = c.field("P");
    QTest::keyClicks(p, "100000");
    QTest::keyClick(p, Qt::Key_Return);
    QCOMPARE(c.focusName(), QString("R"));
    // After each Return the keys go to whichever widget now has focus, so a wrong focus move shows
    // up as text in the wrong field.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(c.focusName(), QString("Y"));
    QTest::keyClicks(QApplication::focusWidget(), "30");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(c.focusName(), QString("M"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(c.focusName(), QString("cmdCal"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(c.text("M"), QString("$665.30"));
}

// Each row types its text one key at a time, and shown is what must remain once refused keys are
// dropped. A lone $ stays in a money field but not in the rate.
void LoanCalculatorTest::refusedKeystrokesAreTakenBack_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter in the amount") << "P" << "12a" << "12";
    QTest::newRow("lone dollar in the amount") << "P" << "$" << "$";
    QTest::newRow("dollar amount") << "M" << "$12x00" << "$1200";
    // A separator is a number only between digits: typed after one, it is taken back.
    QTest::newRow("thousands separator") << "P" << "100,000" << "100000";
    QTest::newRow("lone dollar in the rate") << "R" << "$" << "";
    QTest::newRow("second point in the rate") << "R" << "7.2.5" << "7.25";
    QTest::newRow("minus after digits in the term") << "Y" << "3-0" << "30";
}

void LoanCalculatorTest::refusedKeystrokesAreTakenBack() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    CalculatorsHarness c;
    c.type(field, typed);
    QCOMPARE(c.text(field), shown);
    // The cursor must end right after the kept text, so a refused key leaves no gap and does not
    // move the caret.
    QCOMPARE(c.field(field)->cursorPosition(), static_cast<int>(shown.size()));
}

// Rows paste extremes into a mode's fields, such as huge values, zero terms and zero rates, that
// could turn a money result into NaN, infinity or exponent notation.
void LoanCalculatorTest::moneyFieldsNeverShowNonNumbers_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("R");
    QTest::addColumn<QString>("Y");
    QTest::addColumn<QString>("M");
    QTest::newRow("huge amount") << "optTM" << "1e300" << "7" << "30" << "";
    QTest::newRow("huge rate") << "optTM" << "100000" << "1e300" << "30" << "";
    QTest::newRow("zero term") << "optTM" << "100000" << "7" << "0" << "";
    QTest::newRow("zero rate and term") << "optTM" << "100000" << "0" << "0" << "";
    QTest::newRow("huge term") << "optBiweekly" << "" << "7" << "1e300" << "500";
    QTest::newRow("zero rate amount from a huge payment") << "optTM" << "" << "0" << "30" << "1e300";
    QTest::newRow("reverse huge rate") << "optRM" << "100000" << "1e300" << "10" << "";
    QTest::newRow("reverse zero term") << "optRM" << "" << "6" << "0" << "500";
    QTest::newRow("interest huge amount") << "optInterest" << "1e300" << "1e300" << "" << "";
}

void LoanCalculatorTest::moneyFieldsNeverShowNonNumbers() {
    QFETCH(QString, mode);
    QFETCH(QString, P);
    QFETCH(QString, R);
    QFETCH(QString, Y);
    QFETCH(QString, M);
    CalculatorsHarness c;
    c.choose(mode);
    // Pasted: typed one key at a time, an exponent would be taken back.
    const QList<QPair<QString, QString>> pasted = {{"P", P}, {"R", R}, {"Y", Y}, {"M", M}};
    for (const auto& [name, value] : pasted) {
        // Empty entries stay unknown, and fields hidden in the chosen mode are skipped.
        if (value.isEmpty() || !c.field(name)->isVisible()) continue;
        QApplication::clipboard()->setText(value);
        c.field(name)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.field(name), Qt::Key_V, Qt::ControlModifier);
        // A paste takes the exponent text as it is.
        QCOMPARE(c.text(name), value);
    }
    // Interest mode has no calculate button, because its results update while typing.
    if (c.find<QWidget>("cmdCal")->isVisible()) c.click("cmdCal");
    c.field("txtDate1")->setFocus();  // leave the last field
    // An empty result passes. Refusing any letter e rules out exponent notation, and the nan and
    // inf checks catch the other non-numbers.
    for (const char* money : {"P", "M", "lblInterestPerDay", "lblInterestTotal"}) {
        const QString t = c.text(money);
        QVERIFY2(!t.contains("nan", Qt::CaseInsensitive) && !t.contains("inf", Qt::CaseInsensitive) &&
                     !t.contains('e', Qt::CaseInsensitive),
                 qPrintable(QString(money) + " shows " + t));
    }
}

VH_QT_TEST(LoanCalculatorTest)
#include "loan_calculator_test.moc"
