// The bytes of a short loan, checked once by hand against the record layout: 1,000 at 12 % for
// 3 months from 01/31/2004 (payment 340.02, dates clamped to 02/29, 03/31 and 04/30/2004).

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/engine/generation.h"
#include "tests/support/test_paths.h"

namespace vh {
namespace {

TEST(GoldenFile, ShortLoanIsByteIdentical) {
    LoanInputs in;
    in.amountText = "1000";
    in.rateText = "12";
    in.termText = "3";
    in.unit = TermUnit::Months;
    in.startText = "01/31/2004";
    in.description = "Golden";
    const GenerationOutcome out = generateLoan(in, 0);
    ASSERT_TRUE(out.loan);
    const auto golden = readWholeFile(test::sourceFile("tests/fixtures/golden_short_loan.vdh"));
    ASSERT_TRUE(golden);
    ASSERT_EQ(out.loan->file.bytes().size(), golden->size());
    for (std::size_t i = 0; i < golden->size(); ++i)
        ASSERT_EQ(out.loan->file.bytes()[i], (*golden)[i]) << "byte " << i << " (record " << i / 100 + 1 << ")";
}

}  // namespace
}  // namespace vh
