/*
 * Exercises generateLoan, which turns typed loan inputs and a given today into a loan file image
 * plus counts for the year buttons, or a stop reason when the input cannot make a loan. The tests
 * read each image back through parseLoanFile and check rows, summary and header against amounts
 * worked by hand, for fixed, biweekly, adjustable and reverse loans and for terms in years, months
 * or biweeks. loan() fills the inputs with defaults and generated() runs both steps, reporting the
 * stop or parse error when either fails.
 */
#include "core/engine/generation.h"

#include <gtest/gtest.h>

#include "core/common/money_text.h"
#include "core/formats/loan_file.h"

namespace vh {
namespace {

// A fixed today keeps the fallback start date in the start-text test predictable.
const DateValue kToday = *serialFromCivil({2006, 6, 20});

// Defaults to a fixed-rate loan with its term in years, starting 01/15/2004.
LoanInputs loan(const char* amount, const char* rate, const char* term, LoanType type = LoanType::FixedRate,
                TermUnit unit = TermUnit::Years, const char* start = "01/15/2004") {
    LoanInputs in;
    in.amountText = amount;
    in.rateText = rate;
    in.termText = term;
    in.type = type;
    in.unit = unit;
    in.startText = start;
    return in;
}

LoanFileContents generated(const LoanInputs& in) {
    const GenerationOutcome out = generateLoan(in, kToday);
    EXPECT_TRUE(out.loan) << describeStop(out.stop);
    const LoanFileResult parsed = parseLoanFile(out.loan->file);
    EXPECT_TRUE(parsed.contents) << parsed.error;
    return *parsed.contents;
}

// Formats an amount as text with a dollar sign, thousands separators and cents, as the
// expectations below show.
std::string money(Currency c) { return formatMoney(c); }

TEST(Generation, ThirtyYearFixedRateLoan) {
    const GenerationOutcome out = generateLoan(loan("100000", "6", "30"), kToday);
    ASSERT_TRUE(out.loan);
    const GeneratedLoan& g = *out.loan;
    // 360 monthly payments over 30 financial years, with all 30 year buttons enabled.
    EXPECT_EQ(g.paymentCount, 360);
    EXPECT_EQ(g.financialYears, 30);
    EXPECT_EQ(g.scrollMax, 348);
    EXPECT_EQ(g.enabledYearButtons, 30);
    EXPECT_EQ(g.file.bytes().size(), 37000u);
    for (std::size_t i = 300; i < 500; ++i) ASSERT_EQ(g.file.bytes()[i], 0) << i;
    for (std::size_t i = 700; i < 1000; ++i) ASSERT_EQ(g.file.bytes()[i], 0) << i;

    const LoanFileContents c = *parseLoanFile(g.file).contents;
    const ScheduleRow& r1 = c.rows[0];
    EXPECT_EQ(money(r1.Payment), "$599.55");
    // Ticks are ten-thousandths of a dollar: 599.55 is 5,995,500 ticks, and the 100,000 loan
    // amount below is 1,000,000,000.
    EXPECT_EQ(r1.Payment.ticks(), 5995500);
    // The first month's interest is 100,000 × 6 / 1200 = 500.00, so 99.55 of the 599.55 goes to
    // principal.
    EXPECT_EQ(money(r1.Interest), "$500.00");
    EXPECT_EQ(money(r1.Principal), "$99.55");
    EXPECT_EQ(money(r1.RemainingPrincipal), "$99,900.45");
    // The first payment falls one month after the 01/15/2004 start.
    EXPECT_EQ(formatDate(r1.PayDate), "02/15/2004");
    EXPECT_EQ(r1.YearNo, 1);
    // 99,900.45 × 0.005 = 499.50225 is rounded to 499.50, leaving 100.05 of principal and a
    // balance of 99,800.40.
    EXPECT_EQ(money(c.rows[1].Interest), "$499.50");
    EXPECT_EQ(money(c.rows[1].Principal), "$100.05");
    EXPECT_EQ(money(c.rows[1].RemainingPrincipal), "$99,800.40");
    const ScheduleRow& last = c.rows[359];
    // The last payment splits into 2.99 of interest and 596.56 of principal, together the 599.55,
    // and leaves exactly 0.
    EXPECT_EQ(money(last.Interest), "$2.99");
    EXPECT_EQ(money(last.Principal), "$596.56");
    EXPECT_EQ(last.RemainingPrincipal.ticks(), 0);
    EXPECT_EQ(last.YearNo, 30);
    EXPECT_EQ(formatDate(last.PayDate), "01/15/2034");

    const LoanSummary& s = c.summary;
    // 115,838.45 of interest plus the 100,000 principal gives the 215,838.45 total; with no extra
    // payments the base figures equal the actual ones.
    EXPECT_EQ(money(s.TotalInterest), "$115,838.45");
    EXPECT_EQ(s.TotalInterest.ticks(), 1158384500);
    EXPECT_EQ(s.BaseInterest, s.TotalInterest);
    EXPECT_EQ(money(s.TotalPayment), "$215,838.45");
    EXPECT_EQ(s.BaseTotalPayment, s.TotalPayment);
    EXPECT_EQ(s.FinalBalance.ticks(), 0);
    EXPECT_EQ(s.TermYears, 30);
    EXPECT_EQ(s.PayoffYear, 30);
    EXPECT_EQ(s.TermPayments, 360);
    EXPECT_EQ(s.PaymentCount, 360);
    EXPECT_EQ(s.FirstCalendarYear, 2004);
    EXPECT_EQ(s.LastCalendarYear, 2034);
    // The base payment is a float, hence the 599.55f literal.
    EXPECT_EQ(s.BasePayment, 599.55f);
    EXPECT_EQ(formatDate(s.PayoffDate), "01/15/2034");
    EXPECT_EQ(c.header.LoanAmount.ticks(), 1000000000);
    EXPECT_EQ(c.header.LoanTypeCode, 1);
    EXPECT_EQ(c.header.PaymentFrequency, 0);
}

struct PaymentCase {
    const char* amount;
    const char* rate;
    const char* term;
    LoanType type;
    TermUnit unit;
    int payments;
    int years;
    const char* payment;
    const char* totalInterest;  // nullptr: not checked
};

TEST(Generation, PaymentsAndCounts) {
    // At 0 % 100,000 / 360 = 277.777… rounds to 277.78; 2.5 years make 30 payments over 3
    // financial years and 2.55 years, 30.6 months, make 31; a negative 2.5 gives the same 30; 390
    // biweeks equal 15 years; a 40-year loan has 40 financial years.
    const PaymentCase cases[] = {
        {"$200,000.00", "7.25", "30", LoanType::FixedRate, TermUnit::Years, 360, 30, "$1,364.35", "$291,169.80"},
        {"150000", "5.5", "15", LoanType::Biweekly, TermUnit::Years, 390, 15, "$565.23", nullptr},
        {"150000", "5.5", "390", LoanType::Biweekly, TermUnit::Biweeks, 390, 15, "$565.23", nullptr},
        {"100000", "0", "30", LoanType::FixedRate, TermUnit::Years, 360, 30, "$277.78", "$0.00"},
        {"100000", "6", "2.5", LoanType::FixedRate, TermUnit::Years, 30, 3, nullptr, nullptr},
        {"100000", "6", "2.55", LoanType::FixedRate, TermUnit::Years, 31, 3, nullptr, nullptr},
        {"100000", "6", "40", LoanType::AdjustableRate, TermUnit::Years, 480, 40, nullptr, nullptr},
        {"100000", "6", "7", LoanType::FixedRate, TermUnit::Months, 7, 1, nullptr, nullptr},
        {"100000", "6", "-2.5", LoanType::FixedRate, TermUnit::Years, 30, 3, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.rate + " " + c.term);
        const GenerationOutcome out = generateLoan(loan(c.amount, c.rate, c.term, c.type, c.unit), kToday);
        ASSERT_TRUE(out.loan);
        EXPECT_EQ(out.loan->paymentCount, c.payments);
        EXPECT_EQ(out.loan->financialYears, c.years);
        // Year buttons are held at 30 at most, which the 40-year case reaches.
        EXPECT_EQ(out.loan->enabledYearButtons, std::min(c.years, 30));
        const LoanFileContents f = *parseLoanFile(out.loan->file).contents;
        EXPECT_EQ(f.rows.size(), static_cast<std::size_t>(c.payments));
        if (c.payment) {
            EXPECT_EQ(money(f.rows[0].Payment), c.payment);
        }
        if (c.totalInterest) {
            EXPECT_EQ(money(f.summary.TotalInterest), c.totalInterest);
        }
        // Every case ends with a balance of exactly 0.
        EXPECT_EQ(f.rows.back().RemainingPrincipal.ticks(), 0);
        EXPECT_EQ(f.summary.TermYears, c.years);
    }
}

TEST(Generation, BiweeklyLoanRunsEveryFourteenDays) {
    const LoanFileContents c = generated(loan("150000", "5.5", "15", LoanType::Biweekly));
    // 150,000 × 5.5 % / 26 = 317.3077, rounded to 317.31.
    EXPECT_EQ(money(c.rows[0].Interest), "$317.31");
    // A biweekly schedule's first payment is 14 days after the start, not a month.
    EXPECT_EQ(c.rows[0].PayDate, *serialFromCivil({2004, 1, 15}) + 14);
    EXPECT_EQ(c.rows[1].PayDate - c.rows[0].PayDate, 14);
    // 26 payments a year: rows 0 to 25 are year 1, row 26 opens year 2, and row 389 ends year 15.
    EXPECT_EQ(c.rows[25].YearNo, 1);
    EXPECT_EQ(c.rows[26].YearNo, 2);
    EXPECT_EQ(c.rows[389].YearNo, 15);
    EXPECT_EQ(c.header.LoanTypeCode, 2);
    EXPECT_EQ(c.header.PaymentFrequency, 2);
    EXPECT_EQ(c.summary.TermYears, 15);
}

TEST(Generation, TermOfTwoAndAHalfYearsEndsInAShortThirdYear) {
    const LoanFileContents c = generated(loan("100000", "6", "2.5"));
    EXPECT_EQ(c.rows.size(), 30u);
    EXPECT_EQ(c.rows[29].YearNo, 3);
    EXPECT_EQ(c.summary.PayoffYear, 3);
}

TEST(Generation, ZeroRateChargesNoInterest) {
    const LoanFileContents c = generated(loan("100000", "0", "30"));
    for (const auto& r : c.rows) ASSERT_EQ(r.Interest.ticks(), 0);
    // 359 × 277.78 = 99,723.02 paid leaves 276.98, which is 2,769,800 ticks.
    EXPECT_EQ(c.rows[358].RemainingPrincipal.ticks(), 2769800);  // 100,000 - 359 * 277.78
    EXPECT_EQ(c.rows[359].RemainingPrincipal.ticks(), 0);      // overpaid by 0.80: within the threshold
}

TEST(Generation, ReverseMortgage) {
    const LoanFileContents c =
        generated(loan("200000", "6", "10", LoanType::ReverseMortgage, TermUnit::Years, "03/01/2004"));
    ASSERT_EQ(c.rows.size(), 120u);
    const ScheduleRow& r1 = c.rows[0];
    EXPECT_EQ(formatDate(r1.PayDate), "03/01/2004");
    // The first advance of 1,220 is paid on the start date, with no interest yet.
    EXPECT_EQ(r1.Payment.ticks(), 12200000);
    EXPECT_EQ(r1.Principal.ticks(), 12200000);
    EXPECT_EQ(r1.Interest.ticks(), 0);
    // ExtraPayment holds the running loan balance and Interest the interest accrued so far, both
    // kept to four decimals.
    EXPECT_EQ(r1.ExtraPayment.ticks(), 12200000);
    // RemainingPrincipal is the 200,000 less that balance: 198,780 after the first advance,
    // 67.1969 at the end.
    EXPECT_EQ(r1.RemainingPrincipal.ticks(), 1987800000);
    EXPECT_EQ(c.rows[1].Interest.ticks(), 61000);
    EXPECT_EQ(c.rows[1].ExtraPayment.ticks(), 24461000);
    EXPECT_EQ(formatDate(c.rows[1].PayDate), "04/01/2004");
    // The third row's accrued interest is the earlier 6.10 plus a month on 2,446.10, 12.2305,
    // giving 18.3305.
    EXPECT_EQ(c.rows[2].Interest.ticks(), 183305);
    const ScheduleRow& last = c.rows[119];
    EXPECT_EQ(last.Interest.ticks(), 535328031);
    EXPECT_EQ(last.ExtraPayment.ticks(), 1999328031);
    EXPECT_EQ(last.RemainingPrincipal.ticks(), 671969);
    // InterestSaved holds the 146,400 of cash advances, 120 × 1,220, while both payment totals
    // hold the final balance of 199,932.8031.
    EXPECT_EQ(c.summary.InterestSaved.ticks(), 1464000000);
    EXPECT_EQ(c.summary.TotalPayment.ticks(), 1999328031);
    EXPECT_EQ(c.summary.BaseTotalPayment.ticks(), 1999328031);
    EXPECT_EQ(c.summary.TotalInterest.ticks(), 535328031);
    EXPECT_EQ(c.summary.FinalBalance.ticks(), 100000000);
    EXPECT_EQ(c.summary.BasePayment, 1220.0f);
    EXPECT_EQ(c.header.LoanTypeCode, 9);
}

TEST(Generation, StartDateTextIsRewrittenOrReplacedByToday) {
    const GenerationOutcome typed = generateLoan(loan("1000", "5", "1", LoanType::FixedRate, TermUnit::Years, "1/5/04"),
                                                 kToday);
    // A short typed date is rewritten in full form.
    EXPECT_EQ(typed.loan->startText, "01/05/2004");
    const GenerationOutcome none = generateLoan(loan("1000", "5", "1", LoanType::FixedRate, TermUnit::Years, "soon"),
                                                kToday);
    // Text that is not a date is replaced by today's date, both as text and as the start.
    EXPECT_EQ(none.loan->startText, "06/20/2006");
    EXPECT_EQ(none.loan->startDate, kToday);
}

TEST(Generation, DescriptionIsCutPerRecord) {
    LoanInputs in = loan("1000", "5", "1");
    // A 120-character description is cut per record: record 2 holds its first 100 characters, and
    // the parsed header keeps only 38.
    in.description = std::string(120, 'd');
    const GenerationOutcome out = generateLoan(in, kToday);
    const Record r2 = *out.loan->file.read(2);
    EXPECT_EQ(getText(r2, 0, 100), std::string(100, 'd'));
    EXPECT_EQ(parseLoanFile(out.loan->file).contents->header.Description, std::string(38, 'd'));
}

struct StopCase {
    const char* amount;
    const char* rate;
    const char* term;
    GenerationStop stop;
};

TEST(Generation, StopsWithoutWritingOnMissingInput) {
    // A zero, a formatted zero or an unreadable amount counts as missing, as does a term with
    // letters in it; 2,731 years is 32,772 monthly payments, too many, while 2,730 years stays
    // allowed below; small negative terms give no payments, and very large amounts or rates stop
    // as out of range.
    const StopCase cases[] = {
        {"", "6", "30", GenerationStop::MissingAmount},
        {"0", "6", "30", GenerationStop::MissingAmount},
        {"$0.00", "6", "30", GenerationStop::MissingAmount},
        {"abc", "6", "30", GenerationStop::MissingAmount},
        {"100000", "", "30", GenerationStop::MissingRate},
        {"100000", "x", "30", GenerationStop::MissingRate},
        {"100000", "6", "", GenerationStop::MissingTerm},
        {"100000", "6", "0", GenerationStop::MissingTerm},
        {"100000", "6", "1y", GenerationStop::MissingTerm},
        {"100000", "6", "2731", GenerationStop::TooManyPayments},
        {"100000", "6", "-0.01", GenerationStop::NoPayments},
        {"100000", "6", "-0.08", GenerationStop::NoPayments},
        {"1e16", "6", "30", GenerationStop::OutOfRange},
        {"900000000000000", "90", "30", GenerationStop::OutOfRange},
        {"100000", "1e300", "30", GenerationStop::OutOfRange},
    };
    for (const auto& c : cases) {
        const GenerationOutcome out = generateLoan(loan(c.amount, c.rate, c.term), kToday);
        EXPECT_FALSE(out.loan) << c.amount << " " << c.rate << " " << c.term;
        EXPECT_EQ(out.stop, c.stop) << c.amount << " " << c.rate << " " << c.term;
    }
    // The bounds agree with a limit of 32,767 payments: 32,760 and 32,767 are generated, 32,768 is
    // refused.
    EXPECT_TRUE(generateLoan(loan("100000", "0", "2730"), kToday).loan);  // 32,760 payments
    EXPECT_TRUE(generateLoan(loan("100000", "6", "32767", LoanType::FixedRate, TermUnit::Months), kToday).loan);
    EXPECT_FALSE(generateLoan(loan("100000", "6", "32768", LoanType::FixedRate, TermUnit::Months), kToday).loan);
}

TEST(Generation, DatesPastTheCalendarAreRefused) {
    const GenerationOutcome out =
        generateLoan(loan("1000", "5", "30", LoanType::FixedRate, TermUnit::Years, "01/01/9990"), kToday);
    EXPECT_FALSE(out.loan);
    // Thirty years from 01/01/9990 would run past 12/31/9999, and describeStop names that date in
    // its message.
    EXPECT_EQ(out.stop, GenerationStop::DatesOutOfRange);
    EXPECT_EQ(describeStop(out.stop), "the payment dates would run past 12/31/9999");
    const GenerationOutcome reverse =
        generateLoan(loan("1000", "5", "30", LoanType::ReverseMortgage, TermUnit::Years, "01/01/9990"), kToday);
    // A reverse mortgage is refused the same way.
    EXPECT_EQ(reverse.stop, GenerationStop::DatesOutOfRange);
}

}  // namespace
}  // namespace vh
