// The printed reports as recorded lines: which texts stand at which columns, on which sheet.

#include <gtest/gtest.h>

#include "core/common/money_text.h"
#include "core/engine/chart_print_text.h"
#include "core/engine/print_report.h"
#include "core/engine/recompute.h"
#include "core/engine/row_edits.h"
#include "tests/support/loan_fixture.h"
#include "tests/support/recording_report_printer.h"

namespace vh {
namespace {

using Lines = std::vector<const PrintedLine*>;

// Pairs what printReport sent to the recording printer with printReport's own return value, which
// tests read as whether the report ran to its end.
struct Printed {
    RecordingReportPrinter printer;
    bool complete = false;
};

// Opens the working file and prints one report into a fresh recording printer. A failed open is
// recorded by EXPECT_TRUE but does not stop the helper. loanType is only the text shown after
// "Loan Type:" in the loan block. choices default to empty and compact to false.
Printed print(const std::string& path, ReportKind kind, const std::string& loanType = "Fixed Rate",
              PrintChoices choices = {}, bool compact = false) {
    Printed p;
    RecordFile file;
    EXPECT_TRUE(file.open(path, true));
    p.complete = printReport(p.printer, {kind, choices, compact, loanType}, file);
    return p;
}

// Renders a line in the form the expectations use: each text as "@column text", with texts joined
// by " | ".
std::string describe(const PrintedLine* line) { return RecordingReportPrinter::describe(*line); }

// The text at a column of a line, empty when none stands there.
std::string at(const PrintedLine& line, int column) { return line.at(column); }

// A 100,000 loan at 6 % over 30 years, grouped by financial year at four years a page, needs
// ceil(30 / 4) = 8 pages.
TEST(PrintReport, ThirtyYearLoanByFinancialYearHasFourYearsAPage) {
    test::TempFolder folder;
    const Printed p = print(test::installLoan(folder, "100000", "6", "30"), ReportKind::Financial);
    ASSERT_TRUE(p.complete);
    const auto& lines = p.printer.lines;
    EXPECT_EQ(p.printer.pages(), 8);  // years 1-4, 5-8, ..., 29-30

    // The first page: two empty lines, its number, the title, an empty line, the loan block.
    EXPECT_TRUE(lines[0].texts.empty());
    EXPECT_TRUE(lines[1].texts.empty());
    EXPECT_EQ(describe(&lines[2]), "@120 page  1 ");
    EXPECT_EQ(describe(&lines[3]), "@18 Vardenholt 2004,  Loan Amortization Based on Financial Year");
    // Only the title's text carries a size of 12 and bold.
    EXPECT_EQ(lines[3].texts[0].size, 12);
    EXPECT_TRUE(lines[3].texts[0].bold);
    EXPECT_EQ(describe(&lines[5]), "@10 Loan Description:   ");
    // The loan block spreads over two lines, at columns 10, 45 and 80.
    EXPECT_EQ(describe(&lines[6]),
              "@10 Amount of Loan:  $100,000.00 | @45 Initial Interest Rate:   6 % | @80  Years in Loan:   30  Years");
    EXPECT_EQ(describe(&lines[7]), "@10 Loan Starting Date:   01/15/2004 | @45 Loan Type:   Fixed Rate");
    EXPECT_EQ(describe(&lines[9]),
              "@5 Year | @13 Pay # | @27 Date | @38 Rate | @50 MonthlyPay | @65 Interest | @77 PrincipalPay | "
              "@92 ExtraPay | @102 PrincipalBalance");
    // Payment 1 traced: interest 100,000 x 6 % / 12 = 500.00, principal 599.55 - 500.00 = 99.55,
    // balance 100,000 - 99.55 = 99,900.45.
    EXPECT_EQ(describe(&lines[10]),
              "@6  1  | @13  1  | @25 02/15/2004 | @40  6 % | @55 $599.55 | @70 $500.00 | @83 $99.55 | @100 $0.00 | "
              "@115 $99,900.45");
    EXPECT_FALSE(lines[10].texts[0].bold);

    // Year totals: years 1 to 4 on the first page, then four a page.
    const Lines totals = p.printer.linesStartingWith("Year ");
    // One total line per year, found by the "Year " prefix of its first text.
    ASSERT_EQ(totals.size(), 30u);
    for (int y = 1; y <= 30; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(at(*totals[y - 1], 6), "Year " + std::to_string(y) + "  Total:");
        // Year y lands on page (y - 1) / 4 + 1, so year 4 is on page 1, year 5 on page 2 and year
        // 29 on page 8.
        EXPECT_EQ(totals[y - 1]->page, (y - 1) / 4 + 1);
        EXPECT_TRUE(totals[y - 1]->texts[0].bold);
    }
    EXPECT_EQ(at(*totals[0], 50), "$7,194.60");  // 12 x $599.55

    // Every further page begins with an empty line, an empty line, its number, two empty lines and
    // the loan block.
    const Lines numbers = p.printer.linesStartingWith("page ");
    // Each of the 8 pages, the first included, carries one page-number line.
    ASSERT_EQ(numbers.size(), 8u);
    for (int page = 2; page <= 8; ++page) {
        // The first recorded line whose page field matches marks where that page begins.
        const auto first = std::find_if(lines.begin(), lines.end(), [&](const PrintedLine& l) { return l.page == page; });
        ASSERT_NE(first, lines.end());
        SCOPED_TRACE(page);
        EXPECT_TRUE(first[0].texts.empty());
        EXPECT_TRUE(first[1].texts.empty());
        // The page number stands at column 120, after two spaces, with a trailing space.
        EXPECT_EQ(describe(&first[2]), "@120 page  " + std::to_string(page) + " ");
        EXPECT_TRUE(first[3].texts.empty());
        EXPECT_TRUE(first[4].texts.empty());
        EXPECT_EQ(at(first[5], 10), "Loan Description:   ");
        EXPECT_EQ(at(first[9], 50), "MonthlyPay");
    }

    // The end: year 30's total and escrow lines, then the closing summary of two lines.
    const auto last = std::find_if(lines.begin(), lines.end(), [&](const PrintedLine& l) { return &l == totals[29]; });
    // Matching with rfind(..., 0) == 0 checks only that the text starts with the given words.
    EXPECT_EQ(at(last[1], 6).rfind("Escrow Payment:  $0.00      Bank Paid Taxes, Insurance,etc:  $0.00      Escrow Balance: $0.00", 0), 0u);
    EXPECT_TRUE(last[2].texts.empty());
    EXPECT_TRUE(last[3].texts.empty());
    // 360 x 599.55 = 215,838.00 and 215,838.00 - 100,000 = 115,838.00. Only the leading digits are
    // compared, so the last payment's cents are left open.
    EXPECT_EQ(at(last[4], 10).rfind("Entire Loan Total Payment:  $215,83", 0), 0u);
    EXPECT_TRUE(last[5].texts.empty());
    EXPECT_EQ(at(last[6], 10).rfind("Entire Loan Total Interest Payment:  $115,83", 0), 0u);
    EXPECT_TRUE(last[7].texts.empty());
    // The empty line after the interest total is the last line recorded.
    EXPECT_EQ(static_cast<std::size_t>(&last[7] - lines.data()), lines.size() - 1);
}

// A biweekly loan of 150,000 at 5.5 % over 15 years, installed as Biweekly and labelled
// "Biweekly".
TEST(PrintReport, BiweeklyLoanHasItsPayColumnAndTwoYearsAPage) {
    test::TempFolder folder;
    const Printed p =
        print(test::installLoan(folder, "150000", "5.5", "15", LoanType::Biweekly), ReportKind::Financial, "Biweekly");
    ASSERT_TRUE(p.complete);
    const Lines headings = p.printer.linesStartingWith("BiweeklyPay");
    ASSERT_FALSE(headings.empty());
    // The pay heading moves to column 48, and nothing stands at 50.
    EXPECT_EQ(at(*headings[0], 48), "BiweeklyPay");
    EXPECT_EQ(at(*headings[0], 50), "");
    const Lines totals = p.printer.linesStartingWith("Year ");
    ASSERT_GE(totals.size(), 3u);
    // Two years fit on a page: year 2's total is still on page 1, and year 3's starts page 2.
    EXPECT_EQ(totals[1]->page, 1);
    EXPECT_EQ(totals[2]->page, 2);
    // 26 rows make a year: the line before year 1's total is payment 26.
    const auto& lines = p.printer.lines;
    const auto total1 = std::find_if(lines.begin(), lines.end(), [&](const PrintedLine& l) { return &l == totals[0]; });
    // Line offsets count back from year 1's total: -1 is payment 26 and -26 is payment 1. Pay
    // numbers at column 13 are padded with spaces.
    EXPECT_EQ(at(total1[-1], 13), " 26 ");
    EXPECT_EQ(at(total1[-26], 13), " 1 ");
}

TEST(PrintReport, StatementOfTheFirstMonthWithPaymentsHasOneRowAndTheYearToDate) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // value() throws if no first payment date can be read from the file.
    const DateValue first = firstPaymentDate(path).value();
    // January holds no payment of a loan starting in January: nothing is printed.
    EXPECT_TRUE(statementPrintsNothing({1, 2004, 1, 2004}, first));
    EXPECT_EQ(emptyStatementReason({1, 2004, 1, 2004}, first),
              "the statement of 1/2004 holds no payment of this loan, whose first payment falls on 02/15/2004");
    // February 2004 holds the first payment. January 2005 lies after it, so neither month is
    // empty.
    EXPECT_FALSE(statementPrintsNothing({2, 2004, 1, 2004}, first));
    EXPECT_FALSE(statementPrintsNothing({1, 2005, 1, 2004}, first));

