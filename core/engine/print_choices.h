#pragma once
// The choices of a printed report: its kind, the month and years it covers as the print
// window's lists hold them, and the title each kind prints.

#include <optional>
#include <string>

#include "core/common/date.h"
#include "core/formats/loan_records.h"

namespace vh {

enum class ReportKind {
    Statement = 1,     // one month's payments with the year to date
    Financial = 2,     // the entire loan by financial year
    Calendar = 3,      // the entire loan by calendar year
    FinancialYear = 4, // one financial year
    CalendarYear = 5,  // one calendar year
    LoanChart = 6,
    SummaryChart = 7,
};

constexpr bool isChartKind(ReportKind kind) { return kind == ReportKind::LoanChart || kind == ReportKind::SummaryChart; }

// " Years", " Months" or " Biweeks" for a term unit code; empty for another code.
std::string termWord(std::int16_t termUnit);

// The lists' texts as typed or chosen.
struct PrintChoiceTexts {
    std::string month;
    std::string statementYear;
    std::string financialYear;
    std::string calendarYear;
};

struct PrintChoices {
    int month = 1;
    int statementYear = 0;
    int financialYear = 1;
    int calendarYear = 0;
};

// Each list falls back to its first entry unless it holds a whole number within its range: the
// month 1 to 12, the calendar years FirstCalendarYear to LastCalendarYear, the financial year 1
// to PayoffYear.
PrintChoices normalisePrintChoices(const PrintChoiceTexts& texts, const LoanSummary& summary);

// The date of a working file's first payment; empty when it cannot be read.
std::optional<DateValue> firstPaymentDate(const std::string& workingFile);

// A statement of a month before the month of the loan's first payment holds no payment and no
// year to date: it is not printed at all. (The first calendar year is the first payment's, so
// the month the loan starts in may be of the year before, and a biweekly loan pays in it.)
bool statementPrintsNothing(const PrintChoices& choices, DateValue firstPayment);

// Why such a statement is not printed: "the statement of 1/2004 holds no payment of this loan,
// whose first payment falls on 02/15/2004".
std::string emptyStatementReason(const PrintChoices& choices, DateValue firstPayment);

// "Vardenholt 2004,  Loan Amortization Based on Financial Year" and its siblings; empty for a
// chart.
std::string reportTitle(ReportKind kind, const PrintChoices& choices);

}  // namespace vh
