// The charts' values read from generated and edited working files, against figures worked out
// by hand from the loan terms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/common/file_ops.h"
#include "core/engine/chart_csv.h"
#include "core/engine/chart_series.h"
#include "core/engine/recompute.h"
#include "core/engine/row_edits.h"
#include "core/engine/year_edits.h"
#include "tests/support/loan_fixture.h"

namespace vh {
namespace {

// Shared chart inputs for the $100,000 monthly fixed-rate loan most tests install; its amount is
// what yMax comes out as in the plain case.
const LoanChartInputs kFixedChart{LoanType::FixedRate, Currency::fromWhole(100000), 12};

TEST(ChartSeries, ThirtyYearLoanWithoutExtraPayments) {
    test::TempFolder folder;
    // installLoan writes a generated $100,000, 6 %, 30-year working file into the temporary folder
    // and returns its path, which loanChartSeries then reads.
    const LoanChartSeries s = loanChartSeries(test::installLoan(folder, "100000", "6", "30"), kFixedChart);
    EXPECT_FALSE(s.reverseMortgage);
    // 360 monthly payments plus point 0 for the opening balance give 361 points.
    EXPECT_EQ(s.points, 361);
    ASSERT_EQ(s.scheduled.size(), 361u);
    ASSERT_EQ(s.withoutEarly.size(), 361u);
    // For 361 points the spacings are (361 − 1) / 30 = 12 and (361 − 1) / 15 = 24, the same rule
    // the case table below agrees with.
    EXPECT_EQ(s.tickSpacing, 12);
    EXPECT_EQ(s.labelSpacing, 24);
    EXPECT_EQ(s.yMin, 0);
    EXPECT_EQ(s.yMax, 100000);
    EXPECT_EQ(s.scheduled[0], 100000);
    // Interest of 100,000 × 6 / 1200 = 500.00 leaves 599.55 − 500.00 = 99.55 of principal, so the
    // balance after payment 1 is 99,900.45.
    EXPECT_EQ(s.scheduled[1], 99900.45);
    EXPECT_EQ(s.scheduled[360], 0);
    // Without rounding the interest: 100,000 − (599.55 − 500) and 99,900.45 − (599.55 − 499.50225).
    EXPECT_EQ(s.withoutEarly[0], 100000);
    // The unrounded series carries fractions of a cent in double precision, so it is compared
    // within 1e-9.
    EXPECT_NEAR(s.withoutEarly[1], 99900.45, 1e-9);
    EXPECT_NEAR(s.withoutEarly[2], 99800.40225, 1e-9);
    // The two coincide up to the rounding of the interest; the unrounded one ends within cents of 0.
    for (std::size_t k = 0; k < 361; ++k) EXPECT_NEAR(s.scheduled[k], s.withoutEarly[k], 1.0) << "point " << k;
    EXPECT_NEAR(s.withoutEarly[360], 0, 1.0);
}

TEST(ChartSeries, ExtraPaymentsEndTheLoanAfterTwentyYearsWhileTheOtherSeriesRunsOn) {
    test::TempFolder plainFolder, extraFolder;
    // The plain loan with no extra payments is the reference both series are compared against.
    const LoanChartSeries plain = loanChartSeries(test::installLoan(plainFolder, "100000", "6", "30"), kFixedChart);
    // 599.55 + 117 a month pays $100,000 at 6 % off in 240 payments.
    const std::string path = test::installLoanWithExtra(extraFolder, "117");
    // The summary's payment count confirms that 117 extra each month ends the loan at payment 240.
    ASSERT_EQ(test::summaryOf(path).PaymentCount, 240);
    const LoanChartSeries s = loanChartSeries(path, kFixedChart);
    // The point count still covers the full 360-month term, so the axis and its spacings match the
    // plain loan though the balance reaches 0 sooner.
    EXPECT_EQ(s.points, 361);
    EXPECT_EQ(s.tickSpacing, 12);
    EXPECT_EQ(s.labelSpacing, 24);
    // 240 payments plus the opening point give 241 scheduled values, the last of them 0.
    ASSERT_EQ(s.scheduled.size(), 241u);
    EXPECT_EQ(s.scheduled.back(), 0);
    // After 120 payments the extras have already cut the balance by more than $15,000 against the
    // plain loan.
    EXPECT_LT(s.scheduled[120], plain.scheduled[120] - 15000);
    // Extra payments play no part: the same balances as the plain loan, until the first one
    // below a payment (after payment 359), shortly before the end of the term.
    ASSERT_EQ(s.withoutEarly.size(), 360u);
    for (std::size_t k = 0; k < 360; ++k) EXPECT_EQ(s.withoutEarly[k], plain.withoutEarly[k]) << "point " << k;
    // Points 358 and 359 bracket the cut-off: 359 is the first balance below the 599.55 payment,
    // so the series ends there with 360 entries.
    EXPECT_LT(s.withoutEarly[359], 599.55);
    EXPECT_GE(s.withoutEarly[358], 599.55);
}

TEST(ChartSeries, AxisSpacingsFollowTheNumberOfPoints) {
    struct Case {
        int points, tick, label;
    };
    // Each case agrees with tick = (points − 1) / 30 and label = (points − 1) / 15 in integer
    // division, raised to 1 where that is 0: 391 gives 13 and 26, 37 gives 1 and 2, and 19 gives 0
    // and 1, so its tick becomes 1.
    for (const Case c : {Case{25, 1, 1}, Case{18, 1, 1}, Case{19, 1, 1}, Case{36, 1, 2}, Case{37, 1, 2},
                         Case{121, 4, 8}, Case{361, 12, 24}, Case{391, 13, 26}, Case{32768, 1092, 2184}}) {
        EXPECT_EQ(chartTickSpacing(c.points), c.tick) << c.points;
        EXPECT_EQ(chartLabelSpacing(c.points), c.label) << c.points;
    }
    test::TempFolder folder;
    // A $24,000, 5 %, two-year loan has 24 payments and so 25 points, where both spacings are 1.
    const LoanChartSeries s = loanChartSeries(test::installLoan(folder, "24000", "5", "2"),
                                              {LoanType::FixedRate, Currency::fromWhole(24000), 12});
    EXPECT_EQ(s.points, 25);
    EXPECT_EQ(s.scheduled.size(), 25u);
    EXPECT_EQ(s.withoutEarly.size(), 25u);
    EXPECT_EQ(s.tickSpacing, 1);
    EXPECT_EQ(s.labelSpacing, 1);
}

TEST(ChartSeries, AdjustableLoanWhoseRateRisesInYearThree) {
    test::TempFolder folder;
    // The fifth argument chooses the loan type; the adjustable loan starts at the same 6 % as the
    // fixed one.
    const std::string path = test::installLoan(folder, "100000", "6", "30", LoanType::AdjustableRate);
    const Currency amount = Currency::fromWhole(100000);
    // Year 3's rate goes to 8 % and the file is then recomputed; both steps must succeed before
    // the chart is read.
    ASSERT_EQ(setYearRate(path, 3, 8, amount).status, EditStatus::Done);
    ASSERT_TRUE(recomputeWorkingFile(path, {LoanType::AdjustableRate, amount, 12}).ok());
    const LoanChartSeries s = loanChartSeries(path, {LoanType::AdjustableRate, amount, 12});
    ASSERT_EQ(s.withoutEarly.size(), 361u);
    // The first two years run at 6 % on the generated payment.
    EXPECT_NEAR(s.withoutEarly[1], 99900.45, 1e-9);
    // Payment 25 starts with the annuity of the balance at 8 % over the 336 months left, with
    // 1 + r/1200 in single precision, to four decimals (no rounding to cents).
    const double b24 = s.withoutEarly[24];
    // The factor 1 + 8/1200 is computed in float and only then widened, so the expected payment
    // carries the same single-precision factor.
    const double g = static_cast<double>(1.0f + 8.0f / 1200.0f);
    // q is b24 × r / (1 − g^−336) with r = 8/1200, kept to four decimals by multiplying by 10,000,
    // rounding and dividing back; 336 is 360 − 24 months left.
    const double q = std::round((8 * b24 / 1200) / (1 - 1 / std::pow(g, 336)) * 10000) / 10000;
    // The balance after payment 25 is b24 less q's principal part, q minus the unrounded interest
    // 8 × b24 / 1200.
    EXPECT_NEAR(s.withoutEarly[25], b24 - (q - 8 * b24 / 1200), 1e-6);
    EXPECT_GT(q, 700);  // dearer than the 599.55 of the first years
    // Without extra payments both series still follow the same rates to the end.
    for (std::size_t k = 0; k < 361; ++k) EXPECT_NEAR(s.scheduled[k], s.withoutEarly[k], 2.0) << "point " << k;
    EXPECT_NEAR(s.withoutEarly[360], 0, 2.0);
}

TEST(ChartSeries, ReverseMortgageShowsTheLoanBalanceAlone) {
    test::TempFolder folder;
    // A $200,000 reverse mortgage over 10 years starting 03/01/2004, whose balance grows with
    // monthly advances.
    const std::string path = test::installLoan(folder, "200000", "6", "10", LoanType::ReverseMortgage, "03/01/2004");
    const LoanChartSeries s = loanChartSeries(path, {LoanType::ReverseMortgage, Currency::fromWhole(200000), 12});
    EXPECT_TRUE(s.reverseMortgage);
    // 120 monthly advances plus the opening point give 121 points.
    EXPECT_EQ(s.points, 121);
    ASSERT_EQ(s.scheduled.size(), 121u);
    // A reverse mortgage has only the one balance series, so withoutEarly stays empty.
    EXPECT_TRUE(s.withoutEarly.empty());
    EXPECT_EQ(s.scheduled[0], 0);
    // The balance grows from 0: the first advance of 1,220 carries no interest yet.
    EXPECT_EQ(s.scheduled[1], 1220);
    // The second advance adds another 1,220 plus a month's interest on the first, 1,220 × 6 / 1200
    // = 6.10, giving 2,446.10.
    EXPECT_EQ(s.scheduled[2], 2446.10);
    // The final balance is the 120 × 1,220 = 146,400 advanced plus 53,532.8031 of accrued
    // interest, kept to four decimals rather than cents.
    EXPECT_EQ(s.scheduled[120], 199932.8031);
    // yMax is the 200,000 equity from the inputs, above the final balance.
    EXPECT_EQ(s.yMax, 200000);
    // 120 / 30 = 4 and 120 / 15 = 8.
    EXPECT_EQ(s.tickSpacing, 4);
    EXPECT_EQ(s.labelSpacing, 8);
}

TEST(SummaryChart, NewLoanSavesNothing) {
    test::TempFolder folder;
    const SummaryChartValues v =
        summaryChartValues(test::installLoan(folder, "100000", "6", "30"), LoanType::FixedRate);
    EXPECT_FALSE(v.reverseMortgage);
    // A loan other than a reverse mortgage gives six items, in the caption order below.
    ASSERT_EQ(v.items.size(), 6u);
    // The captions keep their embedded line breaks and a doubled space; the CSV test shows them
    // joined onto one line.
    const char* captions[] = {"Principal",
                              "Total Payment without \nEarly Principal  Payment",
                              "Total Payment with Early\nPrincipal Payment",
                              "Interest Payment",
                              "Early Principal Payment",
                              "Interest Saved"};
    // 215,838.45 is the 100,000 principal plus 115,838.45 of interest; with no extra payments the
    // totals with and without agree and nothing is saved.
    const char* amounts[] = {"100000", "215838.45", "215838.45", "115838.45", "0", "0"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(v.items[i].caption, captions[i]);
        // Each amount is an optional, and for this loan all six are present.
        EXPECT_EQ(v.items[i].amount, test::money(amounts[i])) << captions[i];
    }
}

TEST(SummaryChart, ExtraPaymentsShowTheirTotalAndTheSaving) {
    test::TempFolder folder;
    const std::string path = test::installLoanWithExtra(folder, "117");
    const LoanSummary sum = test::summaryOf(path);
    const SummaryChartValues v = summaryChartValues(path, LoanType::FixedRate);
    ASSERT_EQ(v.items.size(), 6u);
    // The total without early payments stays at the plain loan's 215,838.45, while the total with
    // them is the file's summary total.
    EXPECT_EQ(v.items[1].amount, test::money("215838.45"));
    EXPECT_EQ(v.items[2].amount, sum.TotalPayment);
    EXPECT_EQ(v.items[4].amount, sum.EarlyPrincipal);
    // The early principal exceeds 239 × 117 = 27,963.
    EXPECT_GT(v.items[4].amount->toDouble(), 239 * 117.0);
    // Interest saved is the base total minus the actual total.
    EXPECT_EQ(*v.items[5].amount, test::money("215838.45") - sum.TotalPayment);
}

TEST(SummaryChart, ReverseMortgageHasFourValues) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "200000", "6", "10", LoanType::ReverseMortgage, "03/01/2004");
    const SummaryChartValues v = summaryChartValues(path, LoanType::ReverseMortgage);
    EXPECT_TRUE(v.reverseMortgage);
    // A reverse mortgage gives four items instead of six.
    ASSERT_EQ(v.items.size(), 4u);
    const char* captions[] = {"Amount of Equity", "Cash Advance", "Interest Accrued", "Loan Balance"};
    // 146,400 is 120 advances of 1,220, and the loan balance is that plus the 53,532.8031 of
    // interest.
    const char* amounts[] = {"200000", "146400", "53532.8031", "199932.8031"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(v.items[i].caption, captions[i]);
        EXPECT_EQ(v.items[i].amount, test::money(amounts[i])) << captions[i];
    }
}

