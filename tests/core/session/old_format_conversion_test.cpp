// Old text loan files converted into loan files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/formats/loan_file.h"
#include "core/formats/working_files.h"
#include "core/session/old_format_conversion.h"
#include "tests/support/loan_fixture.h"

namespace vh {
namespace {

using test::money;

// An old loan file as the old program wrote it; `extraAt` pays `extra` with that payment.
std::string oldLoanText(const char* type = "Fixed Rate", const char* termLabel = "Years in Loan: ",
                        const char* term = "30", int rows = 360, int extraAt = 0, const char* extra = "0") {
    // The header lines end in CR LF, and termLabel decides whether the term is read in years or in
    // months.
    std::ostringstream t;
    t << "\"Loan Name: \",\"Our house\"\r\n\"Loan Amount: \",100000\r\n\"Interest Rate: \",6\r\n\"" << termLabel << "\","
      << term << "\r\n\"Starting Date: \",#2004-01-15#\r\n\"Loan Type: \",\"" << type << "\"\r\n";
    // Row n is dated (n % 12) + 1 of year 2004 + n / 12, so row 1 is 2004-02-15 and row 12 is
    // 2005-01-15; only row extraAt carries the extra payment in its eighth item.
    for (int n = 1; n <= rows; ++n) {
        const int month = (n % 12) + 1;
        const int year = 2004 + n / 12;
        t << "\"\",\"Pay No. " << n << "\",#" << year << "-" << (month < 10 ? "0" : "") << month << "-15#,6,599.55,0,0,"
          << (n == extraAt ? extra : "0") << ",0\r\n";
    }
    // The "*****" line with nine items ends the payment rows.
    t << "\"*****\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    return t.str();
}

// Written in binary so the CR LF line ends reach the file unchanged.
std::string writeOld(const test::TempFolder& folder, const std::string& text, const char* name = "loan.dat") {
    const std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The copy of the old file and the conversion's temporary file must both be gone after every
// conversion, whether it succeeds or fails.
void expectNoTemporaries(const std::string& programFolder) {
    EXPECT_FALSE(fileExists(joinPath(programFolder, kOldFileCopyName)));
    EXPECT_FALSE(fileExists(joinPath(programFolder, kConversionTempName)));
}

TEST(OldFormat, PaidOffAtPaymentTwoHundredCompactsToTwoHundredAndTenRecords) {
    test::TempFolder program;
    test::TempFolder user;
    // $150,000 extra at payment 200 is more than is still owed, so the loan ends there.
    const std::string text = oldLoanText("Fixed Rate", "Years in Loan: ", "30", 360, 200, "150000");
    const std::string path = writeOld(user, text);
    const ConversionResult r = Import0(program.path(), path, TermUnit::Years);
    ASSERT_TRUE(r.loan.has_value()) << r.reason;
    expectNoTemporaries(program.path());

    const std::string working = workingFilePath(program.path());
    // 200 payments are kept out of 360, so the term is cut by 360 - 200 = 160 payments, and
    // payment 200 falls in year 17, since 200 / 12 is about 16.7.
    EXPECT_EQ(test::recordsIn(working), 210);
    const LoanSummary s = test::summaryOf(working);
    EXPECT_EQ(s.PaymentCount, 200);
    EXPECT_EQ(s.TermPayments, 360);
    EXPECT_EQ(s.TermReduction, 160);
    EXPECT_EQ(s.PayoffYear, 17);
    EXPECT_EQ(s.FinalBalance, Currency());
    EXPECT_EQ(s.FirstCalendarYear, 2004);
    const ScheduleRow r199 = test::rowOf(working, 199);
    const ScheduleRow r200 = test::rowOf(working, 200);
    // The extra payment is cut to what payment 199 left owing less payment 200's principal, so the
    // balance ends at exactly zero.
    EXPECT_EQ(r200.ExtraPayment, r199.RemainingPrincipal - r200.Principal);  // cut to what was owed
    EXPECT_LT(r200.ExtraPayment, money("150000"));
    EXPECT_EQ(r200.RemainingPrincipal, Currency());
    EXPECT_EQ(s.EarlyPrincipal, r200.ExtraPayment);
    // The first month's interest is 100,000 * 0.06 / 12 = 500.
    EXPECT_EQ(test::rowOf(working, 1).Interest, money("500"));  // kept to four decimals, not rounded
    // Baseline: the level payment of $100,000 at 6 % over 360 months, unrounded.
    EXPECT_EQ(s.BaseInterest, money("115838.1891"));
    EXPECT_EQ(s.InterestSaved, s.BaseTotalPayment - s.TotalPayment);

    // The opened file now holds the loan; the text stays beside it; the undo copy equals the working file.
    EXPECT_EQ(readWholeFile(path), readWholeFile(working));
    EXPECT_EQ(readWholeFile(undoCopyPath(program.path())), readWholeFile(working));
    // The old text is kept beside the opened file as loan.original.vdh, unchanged.
    EXPECT_EQ(r.loan->keptTextPath, user.file("loan.original.vdh"));
    const auto kept = readWholeFile(r.loan->keptTextPath);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(std::string(kept->begin(), kept->end()), text);
    EXPECT_TRUE(readLoanFile(path).contents.has_value());  // opens without conversion next time

    EXPECT_EQ(r.loan->description, "Our house");
    EXPECT_EQ(r.loan->amountText, "$100,000.00");
    EXPECT_EQ(r.loan->rateText, "6");
    EXPECT_EQ(r.loan->startText, "01/15/2004");
    // One year button for each of the 17 years the loan runs.
    EXPECT_EQ(r.loan->enabledYearButtons, 17);
    EXPECT_EQ(r.loan->scrollMax, 192);
}

TEST(OldFormat, BiweeklyTermInYears) {
    test::TempFolder program;
    test::TempFolder user;
    // The label says years, so its unit wins over the Months passed in: 30 years of 26 payments is
    // 780 payments, with type code 2 and term unit code 1 in the header.
    const ConversionResult r =
        Import0(program.path(), writeOld(user, oldLoanText("Biweekly", "Years in Loan: ", "30", 10)), TermUnit::Months);
    ASSERT_TRUE(r.loan.has_value()) << r.reason;
    EXPECT_EQ(r.loan->summary.TermPayments, 780);
    EXPECT_EQ(r.loan->summary.TermYears, 30);
    EXPECT_EQ(r.loan->paymentsPerYear, 26);
    EXPECT_EQ(r.loan->unit, TermUnit::Years);
    const LoanHeader h = LoanHeader::decode(*test::loadImage(workingFilePath(program.path())).read(kHeaderRecord));
    EXPECT_EQ(h.LoanTypeCode, 2);
    EXPECT_EQ(h.TermUnit, 1);
}

TEST(OldFormat, AdjustableLoanInMonths) {
    test::TempFolder program;
    test::TempFolder user;
    const ConversionResult r = Import0(program.path(),
                                       writeOld(user, oldLoanText("Adjustable Rate", "Months in Loan: ", "120.5", 24)),
                                       TermUnit::Years);
    ASSERT_TRUE(r.loan.has_value()) << r.reason;
    EXPECT_EQ(r.loan->summary.TermPayments, 120);  // rounded, halves to even
    EXPECT_EQ(r.loan->summary.TermYears, 11);
    EXPECT_EQ(r.loan->summary.RateChanged, 1);
    EXPECT_EQ(r.loan->unit, TermUnit::Months);
    EXPECT_EQ(test::rowOf(workingFilePath(program.path()), 3).AutoPayment, 1);
}

struct BadCase {
    const char* name;
    std::string text;
};

TEST(OldFormat, InvalidFilesLeaveNothingBehind) {
    // A current-format loan whose signature record is damaged must be refused rather than read as
    // old text.
    std::string damagedLoan;
    {
        test::TempFolder f;
        const std::string path = test::installLoan(f, "100000", "6", "1");
        auto bytes = *readWholeFile(path);
        bytes[200 + 5] = 'x';  // the signature record no longer matches
        damagedLoan.assign(bytes.begin(), bytes.end());
    }
    std::string full = oldLoanText("Fixed Rate", "Years in Loan: ", "1", 12);
    const std::string truncatedEnd = full.substr(0, full.rfind("\"*****\"") + 20);  // "*****" and too few items
    const std::string noEnd = full.substr(0, full.rfind("\"*****\""));
    std::string badAmount = full;
    // Each variant below breaks one item of a valid one-year file: the amount, a date that does
    // not exist, a type the old format lacks, a term of 1e9, a payment number with no number and
    // an amount too large to hold.
    badAmount.replace(badAmount.find("100000"), 6, "lots");
    std::string badDate = full;
    badDate.replace(badDate.find("#2004-02-15#"), 12, "#2004-02-31#");
    std::string badType = full;
    badType.replace(badType.find("Fixed Rate"), 10, "Reverse Mortgage");
    std::string hugeTerm = full;
    hugeTerm.replace(hugeTerm.find("\",1\r\n"), 5, "\",1e9\r\n");
    std::string noPayNo = full;
    noPayNo.replace(noPayNo.find("Pay No. 3"), 9, "Pay No.");
    std::string hugeAmount = full;
    hugeAmount.replace(hugeAmount.find("100000"), 6, "1e300");

    const BadCase cases[] = {
        {"empty", ""},
        {"binary", std::string("\0\1\2\3\xff,\r\n\xa5", 8)},
        {"damaged current-format loan", damagedLoan},
        {"first item", "\"Loan:\",\"x\"\r\n"},
        {"only the name", "\"Loan Name: \",\"x\"\r\n"},
        {"end group too short", truncatedEnd},
        {"no end group", noEnd},
        {"amount", badAmount},
        {"date", badDate},
        {"loan type", badType},
        {"term", hugeTerm},
        {"payment number", noPayNo},
        {"amount overflow", hugeAmount},
        {"no payments", oldLoanText("Fixed Rate", "Years in Loan: ", "1", 0)},
    };
    // Each case gets fresh folders, so something left behind by one case cannot pass or fail
    // another.
    for (const auto& c : cases) {
        test::TempFolder program;
        test::TempFolder user;
        const std::string path = writeOld(user, c.text);
        const ConversionResult r = Import0(program.path(), path, TermUnit::Years);
        EXPECT_FALSE(r.loan.has_value()) << c.name;
        // Every refusal gives the same message to the user, and a reason that is not empty says
        // what was wrong.
        EXPECT_EQ(r.message, "This is an invalid loan file.") << c.name;
        EXPECT_FALSE(r.reason.empty()) << c.name;
        expectNoTemporaries(program.path());
        EXPECT_FALSE(fileExists(workingFilePath(program.path()))) << c.name;
        EXPECT_FALSE(fileExists(keptTextPath(path))) << c.name;
        // The old file must still exist with exactly its old bytes; a refused conversion changes
        // nothing the user owns.
        const auto after = readWholeFile(path);
        EXPECT_EQ(std::string(after->begin(), after->end()), c.text) << c.name;
    }
}

TEST(OldFormat, KeptTextStaysInTheOpenedFilesFolder) {
    // A .dat extension, in either case, is replaced by .original.vdh in the same folder; a name
    // with no dot becomes original.vdh in that folder.
    EXPECT_EQ(keptTextPath("/home/u/loan.dat"), "/home/u/loan.original.vdh");
    EXPECT_EQ(keptTextPath("/home/u/ab"), "/home/u/original.vdh");
    EXPECT_EQ(keptTextPath("/home/u/x.DAT"), "/home/u/x.original.vdh");
}

}  // namespace
}  // namespace vh