    const Printed p = print(path, ReportKind::Statement, "Fixed Rate", {2, 2004, 1, 2004});
    ASSERT_TRUE(p.complete);
    EXPECT_EQ(at(p.printer.lines[3], 18), "Vardenholt 2004,  Monthly Statement:  2/2004");
    // Only the 02/15/2004 row belongs to February's statement.
    const Lines rows = p.printer.linesStartingWith("02/");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(at(*rows[0], 25), "02/15/2004");
    const Lines total = p.printer.linesStartingWith("Calendar Year  2004  Year to Date:");
    ASSERT_EQ(total.size(), 1u);
    // With a single payment so far, the year-to-date payment at column 50 equals that payment.
    EXPECT_EQ(at(*total[0], 50), "$599.55");
    EXPECT_EQ(p.printer.linesStartingWith("Entire Loan Total Payment:").size(), 1u);
    EXPECT_EQ(p.printer.pages(), 1);
}

// Only a month before the month of the first payment is empty; the first calendar year is the
// first payment's, which may follow the year the loan starts in.
TEST(PrintReport, StatementOfAMonthBeforeTheFirstPaymentPrintsNothing) {
    // One statement month to check for a loan starting on start. nothing is the expected answer of
    // statementPrintsNothing.
    struct Case {
        const char* start;
        LoanType type;
        int month, year;
        bool nothing;
    };
    // A loan from 01/31/2004 or 11/30/2004 has its first payment in the following month, so only
    // its start month is empty. A loan from 12/15/2004 has its first payment in January 2005.
    const Case cases[] = {
        {"12/15/2004", LoanType::FixedRate, 1, 2005, false},
        {"12/15/2004", LoanType::FixedRate, 12, 2005, false},
        {"01/15/2004", LoanType::Biweekly, 1, 2004, false},
        {"01/31/2004", LoanType::FixedRate, 1, 2004, true},
        {"01/31/2004", LoanType::FixedRate, 2, 2004, false},
        {"11/30/2004", LoanType::FixedRate, 12, 2004, false},
        {"11/30/2004", LoanType::FixedRate, 11, 2004, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.month) + "/" + std::to_string(c.year));
        test::TempFolder folder;
        const std::string path = test::installLoan(folder, "100000", "6", "30", c.type, c.start);
        // The statement year and the calendar year are both the case's year.
        EXPECT_EQ(statementPrintsNothing({c.month, c.year, 1, c.year}, firstPaymentDate(path).value()), c.nothing);
    }
    test::TempFolder folder;
    // A file that does not exist gives no first payment date.
    EXPECT_FALSE(firstPaymentDate(folder.file("missing.tmp")));
}

