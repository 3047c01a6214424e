// The undo snapshot and Undo, and a whole round trip: generate, edit, recompute, undo.

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/engine/escrow_edits.h"
#include "core/engine/recompute.h"
#include "core/engine/row_edits.h"
#include "core/engine/undo.h"
#include "tests/support/loan_fixture.h"

namespace vh {
using test::kFixed;
namespace {


// The snapshot is taken after an Update and before the first amortization edit. Undoing therefore
// restores the file byte for byte to that Update, dropping both the $30,000 extra on payment 12
// and the later escrow edit on payment 3.
TEST(Undo, RestoresTheStateBeforeTheFirstEditIncludingLaterEscrowEdits) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const std::string undo = undoCopyPath(folder.path());
    ASSERT_TRUE(recomputeWorkingFile(path, kFixed).ok());
    const auto afterUpdate = readWholeFile(path);

    // First amortization edit after an Update: the snapshot, then the edit and Update.
    ASSERT_TRUE(TakeUndoSnapshot(path, undo));
    ASSERT_EQ(setExtraPayment(path, 12, Currency::fromWhole(30000)), EditStatus::Done);
    const RecomputeResult updated = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(updated.ok());
    ASSERT_LT(updated.paymentCount, 360);
    // An escrow edit takes no snapshot.
    ASSERT_EQ(setEscrowPayment(path, 3, Currency::fromWhole(150)), EditStatus::Done);

    // undoEdits gets the loan type, amount and payments per year to rebuild the labels, year
    // buttons and scroll range of the restored file. These match what the first Update gave.
    const UndoResult r = undoEdits(path, undo, LoanType::FixedRate, Currency::fromWhole(100000), 12);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(readWholeFile(path), afterUpdate);
    EXPECT_EQ(test::rowOf(path, 3).EscrowPayment, Currency());
    EXPECT_EQ(r.summary.PaymentCount, 360);
    EXPECT_EQ(r.enabledYearButtons, 30);
    EXPECT_EQ(r.scrollMax, 348);
    EXPECT_EQ(r.labels.interestPayment, "$115,838.45");
    EXPECT_EQ(r.labels.interestSaved, "$0.00");
    EXPECT_EQ(r.labels.termReduction, "0 Month");

    // Recomputing the restored file gives the figures of the first Update again.
    const RecomputeResult again = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(readWholeFile(path), afterUpdate);
}

// Here the snapshot holds the compacted 100-payment file. After undo, the labels come from the
// copy's stored saving of 68,758.62 and reduction of 260 months, and the file is back to 110
// records.
TEST(Undo, ShowsTheStoredSavingOfTheCopy) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const std::string undo = undoCopyPath(folder.path());
    ASSERT_EQ(setExtraPayment(path, 100, Currency::fromWhole(200000)), EditStatus::Done);
    ASSERT_TRUE(recomputeWorkingFile(path, kFixed).ok());
    ASSERT_TRUE(TakeUndoSnapshot(path, undo));
    ASSERT_EQ(setExtraPayment(path, 50, Currency::fromWhole(1000)), EditStatus::Done);
    ASSERT_TRUE(recomputeWorkingFile(path, kFixed).ok());
    const UndoResult r = undoEdits(path, undo, LoanType::FixedRate, Currency::fromWhole(100000), 12);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.labels.interestSaved, "$68,758.62");
    EXPECT_EQ(r.labels.termReduction, "260 Months");
    EXPECT_EQ(r.enabledYearButtons, 9);
    EXPECT_EQ(r.scrollMax, 96);
    EXPECT_EQ(test::recordsIn(path), 110);
}

// A missing copy and a 500-byte file of 'x' both make undo fail with an error, and the working
// file keeps every byte.
TEST(Undo, WithoutAUsableCopyTheWorkingFileStays) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const auto before = readWholeFile(path);
    EXPECT_FALSE(undoEdits(path, folder.file("missing.tmp"), LoanType::FixedRate, Currency::fromWhole(100000), 12).ok);
    const std::string junk = folder.file("junk.tmp");
    ASSERT_TRUE(writeFileAtomically(junk, std::vector<std::uint8_t>(500, 'x')));
    const UndoResult r = undoEdits(path, junk, LoanType::FixedRate, Currency::fromWhole(100000), 12);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(readWholeFile(path), before);
}

}  // namespace
}  // namespace vh
