/*
 * Table-driven checks of calculateLoan, which takes four entry texts, fills in whichever one is
 * empty, and reports a Frame1 caption, a term layout, busy and focus flags, and an optional
 * message with a beep. Each check starts from clearedFields for one mode, so no state carries over
 * between cases. Other checks cover the interest-per-day mode, the reverse-mortgage rate search at
 * its limit, and the captions and layout values that modeView gives for each mode.
 */
#include "core/tools/calculators/loan_calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tools/calculators/calculator_view.h"
#include "core/tools/calculators/rate_search.h"

namespace vh {
namespace {

// One calculateLoan scenario: a mode, a term option and four input texts, plus the texts and
// Frame1 caption expected afterwards.
struct CalcCase {
    const char* name;
    CalcMode mode;
    TermOption option;
    // Copied as they are into the same-named fields of LoanCalcFields; an empty text marks the
    // value to be computed.
    const char* P;
    const char* R;
    const char* Y;
    const char* M;
    // Expected texts afterwards.
    const char* newP;
    const char* newR;
    const char* newY;
    const char* newM;
    // Caption "Years in Loan" when the term was an input, "Time In Loan" after a term is computed,
    // and "Unpayable Loan !!!" when the payment cannot clear the loan.
    const char* frame1;
};

// Short aliases keep each table row on one or two lines.
constexpr auto T = CalcMode::Traditional;
constexpr auto B = CalcMode::Biweekly;
constexpr auto RM = CalcMode::ReverseMortgage;
constexpr auto Years = TermOption::Years;
constexpr auto Months = TermOption::Months;

const CalcCase kCases[] = {
    // Traditional: the payment rounded to tenths of a cent first, then to cents.
    {"payment", T, Years, "100000", "7", "30", "", "100000", "7", "30", "$665.30", "Years in Loan"},
    {"payment from money texts", T, Years, "$100,000.00", "7", "30", "", "$100,000.00", "7", "30", "$665.30",
     "Years in Loan"},
    {"months option counts payments", T, Months, "100000", "7", "180", "", "100000", "7", "180", "$898.83",
     "Years in Loan"},
    {"7.5 years is 90 payments", T, Years, "", "0", "7.5", "100", "$9,000.00", "0", "7.5", "100", "Years in Loan"},
    {"7.51 years is 91 payments", T, Years, "", "0", "7.51", "100", "$9,100.00", "0", "7.51", "100",
     "Years in Loan"},
    {"amount", T, Years, "", "7", "30", "665.30", "$99,999.62", "7", "30", "665.30", "Years in Loan"},
    {"rate search back to 7.000", T, Years, "100000", "", "30", "$665.30", "100000", "7.000", "30", "$665.30",
     "Years in Loan"},
    {"rate search one grid step high", T, Years, "200000", "", "30", "1199.10", "200000", "6.001", "30",
     "1199.10", "Years in Loan"},
    {"term needs a 361st payment", T, Years, "100000", "7", "", "665.30", "100000", "7",
     "30.00 Years or\r\n361 Months", "665.30", "Time In Loan"},
    {"unpayable loan", T, Years, "100000", "12", "", "1000", "100000", "12",
     "Your Minimum Monthly Payment Is $1,000.00", "1000", "Unpayable Loan !!!"},
    {"no payment at all is unpayable", T, Years, "100000", "12", "", "0", "100000", "12",
     "Your Minimum Monthly Payment Is $1,000.00", "0", "Unpayable Loan !!!"},
    {"zero rate payment", T, Years, "12000", "0", "10", "", "12000", "0", "10", "$100.00", "Years in Loan"},
    {"zero rate amount", T, Years, "", "0", "10", "100", "$12,000.00", "0", "10", "100", "Years in Loan"},
    {"zero rate term rounds up", T, Years, "12050", "0", "", "100", "12050", "0", "10.08 Years or\r\n121 Months",
     "100", "Time In Loan"},
    // Biweekly: 26 payments a year at R / 2600.
    {"biweekly payment", B, Years, "100000", "7", "30", "", "100000", "7", "30", "$306.92", "Years in Loan"},
    {"biweekly term", B, Years, "100000", "7", "", "306.92", "100000", "7", "30.00 Years or\r\n781 Biweeks",
     "306.92", "Time In Loan"},
    // Reverse mortgage.
    {"reverse equity rounded up", RM, Years, "", "6", "10", "500", "$81,940.00", "6", "10", "500",
     "Years in Loan"},
    {"reverse advance in whole dollars", RM, Years, "81940", "6", "10", "", "81940", "6", "10", "$500.00",
     "Years in Loan"},
    {"reverse term", RM, Years, "81940", "6", "", "500", "81940", "6", "10.00 Years or\r\n120 Months", "500",
     "Time In Loan"},
    {"reverse rate within a dollar", RM, Years, "81940", "", "10", "500", "81940", "5.964", "10", "500",
     "Years in Loan"},
    {"reverse zero rate advance", RM, Years, "12000", "0", "10", "", "12000", "0", "10", "$100.00",
     "Years in Loan"},
    {"reverse term needs equity above one advance", RM, Years, "500", "6", "", "500", "500", "6", "", "500",
     "Years in Loan"},
    // Nothing to do, or steps that cannot read their inputs.
    {"two empty fields", T, Years, "100000", "", "", "665.30", "100000", "", "", "665.30", "Years in Loan"},
    {"term result does not read as a term", T, Years, "100000", "7", "30.00 Years or\r\n361 Months", "",
     "100000", "7", "30.00 Years or\r\n361 Months", "", "Years in Loan"},
    {"rate search needs payments above the amount", T, Years, "100000", "", "30", "200", "100000", "", "30",
     "200", "Years in Loan"},
    {"zero term", T, Years, "100000", "7", "0", "", "100000", "7", "0", "", "Years in Loan"},
    // Past 1000 % no rate fits: the field stays empty although the last trial lies within $100.
    {"reverse search runs out of rates", RM, Months, "10000000", "", "12", "5700", "10000000", "", "12", "5700",
     "Years in Loan"},
};

// Every row must compute silently: no message and no beep, even when nothing changes.
TEST(LoanCalculator, ComputesTheOneUnknown) {
    for (const CalcCase& c : kCases) {
        // clearedFields sets up the mode's starting state, and termOption is then overridden from
        // the row.
        LoanCalcFields in = clearedFields(c.mode);
        in.termOption = c.option;
        in.P = c.P;
        in.R = c.R;
        in.Y = c.Y;
        in.M = c.M;
        const LoanCalcOutcome out = calculateLoan(in);
        EXPECT_EQ(out.fields.P, c.newP) << c.name;
        EXPECT_EQ(out.fields.R, c.newR) << c.name;
        EXPECT_EQ(out.fields.Y, c.newY) << c.name;
        EXPECT_EQ(out.fields.M, c.newM) << c.name;
        EXPECT_EQ(out.fields.Frame1, c.frame1) << c.name;
        EXPECT_FALSE(out.message.has_value()) << c.name;
        EXPECT_FALSE(out.beep) << c.name;
        // A computed term shows up as a changed Y text. In that case termOption must come back as
        // None; otherwise it must be the row's option.
        const bool termComputed = out.fields.Y != in.Y;
        EXPECT_EQ(out.fields.termOption, termComputed ? TermOption::None : c.option) << c.name;
    }
}

// At 12 % one month's interest on 100000 is exactly $1,000.00, so a payment of 1000 never reduces
// the balance and yields the Unpayable layout. A payment of 665.30 at 7 % yields a term and the
// Result layout.
TEST(LoanCalculator, TermResultsChangeTheLayoutOfY) {
    LoanCalcFields in = clearedFields(T);
    in.P = "100000";
    in.R = "7";
    in.M = "665.30";
    EXPECT_EQ(calculateLoan(in).termLayout, TermLayout::Result);
    in.R = "12";
    in.M = "1000";
    EXPECT_EQ(calculateLoan(in).termLayout, TermLayout::Unpayable);
    // With the term given and the payment empty, the payment is computed and Y keeps its layout.
    in.Y = "30";
    in.M = "";
    EXPECT_EQ(calculateLoan(in).termLayout, TermLayout::Unchanged);
}

// Runs the same four filled texts through every loan mode. Each must refuse with a beep and the
// message, and leave every text as it was.
TEST(LoanCalculator, AllFourFilledBeepsAndChangesNothing) {
    for (CalcMode mode : {T, B, RM}) {
        LoanCalcFields in = clearedFields(mode);
        in.P = "100000";
        in.R = "7";
        in.Y = "30";
        in.M = "665.30";
        const LoanCalcOutcome out = calculateLoan(in);
        EXPECT_TRUE(out.beep);
        EXPECT_EQ(out.message, std::string("You must leave one unknown number !"));
        EXPECT_EQ(out.fields.P, in.P);
        EXPECT_EQ(out.fields.R, in.R);
        EXPECT_EQ(out.fields.Y, in.Y);
        EXPECT_EQ(out.fields.M, in.M);
        // Expects Years although the test never sets the option; the value comes from
        // clearedFields or is left there by calculateLoan.
        EXPECT_EQ(out.fields.termOption, TermOption::Years);
    }
}

TEST(LoanCalculator, RateSearchesShowTheHourglassAndMoveOn) {
    LoanCalcFields in = clearedFields(T);
    in.P = "100000";
    in.Y = "30";
    in.M = "665.30";
    LoanCalcOutcome out = calculateLoan(in);
    // A rate search reports busy (the hourglass) and asks for the focus to move to the next
    // control.
    EXPECT_TRUE(out.busy);
    EXPECT_TRUE(out.focusNext);
    in.M = "200";  // below the amount over 360 payments: no search at all
    out = calculateLoan(in);
    EXPECT_FALSE(out.busy);
    EXPECT_FALSE(out.focusNext);
}

// Case for the interest-per-day mode. The settlement and start texts go into txtDate1 and
// txtDate2. An expected "old rate" or "old total" means the label must be left as it was.
struct PerDayCase {
    const char* P;
    const char* R;
    const char* settlement;
    const char* start;
    const char* perDay;
    const char* total;
};

TEST(LoanCalculator, InterestPerDay) {
    // 100000 at 7.3 % is 7300 a year, or $20.00 over 365 days, so 30 days give $600.00. Swapped
    // dates give ($600.00), and two-digit years read the same way. From 01/01/1905 to 01/01/2004
    // there are 36,159 days × $20.00 = $723,180.00, while a 1904 settlement leaves the total
    // alone.
    const PerDayCase cases[] = {
        {"100000", "7.3", "01/01/2004", "01/31/2004", "$20.00", "$600.00"},
        {"$100,000.00", "7.3", "01/31/2004", "01/01/2004", "$20.00", "($600.00)"},
        {"100000", "7.3", "1/1/04", "1/31/04", "$20.00", "$600.00"},
        // Per day rounded to cents before it is multiplied: 27.397... x 31.
        {"100000", "10", "12/01/2004", "01/01/2005", "$27.40", "$849.40"},
        {"100000", "7.3", "01/01/2004", "", "$20.00", "old total"},
        {"100000", "7.3", "01/01/1904", "01/01/2004", "$20.00", "old total"},
        {"100000", "7.3", "01/01/1905", "01/01/2004", "$20.00", "$723,180.00"},
        {"100000", "", "01/01/2004", "01/31/2004", "old rate", "old total"},
        {"0", "7.3", "01/01/2004", "01/31/2004", "old rate", "old total"},
        {"$", "7.3", "01/01/2004", "01/31/2004", "old rate", "old total"},
    };
    for (const PerDayCase& c : cases) {
        LoanCalcFields in = clearedFields(CalcMode::InterestPerDay);
        in.P = c.P;
        in.R = c.R;
        in.txtDate1 = c.settlement;
        in.txtDate2 = c.start;
        // Sentinel texts let the cases detect labels that the calculation did not touch.
        in.lblInterestPerDay = "old rate";
        in.lblInterestTotal = "old total";
        const LoanCalcOutcome out = calculateLoan(in);
        EXPECT_EQ(out.fields.lblInterestPerDay, c.perDay) << c.P << " " << c.R << " " << c.settlement;
        EXPECT_EQ(out.fields.lblInterestTotal, c.total) << c.P << " " << c.R << " " << c.settlement;
        // Unreadable amounts, rates and dates never produce a message in this mode.
        EXPECT_FALSE(out.message.has_value());
    }
}

TEST(LoanCalculator, WorstCaseReverseSearchRunsToTheLimitAndFindsNothing) {
    // Near 5 % one step of 0.001 moves the advance by about $3.75, so it jumps over the target
    // at 5.0005 % and falls on to 1000 %.
    const RateSearchResult r = searchReverseMortgageRate(10000000, 814406.28, 12);
    // ran is true because the search started, even though it ended without a rate.
    EXPECT_TRUE(r.ran);
    EXPECT_FALSE(r.rate.has_value());
    EXPECT_EQ(r.steps, 999370);
}

// With the month option, Frame1 names the mode's period: months for the traditional and
// reverse-mortgage modes, biweeks for biweekly. A false flag gives the years caption. The
// interest-per-day mode hides the term controls and the Calculate button, and the values rateTop
// and label5FontSize are pinned as given.
TEST(CalculatorView, CaptionsOfTheTermFrame) {
    EXPECT_EQ(frame1CaptionForOptionYear(true), "Years in Loan");
    EXPECT_EQ(frame1CaptionForOptionMonth(T, true), "Months in Loan");
    EXPECT_EQ(frame1CaptionForOptionMonth(B, true), "Biweeks in Loan");
    EXPECT_EQ(frame1CaptionForOptionMonth(RM, true), "Months in Loan");
    EXPECT_EQ(frame1CaptionForOptionMonth(B, false), "Years in Loan");
    EXPECT_EQ(modeView(B).Label4, std::string("Biweeky Payment ($)"));
    EXPECT_EQ(modeView(B).OptionMonth, std::string("Biweeks"));
    EXPECT_EQ(modeView(RM).Label1, "Amount of Equity ($)");
    const CalculatorModeView interest = modeView(CalcMode::InterestPerDay);
    EXPECT_FALSE(interest.termControlsVisible);
    EXPECT_TRUE(interest.interestControlsVisible);
    EXPECT_FALSE(interest.calculateVisible);
    EXPECT_EQ(interest.rateTop, 2040);
    EXPECT_EQ(interest.label5FontSize, 8);
}

}  // namespace
}  // namespace vh