TEST(PrintReport, StatementAfterTheLastPaymentHasTheYearToDateOnly) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // The last payment falls on 01/15/2034.
    const Printed p = print(path, ReportKind::Statement, "Fixed Rate", {6, 2034, 1, 2004});
    ASSERT_TRUE(p.complete);
    // After the last payment the month has no rows, but the year-to-date line is still printed.
    EXPECT_TRUE(p.printer.linesStartingWith("06/").empty());
    const Lines total = p.printer.linesStartingWith("Calendar Year  2034  Year to Date:");
    ASSERT_EQ(total.size(), 1u);
    // Payment 360 on 01/15/2034 is the only one in 2034, so its interest is the whole year-to-date
    // interest at column 64.
    EXPECT_EQ(at(*total[0], 64), formatMoney(test::rowOf(path, 360).Interest));
}

TEST(PrintReport, ChoicesOutsideTheListsFallBackToTheFirstEntry) {
    // Bounds the lists draw from: calendar years 2004 to 2034 and financial years 1 to 30.
    LoanSummary s;
    s.FirstCalendarYear = 2004;
    s.LastCalendarYear = 2034;
    s.PayoffYear = 30;
    struct Case {
        PrintChoiceTexts texts;
        int month, statementYear, financialYear, calendarYear;
    };
    // Each text that is outside its list, not a whole number, empty or not a number falls back to
    // the first entry. Examples: month "13", "2.5" or "-1" becomes 1; statement year "2035"
    // becomes 2004; financial year "31" or "0" becomes 1; calendar year "2003" or "abc" becomes
    // 2004. Values inside the lists, such as "2005", "30" and "2034", are kept.
    const Case cases[] = {
        {{"13", "2005", "30", "2034"}, 1, 2005, 30, 2034},
        {{"2.5", "2035", "31", "2003"}, 1, 2004, 1, 2004},
        {{"12", "", "0", "abc"}, 12, 2004, 1, 2004},
        {{"-1", "2004.0", "2", "2010"}, 1, 2004, 2, 2010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.month + " " + c.texts.statementYear);
        const PrintChoices n = normalisePrintChoices(c.texts, s);
        EXPECT_EQ(n.month, c.month);
        EXPECT_EQ(n.statementYear, c.statementYear);
        EXPECT_EQ(n.financialYear, c.financialYear);
        EXPECT_EQ(n.calendarYear, c.calendarYear);
    }
}

