#pragma once
// Loans generated into a temporary program folder, and their records read back.

#include <gtest/gtest.h>

#include <string>

#include "core/common/file_ops.h"
#include "core/common/numeric_text.h"
#include "core/common/record_file.h"
#include "core/engine/generation.h"
#include "core/engine/recompute.h"
#include "core/engine/row_edits.h"
#include "core/formats/loan_records.h"
#include "core/formats/working_files.h"
#include "tests/support/temp_folder.h"

namespace vh::test {

// Update's inputs for the usual $100,000 fixed-rate monthly loan.
inline const RecomputeInputs kFixed{LoanType::FixedRate, Currency::fromWhole(100000), 12};

// Generates a loan as New Loan Calculation does and installs it as the folder's working file
// (with its undo copy); returns the working file's path.
inline std::string installLoan(const TempFolder& folder, const std::string& amount, const std::string& rate,
                               const std::string& term, LoanType type = LoanType::FixedRate,
                               const std::string& start = "01/15/2004", TermUnit unit = TermUnit::Years) {
    LoanInputs in;
    in.amountText = amount;
    in.rateText = rate;
    in.termText = term;
    in.startText = start;
    in.type = type;
    in.unit = unit;
    const GenerationOutcome out = generateLoan(in, 38000);
    EXPECT_TRUE(out.loan.has_value());
    EXPECT_TRUE(installWorkingFile(folder.path(), out.loan->file.bytes()));
    return workingFilePath(folder.path());
}

// $100,000 at 6 % for 30 years from 01/15/2004 with `extra` on every payment, updated as the
// year table does; the working file's path.
inline std::string installLoanWithExtra(const TempFolder& folder, const char* extra) {
    const std::string path = installLoan(folder, "100000", "6", "30");
    for (int n = 1; n <= 360; ++n) EXPECT_EQ(setExtraPayment(path, n, *parseCurrency(extra)), EditStatus::Done);
    EXPECT_TRUE(recomputeWorkingFile(path, {LoanType::FixedRate, Currency::fromWhole(100000), 12}).ok());
    return path;
}

inline RecordImage loadImage(const std::string& path) { return RecordImage(readWholeFile(path).value_or(std::vector<std::uint8_t>{})); }

inline ScheduleRow rowOf(const std::string& path, long payNo) {
    const auto r = loadImage(path).read(rowRecord(payNo));
    EXPECT_TRUE(r.has_value()) << "payment " << payNo;
    return r ? ScheduleRow::decode(*r) : ScheduleRow{};
}

inline LoanSummary summaryOf(const std::string& path) {
    const auto r = loadImage(path).read(kSummaryRecord);
    EXPECT_TRUE(r.has_value());
    return r ? LoanSummary::decode(*r) : LoanSummary{};
}

inline long recordsIn(const std::string& path) { return static_cast<long>(fileSize(path).value_or(0) / kRecordSize); }

inline Currency money(const char* text) { return parseCurrency(text).value(); }

}  // namespace vh::test
