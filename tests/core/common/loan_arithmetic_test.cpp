#include "core/common/loan_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/common/money_text.h"
#include "core/common/rounding.h"

namespace vh {
namespace {

// Where the figures come from:
// - "exact": the payment to ten decimals from a 50-digit decimal evaluation of P·i / (1 − (1 + i)^−N)
//   (Python's decimal module); the cents every variant must round to.
// - the hex figures: each variant's operand order evaluated again in IEEE double (Python floats,
//   the C library's pow), the growth factor of the single-precision variant rounded to a float
//   after each of its two operations. They pin the last bits, which differ between variants.
struct LevelCase {
    double amount;
    double rate;
    int perYear;
    int periods;
    double exact;         // rounded to ten decimals
    double annual;        // annuityPayment
    double periodic;      // levelPaymentAtPeriodicRate / levelPayment
    double reciprocal;    // levelPaymentReciprocalPower
    double singleGrowth;  // annuityPaymentSingleGrowth (monthly only)
};

const LevelCase kLevel[] = {
    // The textbook loan: 100,000 at 6 % over 30 years pays 599.55.
    {100000, 6, 12, 360, 599.5505251528, 0x1.2bc6779bb35bbp+9, 0x1.2bc6779bb35bbp+9, 0x1.2bc6779bb35bbp+9,
     0x1.2bc67e4a18568p+9},
    // New Loan Calculation's 200,000 at 7.25 % over 30 years: 1,364.35.
    {200000, 7.25, 12, 360, 1364.3525601124, 0x1.551690584a230p+10, 0x1.551690584a230p+10, 0x1.551690584a230p+10,
     0x1.5516a5afa2759p+10},
    // The annual-rate order differs from both periodic-rate orders in the last bits.
    {100000, 4, 12, 120, 1012.4513816488, 0x1.fa39c6dfb5cbcp+9, 0x1.fa39c6dfb5cbep+9, 0x1.fa39c6dfb5cbep+9,
     0x1.fa39e0927f730p+9},
    // The negative power differs from the reciprocal power in the last bit.
    {100000, 6.5, 12, 180, 871.1073652974, 0x1.b38dbe2564748p+9, 0x1.b38dbe2564747p+9, 0x1.b38dbe2564748p+9,
     0x1.b38e2ad4a1a9dp+9},
    // A biweekly loan: 150,000 at 5.5 % over 15 years of 26 payments (the biweekly
    // payment New Loan Calculation shows, 565.23 after the two-stage rounding).
    {150000, 5.5, 26, 390, 565.2249980759, 0x1.1a9cccbca8bd6p+9, 0x1.1a9cccbca8bd6p+9, 0x1.1a9cccbca8bd6p+9, NAN},
};

TEST(LoanArithmetic, EachLevelPaymentVariantKeepsItsOwnBits) {
    for (const LevelCase& c : kLevel) {
        const double i = c.rate / (100.0 * c.perYear);
        EXPECT_EQ(annuityPayment(c.amount, c.rate, c.perYear, c.periods), c.annual) << c.rate;
        EXPECT_EQ(levelPaymentAtPeriodicRate(c.amount, i, c.periods), c.periodic) << c.rate;
        EXPECT_EQ(levelPayment(c.amount, c.rate, c.perYear, c.periods), c.periodic) << c.rate;
        EXPECT_EQ(levelPaymentReciprocalPower(c.amount, i, c.periods), c.reciprocal) << c.rate;
        if (c.perYear == 12) {
            EXPECT_EQ(annuityPaymentSingleGrowth(c.amount, static_cast<float>(c.rate), c.periods), c.singleGrowth)
                << c.rate;
        }
    }
}

TEST(LoanArithmetic, EveryVariantRoundsToTheExactPaymentsCents) {
    for (const LevelCase& c : kLevel) {
        const double cents = PR(c.exact);
        EXPECT_EQ(PR(c.annual), cents) << c.rate;
        EXPECT_EQ(PR(c.periodic), cents) << c.rate;
        EXPECT_EQ(PR(c.reciprocal), cents) << c.rate;
        if (c.perYear == 12) {
            EXPECT_EQ(PR(c.singleGrowth), cents) << c.rate;
        }
    }
}

// The zero rule is P / N where a variant has one; the others give no figure, which their
// callers read as a failed statement.
TEST(LoanArithmetic, ARateOfZero) {
    EXPECT_EQ(annuityPayment(100000, 0, 12, 360), 100000.0 / 360);
    EXPECT_EQ(levelPayment(100000, 0, 12, 360), 100000.0 / 360);
    EXPECT_EQ(reverseAdvanceDividingByGrowth(200000, 0, 120), 200000.0 / 120);
    EXPECT_TRUE(std::isnan(levelPaymentAtPeriodicRate(100000, 0, 360)));
    EXPECT_TRUE(std::isnan(levelPaymentReciprocalPower(100000, 0, 360)));
    EXPECT_TRUE(std::isnan(annuityPaymentSingleGrowth(100000, 0.0f, 360)));
    EXPECT_TRUE(std::isnan(reverseAdvance(200000, 0, 120)));
}

// Exact advances from a 50-digit evaluation of E·i / ((1 + i)^N − 1); the hex figures as above.
struct AdvanceCase {
    double equity;
    double rate;
    int advances;
    double exact;
    double product;   // reverseAdvance
    double dividing;  // reverseAdvanceDividingByGrowth
};

const AdvanceCase kAdvances[] = {
    // New Loan Calculation's reverse mortgage of 200,000 at 6 % over 10 years: 1,220 a month.
    {200000, 6, 120, 1220.4100388330, 0x1.311a3e13847b5p+10, 0x1.311a3e13847b5p+10},
    // The two orders differ in the last bit.
    {100000, 5, 240, 243.2890725500, 0x1.e694015138c65p+7, 0x1.e694015138c64p+7},
};

TEST(LoanArithmetic, EachReverseAdvanceVariantKeepsItsOwnBits) {
    for (const AdvanceCase& c : kAdvances) {
        EXPECT_EQ(reverseAdvance(c.equity, c.rate, c.advances), c.product) << c.rate;
        EXPECT_EQ(reverseAdvanceDividingByGrowth(c.equity, c.rate, c.advances), c.dividing) << c.rate;
        EXPECT_NEAR(c.product, c.exact, 1e-9);
        EXPECT_NEAR(c.dividing, c.exact, 1e-9);
    }
}

// A period's interest R·B / (100·p) kept two ways. Figures: the product worked out by hand in
// decimals, then rounded to cents (halves away from zero) or to four decimals (halves to even).
// The biweekly rows are the second and first payments of 150,000 at 5.5 % (New Loan
// Calculation's schedule shows $316.78 and $317.31).
TEST(LoanArithmetic, InterestInCentsAndHeldInCurrency) {
    struct Case {
        double balance;
        double rate;
        int perYear;
        const char* cents;
        const char* held;
    };
    const Case cases[] = {
        {100000, 6, 12, "500.00", "500.00"},
        {123456.78, 7.125, 12, "733.02", "733.0246"},      // 733.02463125
        {149752.08, 5.5, 26, "316.78", "316.7832"},        // 316.78324615…
        {150000, 5.5, 26, "317.31", "317.3077"},           // 317.30769230…
        {1000.01, 7.75, 12, "6.46", "6.4584"},             // 6.45839791…
        {99999.99, 6, 12, "500.00", "500.00"},           // 499.99995: both round up
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plainDecimal(interestInCents(c.balance, c.rate, c.perYear)), c.cents) << c.balance;
        EXPECT_EQ(plainDecimal(interestHeldInCurrency(c.balance, c.rate, c.perYear)), c.held) << c.balance;
    }
}

// Payment n of a loan lies in financial year ⌈n / p⌉: year 1 holds payments 1 to 12 (or 1 to 26).
TEST(LoanArithmetic, TheYearOfAPayment) {
    struct Case {
        long payment;
        int perYear;
        long year;
    };
    const Case cases[] = {{1, 12, 1},  {12, 12, 1},  {13, 12, 2},   {360, 12, 30},    {361, 12, 31}, {1, 26, 1},
                          {26, 26, 1}, {27, 26, 2},  {390, 26, 15}, {32767, 12, 2731}, {0, 12, 0}};
    for (const Case& c : cases) EXPECT_EQ(yearOfPayment(c.payment, c.perYear), c.year) << c.payment << "/" << c.perYear;
}

}  // namespace
}  // namespace vh
