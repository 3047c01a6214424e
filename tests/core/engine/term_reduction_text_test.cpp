/*
 * Checks the text of the term-reduction label and the two ways the entire-loan labels are built.
 * termReductionText is driven by a table of reduction count, loan type and rate-changed flag.
 * labelsAfterUpdate decides from base and total interest whether the saving is shown or reads N/A.
 * labelsAsStored shows the summary's stored figures unchanged.
 */
#include <gtest/gtest.h>

#include "core/engine/entire_loan_labels.h"
#include "core/engine/year_texts.h"
#include "core/formats/loan_kind.h"

namespace vh {
namespace {

struct TextCase {
    int reduction;
    LoanType type;
    int rateChanged;
    const char* text;
};

// The unit is singular for 0 and 1 and plural from 2, in months or biweeks by loan type. A
// negative reduction reads N/A. An adjustable loan whose rate changed reads N/A only when it saved
// nothing; otherwise its months are shown.
TEST(TermReductionText, FollowsTheLoanTypeAndTheCount) {
    const TextCase cases[] = {
        {0, LoanType::FixedRate, 0, "0 Month"},         {1, LoanType::FixedRate, 0, "1 Month"},
        {2, LoanType::FixedRate, 0, "2 Months"},        {260, LoanType::FixedRate, 0, "260 Months"},
        {-1, LoanType::FixedRate, 0, "N/A"},            {0, LoanType::Biweekly, 0, "0 Biweek"},
        {1, LoanType::Biweekly, 0, "1 Biweek"},          {3, LoanType::Biweekly, 0, "3 Biweeks"},
        {-4, LoanType::Biweekly, 0, "N/A"},              {0, LoanType::AdjustableRate, 1, "N/A"},
        {0, LoanType::AdjustableRate, 0, "0 Month"},    {5, LoanType::AdjustableRate, 1, "5 Months"},
        {1, LoanType::AdjustableRate, 1, "1 Month"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(termReductionText(c.reduction, c.type, c.rateChanged), c.text)
            << c.reduction << " " << LoanKind(c.type).caption();
}

// $34 on $100,000 is 0.00034 of the loan, so both the saving and the reduction read N/A. The
// interest and total labels still show their figures.
TEST(EntireLoanLabels, DearerLoanReadsNotApplicable) {
    LoanSummary s;
    s.BaseInterest = Currency::fromWhole(115838);
    s.TotalInterest = Currency::fromWhole(115872);  // $34 dearer on $100,000: above 0.00001
    s.TotalPayment = Currency::fromWhole(215872);
    const auto labels = labelsAfterUpdate(s, Currency::fromWhole(100000), LoanType::FixedRate);
    EXPECT_EQ(labels.interestSaved, "N/A");
    EXPECT_EQ(labels.termReduction, "N/A");
    EXPECT_EQ(labels.interestPayment, "$115,872.00");
    EXPECT_EQ(labels.totalPayment, "$215,872.00");

    // 10,000 ticks is $1 (5,000 ticks print as $0.50 below). That is exactly 0.00001 of the loan,
    // which still reads as no change.
    s.TotalInterest = Currency::fromTicks(s.BaseInterest.ticks() + 10000);  // $1 dearer: negligible
    const auto close = labelsAfterUpdate(s, Currency::fromWhole(100000), LoanType::FixedRate);
    EXPECT_EQ(close.interestSaved, "$0.00");
    EXPECT_EQ(close.termReduction, "0 Month");
}

// An opened loan shows the figures its file holds, unlike Update, which recomputes the saving
// (a tiny stored saving stays as stored); a reverse mortgage shows its final balance.
TEST(EntireLoanLabels, AsStoredShowTheFileFigures) {
    struct Case {
        const char* type;
        int reduction;
        int rateChanged;
        const char* termReduction;
    };
    const Case cases[] = {
        {"Fixed Rate", 12, 0, "12 Months"},
        {"Biweekly", 1, 0, "1 Biweek"},
        {"Adjustable Rate", 0, 1, "N/A"},
        {"Reverse Mortgage", 0, 0, "$215,872.00"},
    };
    LoanSummary s;
    s.BaseInterest = Currency::fromWhole(115838);
    s.TotalInterest = Currency::fromWhole(115872);
    s.TotalPayment = Currency::fromWhole(215872);
    // The stored saving of 5,000 ticks prints as $0.50. After an Update, these interest figures
    // would give N/A instead.
    s.InterestSaved = Currency::fromTicks(5000);
    for (const Case& c : cases) {
        s.TermReduction = static_cast<std::int16_t>(c.reduction);
        s.RateChanged = static_cast<std::int16_t>(c.rateChanged);
        // For the reverse mortgage the term label reads $215,872.00, the figure set as
        // TotalPayment; the other three types show their reduction text.
        const EntireLoanLabels labels = labelsAsStored(s, *loanKindFromCaption(c.type));
        EXPECT_EQ(labels.interestPayment, "$115,872.00") << c.type;
        EXPECT_EQ(labels.totalPayment, "$215,872.00") << c.type;
        EXPECT_EQ(labels.interestSaved, "$0.50") << c.type;
        EXPECT_EQ(labels.termReduction, c.termReduction) << c.type;
    }
}

}  // namespace
}  // namespace vh
