// Update on damaged or hostile working files: a clear status, the file left as it was, no hang.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/common/file_ops.h"
#include "core/engine/recompute.h"
#include "tests/support/loan_fixture.h"

namespace vh {
using test::kFixed;
namespace {


// Decodes the summary record, applies change and writes the whole image back atomically. An ASSERT
// failure here only returns from the helper.
void editSummary(const std::string& path, const std::function<void(LoanSummary&)>& change) {
    RecordImage image = test::loadImage(path);
    LoanSummary s = LoanSummary::decode(*image.read(kSummaryRecord));
    change(s);
    image.write(kSummaryRecord, s.encode());
    ASSERT_TRUE(writeFileAtomically(path, image.bytes()));
}

// Same round trip as editSummary, for the schedule row of payment payNo.
void editRow(const std::string& path, long payNo, const std::function<void(ScheduleRow&)>& change) {
    RecordImage image = test::loadImage(path);
    ScheduleRow r = ScheduleRow::decode(*image.read(rowRecord(payNo)));
    change(r);
    image.write(rowRecord(payNo), r.encode());
    ASSERT_TRUE(writeFileAtomically(path, image.bytes()));
}

// One way to damage a fresh loan file, and the status recomputeWorkingFile must give for it.
struct BadCase {
    const char* name;
    std::function<void(const std::string&)> damage;
    RecomputeStatus status;
};

TEST(RecomputeBounds, DamagedFilesAreRefusedAndLeftAsTheyWere) {
    // Summary counts out of range and a header whose loan type code is changed to 9 are Damaged. A
    // NaN rate, a rate near the float limit and an extra payment of the lowest int64 ticks are
    // OutOfRange.
    const BadCase cases[] = {
        {"negative payment count", [](const std::string& p) { editSummary(p, [](LoanSummary& s) { s.PaymentCount = -5; }); },
         RecomputeStatus::Damaged},
        {"payment count past the file", [](const std::string& p) { editSummary(p, [](LoanSummary& s) { s.PaymentCount = 400; }); },
         RecomputeStatus::Damaged},
        {"no term", [](const std::string& p) { editSummary(p, [](LoanSummary& s) { s.TermPayments = -1; }); },
         RecomputeStatus::Damaged},
        {"NaN rate", [](const std::string& p) { editRow(p, 5, [](ScheduleRow& r) { r.Rate = std::nanf(""); }); },
         RecomputeStatus::OutOfRange},
        {"huge rate", [](const std::string& p) { editRow(p, 7, [](ScheduleRow& r) { r.Rate = 3e38f; }); },
         RecomputeStatus::OutOfRange},
        {"overflowing extra payment",
         [](const std::string& p) {
             editRow(p, 9, [](ScheduleRow& r) { r.ExtraPayment = Currency::fromTicks(std::numeric_limits<std::int64_t>::min()); });
         },
         RecomputeStatus::OutOfRange},
        {"reverse mortgage header",
         [](const std::string& p) {
             RecordImage image = test::loadImage(p);
             LoanHeader h = LoanHeader::decode(*image.read(kHeaderRecord));
             h.LoanTypeCode = 9;
             image.write(kHeaderRecord, h.encode());
             ASSERT_TRUE(writeFileAtomically(p, image.bytes()));
         },
         RecomputeStatus::Damaged},
        {"truncated before the summary",
         [](const std::string& p) {
             auto bytes = *readWholeFile(p);
             // Cut to 650 bytes, the file is reported as NotALoanFile.
             bytes.resize(650);
             ASSERT_TRUE(writeFileAtomically(p, bytes));
         },
         RecomputeStatus::NotALoanFile},
    };
    // Each case gets its own freshly installed loan. A failed update must give a status, a
    // non-empty error, and the file's bytes unchanged.
    for (const auto& c : cases) {
        test::TempFolder folder;
        const std::string path = test::installLoan(folder, "100000", "6", "30");
        c.damage(path);
        const auto before = readWholeFile(path);
        const RecomputeResult r = recomputeWorkingFile(path, kFixed);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_EQ(readWholeFile(path), before) << c.name;
    }
}

TEST(RecomputeBounds, MissingFileAndUnusableInputs) {
    test::TempFolder folder;
    EXPECT_EQ(recomputeWorkingFile(folder.file("none.tmp"), kFixed).status, RecomputeStatus::NoFile);
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // A zero amount, or 0 in place of 12 as the third input, is refused as Damaged.
    EXPECT_EQ(recomputeWorkingFile(path, {LoanType::FixedRate, Currency(), 12}).status, RecomputeStatus::Damaged);
    EXPECT_EQ(recomputeWorkingFile(path, {LoanType::FixedRate, Currency::fromWhole(100000), 0}).status,
              RecomputeStatus::Damaged);
}

TEST(RecomputeBounds, RowsThatNeverPayOffStopAtTheTerm) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // A schedule shortened to 100 rows whose last payment no longer covers the interest.
    editSummary(path, [](LoanSummary& s) { s.PaymentCount = 100; });
    // 1 a month cannot cover the interest on a balance above 80,000, which at 6 % / 12 is over 400
    // a month.
    editRow(path, 100, [](ScheduleRow& r) { r.Payment = Currency::fromWhole(1); });
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    // The schedule is extended to the 360-payment term instead of running on.
    EXPECT_EQ(r.paymentCount, 360);
    EXPECT_GT(r.summary.FinalBalance, Currency::fromWhole(80000));
    EXPECT_EQ(r.labels.termReduction, "N/A");
}

TEST(RecomputeBounds, LongestTermExtendsToThirtyTwoThousandPayments) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // 32767 is the largest term these tests set.
    editSummary(path, [](LoanSummary& s) { s.TermPayments = 32767; });
    // No interest and no payment: the balance stays until the last payment of the term.
    editRow(path, 360, [](ScheduleRow& r) {
        r.Rate = 0;
        r.Payment = Currency();
    });
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 32767);
    // 32767 - 360 = 32407 rows are appended past the existing ones.
    EXPECT_EQ(r.appendedRows, 32767 - 360);
    EXPECT_EQ(r.enabledYearButtons, 30);
    // The 32767 rows plus 10 further records.
    EXPECT_EQ(test::recordsIn(path), 32777);
}