// A damaged working file gives fewer values, never a NaN or an infinite axis.
TEST(ChartSeries, DamagedWorkingFileGivesFewerValues) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // A series passes when every value in both series is finite and the y axis runs from yMin up
    // to a larger, finite yMax.
    auto finite = [](const LoanChartSeries& s) {
        for (const auto* series : {&s.scheduled, &s.withoutEarly})
            for (double v : *series)
                if (!std::isfinite(v)) return false;
        return std::isfinite(s.yMax) && s.yMax > s.yMin;
    };
    {
        // Cut after payment 100.
        RecordImage image = test::loadImage(path);
        image.truncate(rowRecord(100));
        const LoanChartSeries s = loanChartSeries(image, kFixedChart);
        // The point count still comes from the summary's 360 payments, while the values stop where
        // the rows do: 100 rows plus the opening point.
        EXPECT_EQ(s.points, 361);
        EXPECT_EQ(s.scheduled.size(), 101u);
        EXPECT_EQ(s.withoutEarly.size(), 101u);
        EXPECT_TRUE(finite(s));
    }
    {
        // A rate that is not a number in row 50 ends the series computed from the rates.
        RecordImage image = test::loadImage(path);
        ScheduleRow row = ScheduleRow::decode(*image.read(rowRecord(50)));
        // Only the stored Rate of row 50 becomes a float NaN; the row is decoded, changed and
        // written back in place.
        row.Rate = std::nanf("");
        image.write(rowRecord(50), row.encode());
        const LoanChartSeries s = loanChartSeries(image, kFixedChart);
        // The scheduled series reads stored balances and stays whole, while the series rebuilt
        // from rates keeps only points 0 to 49.
        EXPECT_EQ(s.scheduled.size(), 361u);
        EXPECT_EQ(s.withoutEarly.size(), 50u);
        EXPECT_TRUE(finite(s));
    }
    {
        // No summary: no values, and an axis that still has a range.
        RecordImage image = test::loadImage(path);
        image.truncate(6);
        // The inputs carry a zero loan amount, yet the axis must still come out with yMax above
        // yMin.
        const LoanChartSeries s = loanChartSeries(image, {LoanType::FixedRate, Currency(), 12});
        EXPECT_TRUE(s.scheduled.empty());
        EXPECT_TRUE(finite(s));
        // summaryChartValues takes no amount, so its principal of 100,000 comes from what remains
        // of the image, while the other items have no value.
        const SummaryChartValues v = summaryChartValues(image, LoanType::FixedRate);
        ASSERT_EQ(v.items.size(), 6u);
        EXPECT_EQ(v.items[0].amount, Currency::fromWhole(100000));
        EXPECT_FALSE(v.items[1].amount.has_value());
    }
    {
        // A summary that counts more payments than the file could hold stays within the points.
        RecordImage image = test::loadImage(path);
        LoanSummary sum = LoanSummary::decode(*image.read(kSummaryRecord));
        // The summary now claims 32,767 payments and a negative term count.
        sum.PaymentCount = 32767;
        sum.TermPayments = -5;
        image.write(kSummaryRecord, sum.encode());
        const LoanChartSeries s = loanChartSeries(image, kFixedChart);
        // The points follow the claimed 32,767 payments plus one, yet the scheduled values stop at
        // the 360 rows present and the unrounded series keeps only its opening point.
        EXPECT_EQ(s.points, 32768);
        EXPECT_EQ(s.scheduled.size(), 361u);
        EXPECT_EQ(s.withoutEarly.size(), 1u);
        EXPECT_TRUE(finite(s));
    }
    // A path with no file behind it gives an empty series rather than an error.
    EXPECT_TRUE(loanChartSeries(folder.file("missing.tmp"), kFixedChart).scheduled.empty());
}

