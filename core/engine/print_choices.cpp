/*
 * Normalises the print dialog's texts against the loan summary and supplies report titles and term
 * words. It also checks whether a chosen statement month comes before the loan's first payment.
 */
#include "core/engine/print_choices.h"

#include <cmath>

#include "core/common/numeric_text.h"
#include "core/common/record_file.h"

namespace vh {

namespace {

// Only a whole number within low to high is taken. "3.5", text that is not a number, or 13 for a
// month all give the fallback.
int wholeNumberIn(const std::string& text, int low, int high, int fallback) {
    const auto value = parseNumber(text);
    if (!value || *value != std::floor(*value) || *value < low || *value > high) return fallback;
    return static_cast<int>(*value);
}

}  // namespace

std::string termWord(std::int16_t termUnit) {
    switch (termUnit) {
        case 1: return " Years";
        case 2: return " Months";
        case 3: return " Biweeks";
        default: return {};
    }
}

PrintChoices normalisePrintChoices(const PrintChoiceTexts& texts, const LoanSummary& summary) {
    const int first = summary.FirstCalendarYear;
    const int last = summary.LastCalendarYear;
    PrintChoices c;
    c.month = wholeNumberIn(texts.month, 1, 12, 1);
    // Years are limited to the loan's first through last calendar year, and financial years to 1
    // through PayoffYear. Each falls back to the lowest allowed value.
    c.statementYear = wholeNumberIn(texts.statementYear, first, last, first);
    c.calendarYear = wholeNumberIn(texts.calendarYear, first, last, first);
    c.financialYear = wholeNumberIn(texts.financialYear, 1, summary.PayoffYear, 1);
    return c;
}

std::optional<DateValue> firstPaymentDate(const std::string& workingFile) {
    RecordFile file;
    // Returns nullopt when the file cannot be opened or has no first row record.
    if (!file.open(workingFile, true)) return std::nullopt;
    const auto row = file.read(kFirstRowRecord);
    if (!row) return std::nullopt;
    return ScheduleRow::decode(*row).PayDate;
}

bool statementPrintsNothing(const PrintChoices& choices, DateValue firstPayment) {
    const auto first = civilFromSerial(firstPayment);
    // A first payment date with no civil form never counts as empty. Otherwise, with a first
    // payment in 3/2024, 2/2024 prints nothing and 3/2024 does not.
    if (!first) return false;
    return choices.statementYear < first->year || (choices.statementYear == first->year && choices.month < first->month);
}

std::string emptyStatementReason(const PrintChoices& choices, DateValue firstPayment) {
    return "the statement of " + std::to_string(choices.month) + "/" + std::to_string(choices.statementYear) +
           " holds no payment of this loan, whose first payment falls on " + formatDate(firstPayment);
}

std::string reportTitle(ReportKind kind, const PrintChoices& c) {
    const std::string product = kProductName;
    switch (kind) {
        case ReportKind::Statement:
            return product + ",  Monthly Statement:  " + std::to_string(c.month) + "/" + std::to_string(c.statementYear);
        case ReportKind::Financial: return product + ",  Loan Amortization Based on Financial Year";
        case ReportKind::Calendar: return product + ",  Loan Amortization Based on Calendar Year";
        case ReportKind::FinancialYear:
            return product + ",  Loan Amortization for A Financial Year:   " + std::to_string(c.financialYear);
        case ReportKind::CalendarYear:
            return product + ",  Loan Amortization for A Calendar Year:   " + std::to_string(c.calendarYear);
        // Chart kinds fall through to an empty title.
        case ReportKind::LoanChart:
        case ReportKind::SummaryChart: break;
    }
    return {};
}

}  // namespace vh
