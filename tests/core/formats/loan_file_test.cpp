/*
 * Checks that a loan file built by generation parses back, and that damaged or missing files give
 * no contents and a non-empty error. shortLoan builds a three-month loan in memory, and every test
 * starts from its RecordImage.
 */
#include "core/formats/loan_file.h"

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/engine/generation.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

RecordImage shortLoan() {
    LoanInputs in;
    in.amountText = "1000";
    in.rateText = "12";
    in.termText = "3";
    in.unit = TermUnit::Months;
    in.startText = "01/31/2004";
    // The spaces at both ends are expected to be trimmed on reading, as the first test checks.
    in.description = "  Short loan  ";
    return generateLoan(in, 0).loan->file;
}

TEST(LoanFile, ReadsWhatGenerationWrote) {
    const LoanFileResult r = parseLoanFile(shortLoan());
    ASSERT_TRUE(r.contents) << r.error;
    EXPECT_EQ(r.contents->description, "Short loan");
    EXPECT_EQ(r.contents->rows.size(), 3u);
    EXPECT_EQ(r.contents->rows[2].PayNo, 3);
}

TEST(LoanFile, RefusesDamagedFiles) {
    const RecordImage good = shortLoan();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Cuts the final 100 bytes, one record's length, off the end of the file.
    std::vector<std::uint8_t> truncated(good.bytes().begin(), good.bytes().end() - 100);
    std::vector<std::uint8_t> noSummary(good.bytes().begin(), good.bytes().begin() + 650);
    std::vector<std::uint8_t> badSignature = good.bytes();
    // Byte 200 is the first byte of the third record, and the file check compares its text with
    // case exact, so one changed letter fails it.
    badSignature[200] = 't';
    std::vector<std::uint8_t> negativeCount = good.bytes();
    // Setting both bytes to 0xFF makes the count stored there negative.
    negativeCount[620] = 0xFF;
    negativeCount[621] = 0xFF;
    const Case cases[] = {{"truncated rows", truncated},
                          {"no summary", noSummary},
                          {"bad signature", badSignature},
                          {"negative count", negativeCount},
                          {"empty", {}}};
    for (const auto& c : cases) {
        const LoanFileResult r = parseLoanFile(RecordImage(c.bytes));
        EXPECT_FALSE(r.contents) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
    }
}

TEST(LoanFile, MissingFileIsReported) {
    test::TempFolder folder;
    const LoanFileResult r = readLoanFile(folder.file("none.vdh"));
    EXPECT_FALSE(r.contents);
    EXPECT_NE(r.error.find("no such file"), std::string::npos);
}

}  // namespace
}  // namespace vh