TEST(ChartCsv, LoanChartHasAnEmptyCellWhereASeriesEnded) {
    test::TempFolder folder;
    const std::string csv = loanChartCsv(loanChartSeries(test::installLoanWithExtra(folder, "117"), kFixedChart));
    // The header is 30 characters and row 0 is 22, so the first newline at or after offset 60 ends
    // row 1 and the slice is the first three lines; row 1's scheduled 99,783.45 is 99,900.45 less
    // the 117 extra.
    EXPECT_EQ(csv.substr(0, csv.find('\n', 60) + 1),
              "point,scheduled,without_early\n0,100000.00,100000.00\n1,99783.45,99900.45\n");
    // Row 240 is where the scheduled balance reaches 0.00 while the other column still has a
    // value.
    EXPECT_NE(csv.find("\n240,0.00,"), std::string::npos);
    // From row 241 the ended scheduled series leaves an empty cell between the commas.
    EXPECT_NE(csv.find("\n241,,"), std::string::npos);
    // The unrounded series has 360 values, points 0 to 359, so no row 360 is written.
    EXPECT_EQ(csv.find("\n360,"), std::string::npos);
    // One header line plus rows 0 to 359, each ending in a newline.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 361);
}

TEST(ChartCsv, SummaryCaptionsOnOneLine) {
    test::TempFolder folder;
    // Embedded line breaks and doubled spaces in the captions collapse to single spaces, and every
    // amount is printed with two decimals.
    EXPECT_EQ(summaryChartCsv(summaryChartValues(test::installLoan(folder, "100000", "6", "30"), LoanType::FixedRate)),
              "item,amount\n"
              "Principal,100000.00\n"
              "Total Payment without Early Principal Payment,215838.45\n"
              "Total Payment with Early Principal Payment,215838.45\n"
              "Interest Payment,115838.45\n"
              "Early Principal Payment,0.00\n"
              "Interest Saved,0.00\n");
}

}  // namespace
}  // namespace vh