TEST(PrintReport, ClosingSummaryHasFiveLinesWithEarlyPayments) {
    test::TempFolder folder;
    const std::string path = test::installLoanWithExtra(folder, "117");
    const LoanSummary s = test::summaryOf(path);
    // A financial-year report of year 20 for the fixture loan with extra payments.
    const Printed p = print(path, ReportKind::FinancialYear, "Fixed Rate", {1, 2004, 20, 2004});
    ASSERT_TRUE(p.complete);
    const auto& lines = p.printer.lines;
    const std::vector<std::string> expected = {
        "Entire Loan Total Payment:  " + formatMoney(s.TotalPayment),
        "Entire Loan Total Interest Payment:  " + formatMoney(s.TotalInterest),
        "Entire Loan Total Payment Without Any Early Principal Payment:  " + formatMoney(s.BaseTotalPayment),
        "Early Principal Payment:  " + formatMoney(s.EarlyPrincipal),
        "Interest Saved From Early Principal Payment:  " + formatMoney(s.InterestSaved),
    };
    ASSERT_GE(lines.size(), 10u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The last ten lines alternate: a bold summary text at even offsets, each followed by an
        // empty line.
        const PrintedLine& l = lines[lines.size() - 10 + 2 * i];
        EXPECT_EQ(describe(&l), "@10 " + expected[i]);
        EXPECT_TRUE(l.texts[0].bold);
        EXPECT_TRUE(lines[lines.size() - 9 + 2 * i].texts.empty());
    }
    // Year 20 is the last: its total adds up payments 229 to 240.
    Currency extra;
    // Year 20 runs from payment 12 x 19 + 1 = 229 to 240. The total's column 92 sits under the
    // ExtraPay heading.
    for (int n = 229; n <= 240; ++n) extra = extra + test::rowOf(path, n).ExtraPayment;
    EXPECT_EQ(at(*p.printer.linesStartingWith("Year 20  Total:")[0], 92), formatMoney(extra));
}

TEST(PrintReport, CompactLeavesOutTheSpacingAndTheFirstPageNumber) {
    test::TempFolder folder;
    // The same 30-year loan as the first test, printed compact.
    const Printed p = print(test::installLoan(folder, "100000", "6", "30"), ReportKind::Financial, "Fixed Rate", {}, true);
    ASSERT_TRUE(p.complete);
    const auto& lines = p.printer.lines;
    EXPECT_TRUE(lines[0].texts.empty());
    EXPECT_EQ(at(lines[1], 18), "Vardenholt 2004,  Loan Amortization Based on Financial Year");
    EXPECT_EQ(at(lines[2], 10), "Loan Description:   ");
    const Lines numbers = p.printer.linesStartingWith("page ");
    // Pages 2 to 8 get page numbers, but the first page has none, so there are 7.
    ASSERT_EQ(numbers.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(numbers[i]->page, i + 2);
        EXPECT_EQ(at(*numbers[i], 120), "page  " + std::to_string(i + 2) + " ");
    }
    // A page begins with one empty line before its number and the loan block right after it.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const PrintedLine& l) { return l.page == 2; });
    EXPECT_TRUE(first[0].texts.empty());
    EXPECT_EQ(at(first[1], 120), "page  2 ");
    EXPECT_EQ(at(first[2], 10), "Loan Description:   ");
    // No empty line between a year's escrow line and the next year's rows.
    const auto total1 = std::find_if(lines.begin(), lines.end(),
                                     [](const PrintedLine& l) { return at(l, 6) == "Year 1  Total:"; });
    // total1[1] is year 1's escrow line, and payment 13 follows it directly.
    EXPECT_EQ(at(total1[2], 13), " 13 ");
}

