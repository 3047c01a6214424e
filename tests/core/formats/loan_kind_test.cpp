#include "core/formats/loan_kind.h"

#include <gtest/gtest.h>

#include "core/formats/loan_records.h"

namespace vh {
namespace {

// The codes, captions and payments a year are those the loan file and the loan panel's list use;
// PaymentFrequency is what New Loan Calculation stores beside the code.
struct KindCase {
    std::int16_t code;
    const char* caption;
    int perYear;
    std::int16_t frequency;
    bool adjustable;
    bool reverse;
};

const KindCase kKinds[] = {
    {1, "Fixed Rate", 12, 0, false, false},
    {2, "Biweekly", 26, 2, false, false},
    {3, "Adjustable Rate", 12, 0, true, false},
    {9, "Reverse Mortgage", 12, 0, false, true},
};

TEST(LoanKind, EachStoredCodeGivesItsCaptionPaymentsAndShape) {
    for (const KindCase& c : kKinds) {
        LoanHeader header;
        header.LoanTypeCode = c.code;
        const LoanKind kind = LoanHeader::decode(header.encode()).kind();
        EXPECT_TRUE(kind.isKnown()) << c.caption;
        EXPECT_EQ(kind.code(), c.code);
        EXPECT_EQ(kind.caption(), c.caption);
        EXPECT_EQ(kind.paymentsPerYear(), c.perYear) << c.caption;
        EXPECT_EQ(kind.paymentFrequencyCode(), c.frequency) << c.caption;
        EXPECT_EQ(kind.isAdjustable(), c.adjustable) << c.caption;
        EXPECT_EQ(kind.isReverse(), c.reverse) << c.caption;
        EXPECT_EQ(kind.isAmortizing(), !c.reverse) << c.caption;
        EXPECT_EQ(kind.isBiweekly(), c.perYear == 26) << c.caption;
    }
}

TEST(LoanKind, TheListsCaptionReadsBackAsItsKind) {
    for (const KindCase& c : kKinds) {
        const auto kind = loanKindFromCaption(c.caption);
        ASSERT_TRUE(kind.has_value()) << c.caption;
        EXPECT_EQ(kind->code(), c.code);
    }
}

TEST(LoanKind, ATextThatIsNoCaptionIsNoKind) {
    for (const char* text : {"", "fixed rate", "Fixed Rate ", " Biweekly", "Reverse", "Adjustable", "1"})
        EXPECT_FALSE(loanKindFromCaption(text).has_value()) << '"' << text << '"';
}

// A file may hold any code; one that is none of the four has no caption and reads as a monthly
// loan that is neither adjustable nor reverse, as every reader of the header treated it.
TEST(LoanKind, AnUnknownStoredCodeIsAMonthlyLoanWithoutCaption) {
    for (const std::int16_t code : {std::int16_t{0}, std::int16_t{4}, std::int16_t{8}, std::int16_t{-1},
                                    std::int16_t{32767}}) {
        const LoanKind kind = LoanKind::fromCode(code);
        EXPECT_FALSE(kind.isKnown()) << code;
        EXPECT_EQ(kind.code(), code);
        EXPECT_EQ(kind.caption(), "") << code;
        EXPECT_EQ(kind.paymentsPerYear(), 12) << code;
        EXPECT_FALSE(kind.isAdjustable() || kind.isReverse() || kind.isBiweekly()) << code;
        EXPECT_TRUE(kind.isAmortizing()) << code;
    }
}

}  // namespace
}  // namespace vh