TEST(RecomputeBounds, ZeroRateYearKeepsThePreviousYearsPayment) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30", LoanType::AdjustableRate);
    // The first 24 rows get AutoPayment = 1, and rows 13 to 24 also get a zero rate.
    for (long n = 1; n <= 24; ++n)
        editRow(path, n, [n](ScheduleRow& r) {
            r.AutoPayment = 1;
            if (n > 12) r.Rate = 0;
        });
    const RecomputeResult r = recomputeWorkingFile(path, {LoanType::AdjustableRate, Currency::fromWhole(100000), 12});
    ASSERT_TRUE(r.ok()) << r.error;
    const ScheduleRow r13 = test::rowOf(path, 13);
    // At a zero rate, payment 13 keeps year 1's 599.55. All of it goes to principal and none to
    // interest.
    EXPECT_EQ(r13.Payment, test::money("599.55"));
    EXPECT_EQ(r13.Interest, Currency());
    EXPECT_EQ(r13.Principal, test::money("599.55"));
}

TEST(RecomputeBounds, BalanceGrowingPastTheMoneyRangeIsReported) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    editSummary(path, [](LoanSummary& s) { s.TermPayments = 32767; });
    // A payment of 1 against 6 % interest over 32767 payments lets the balance compound without
    // bound.
    editRow(path, 360, [](ScheduleRow& r) { r.Payment = Currency::fromWhole(1); });
    const auto before = readWholeFile(path);
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    EXPECT_EQ(r.status, RecomputeStatus::OutOfRange);
    EXPECT_NE(r.error.find("outside the money range"), std::string::npos) << r.error;
    // The range failure leaves the file byte for byte as it was.
    EXPECT_EQ(readWholeFile(path), before);
}

}  // namespace
}  // namespace vh