TEST(PrintReport, ReverseMortgageHasItsOwnColumnsAndThreeSummaryLines) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "200000", "6", "10", LoanType::ReverseMortgage, "03/01/2004");
    // A reverse mortgage of 200,000 at 6 % over 10 years from 03/01/2004, printed for financial
    // year 1.
    const Printed p = print(path, ReportKind::FinancialYear, "Reverse Mortgage", {1, 2004, 1, 2004});
    ASSERT_TRUE(p.complete);
    const Lines heading = p.printer.linesStartingWith("Get #");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(describe(heading[0]),
              "@5 Year | @13 Get # | @27 Date | @38 Rate | @48 CashAdvance | @65 InterestAccrued | @85 LoanBalance | "
              "@105 Home Equity");
    // The loan block reads "Amount of Equity" in place of "Amount of Loan".
    EXPECT_EQ(at(*p.printer.linesStartingWith("Amount of Equity:  ")[0], 10), "Amount of Equity:  $200,000.00");
    const ScheduleRow r1 = test::rowOf(path, 1);
    // A row is found by its date text.
    const Lines row = p.printer.linesStartingWith(formatDate(r1.PayDate));
    ASSERT_EQ(row.size(), 1u);
    // The row's Interest, ExtraPayment and RemainingPrincipal fields fill columns 75, 95 and 115.
    EXPECT_EQ(at(*row[0], 75), formatMoney(r1.Interest));
    EXPECT_EQ(at(*row[0], 95), formatMoney(r1.ExtraPayment));
    EXPECT_EQ(at(*row[0], 115), formatMoney(r1.RemainingPrincipal));
    const ScheduleRow r12 = test::rowOf(path, 12);
    const Lines total = p.printer.linesStartingWith("Year 1  Total:");
    ASSERT_EQ(total.size(), 1u);
    // Year 1's total shows row 12's own field values at columns 68, 87 and 107.
    EXPECT_EQ(at(*total[0], 68), formatMoney(r12.Interest));
    EXPECT_EQ(at(*total[0], 87), formatMoney(r12.ExtraPayment));
    EXPECT_EQ(at(*total[0], 107), formatMoney(r12.RemainingPrincipal));
    const LoanSummary s = test::summaryOf(path);
    // The "Total Cash Advance" line carries the summary's InterestSaved value.
    EXPECT_EQ(p.printer.linesStartingWith("Total Cash Advance:  " + formatMoney(s.InterestSaved)).size(), 1u);
    EXPECT_EQ(p.printer.linesStartingWith("Total Interest Accrued:  ").size(), 1u);
    EXPECT_EQ(p.printer.linesStartingWith("Loan Balance:  ").size(), 1u);
    // None of the "Entire Loan" summary lines appear for this loan type.
    EXPECT_TRUE(p.printer.linesStartingWith("Entire Loan").empty());
}

TEST(PrintReport, CalendarYearsGroupThePaymentsOfEachYear) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // The calendar report is printed without choices.
    const Printed all = print(path, ReportKind::Calendar);
    ASSERT_TRUE(all.complete);
    const Lines totals = all.printer.linesStartingWith("Calendar Year  ");
    ASSERT_EQ(totals.size(), 31u);  // 2004 (11 payments) to 2034 (1 payment)
    EXPECT_EQ(at(*totals[0], 6), "Calendar Year  2004  Total:");
    EXPECT_EQ(at(*totals[0], 50), "$6,595.05");  // 11 x $599.55
    EXPECT_EQ(at(*totals[30], 6), "Calendar Year  2034  Total:");
    // Calendar year 2008, the fifth total, starts page 2.
    EXPECT_EQ(totals[4]->page, 2);

    // Year 2005 is chosen through the fourth field, the calendar year.
    const Printed one = print(path, ReportKind::CalendarYear, "Fixed Rate", {1, 2004, 1, 2005});
    ASSERT_TRUE(one.complete);
    EXPECT_EQ(at(one.printer.lines[3], 18), "Vardenholt 2004,  Loan Amortization for A Calendar Year:   2005");
    EXPECT_EQ(one.printer.linesStartingWith("01/15/2005").size(), 1u);
    EXPECT_EQ(one.printer.linesStartingWith("12/15/2005").size(), 1u);
    EXPECT_TRUE(one.printer.linesStartingWith("01/15/2006").empty());
    // A full calendar year holds 12 x 599.55 = 7,194.60.
    EXPECT_EQ(at(*one.printer.linesStartingWith("Calendar Year  2005  Total:")[0], 50), "$7,194.60");
}

TEST(PrintReport, AnUnreadableRowOrAFailingPrinterStopsTheReport) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // The file cut after payment 100.
    RecordImage image = test::loadImage(path);
    // The loaded image is cut at payment 100's record, so the rows read end before it. Year 8
    // (payments 85 to 96) still ends with a total, but year 9 (97 to 108) never does.
    image.truncate(rowRecord(100));
    RecordingReportPrinter cut;
    // An unreadable row makes printReport return false and leaves out the closing summary.
    EXPECT_FALSE(printReport(cut, {ReportKind::Financial, {}, false, "Fixed Rate"}, image));
    EXPECT_EQ(cut.linesStartingWith("Year 8  Total:").size(), 1u);
    EXPECT_TRUE(cut.linesStartingWith("Year 9  Total:").empty());
    EXPECT_TRUE(cut.linesStartingWith("Entire Loan").empty());

    RecordingReportPrinter failing;
    // The printer is set to fail after 50 lines. The report then stops and returns false, well
    // short of a full report.
    failing.failAfterLines = 50;
    EXPECT_FALSE(printReport(failing, {ReportKind::Financial, {}, false, "Fixed Rate"}, test::loadImage(path)));
    EXPECT_LT(failing.lines.size(), 70u);

    RecordingReportPrinter chart;
    // A chart kind is not printed by printReport: it returns false and records no lines.
    EXPECT_FALSE(printReport(chart, {ReportKind::LoanChart, {}, false, "Fixed Rate"}, test::loadImage(path)));
    EXPECT_TRUE(chart.lines.empty());
}

TEST(ChartPrintText, SummaryOfTheLoanUnderTheChart) {
    test::TempFolder folder;
    const std::string path = test::installLoanWithExtra(folder, "117");
    const LoanSummary s = test::summaryOf(path);
    EXPECT_EQ(chartPrintHead(ReportKind::LoanChart), "Vardenholt 2004:  Loan Chart");
    EXPECT_EQ(chartPrintHead(ReportKind::SummaryChart), "Vardenholt 2004:  Loan Summary Chart");
    const auto text = chartPrintTail(test::loadImage(path), "Fixed Rate");
    ASSERT_TRUE(text.has_value());
    // The chart tail lines end in CRLF. Only the first 150 characters are compared.
    EXPECT_EQ(text->substr(0, 150),
              std::string("Loan Description:  \r\n"
                          "Amount of Loan:  100000    Initial Interest Rate:  6%  Years in Loan:  30 Years\r\n"
                          "Loan Starting Date:  01/15/2004       Loan Type:  Fixed Rate\r\n")
                  .substr(0, 150));
    // Only the first five characters of the plain decimal are matched.
    EXPECT_NE(text->find("\r\nInterest Saved:  " + plainDecimal(s.InterestSaved).substr(0, 5)), std::string::npos);
    EXPECT_EQ(text->substr(text->size() - 2), "\r\n");

    test::TempFolder reverse;
    const auto rm = chartPrintTail(
        test::loadImage(test::installLoan(reverse, "200000", "6", "10", LoanType::ReverseMortgage, "03/01/2004")),
        "Reverse Mortgage");
    ASSERT_TRUE(rm.has_value());
    // For a reverse mortgage the tail uses "Amount of Equity", and only one space comes before the
    // rate.
    EXPECT_NE(rm->find("Amount of Equity:  200000    Initial Interest Rate: 6% "), std::string::npos);
    EXPECT_NE(rm->find("\r\nCash Advance:  "), std::string::npos);
    EXPECT_EQ(rm->find("Entire Loan"), std::string::npos);
    // An empty image gives no tail text.
    EXPECT_FALSE(chartPrintTail(RecordImage(), "Fixed Rate").has_value());
}

}  // namespace
}  // namespace vh
