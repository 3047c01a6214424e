// A loan file in memory with what the program computes from it: Update's recomputation (read
// back as a loan file), the charts' values and CSV, a printed report's lines, and the year
// table's texts and totals for the first, a middle and the last year.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/engine/chart_print_text.h"
#include "core/engine/current_payment.h"
#include "core/engine/entire_loan_labels.h"
#include "core/engine/print_report.h"
#include "core/engine/year_texts.h"
#include "core/engine/year_totals.h"
#include "core/formats/loan_file.h"
#include "fuzz/counting_printer.h"
#include "fuzz/loan_checks.h"

namespace {

using vh::Currency;

void showTotals(const std::optional<vh::PeriodTotals>& t) {
    if (!t) return;
    for (Currency c : {t->interest, t->principal, t->extra, t->escrow, t->bankPaid, t->yearTotalPay})
        (void)vh::formatMoney(c);
    if (t->remaining) (void)vh::formatMoney(*t->remaining);
    if (t->escrowBalance) (void)vh::formatMoney(*t->escrowBalance);
}

// The year table at a financial year and a calendar year: its rows, totals and banner.
void yearTable(const vh::RecordImage& image, const vh::LoanFileContents& c, int p, int year, int calendarYear) {
    const bool reverse = c.header.LoanTypeCode == static_cast<std::int16_t>(vh::LoanType::ReverseMortgage);
    const int n = c.summary.PaymentCount;
    (void)vh::financialYearBanner(year, c.summary.FinalBalance, c.header.LoanAmount, c.summary.PayoffYear,
                                  c.summary.PayoffDate);
    const long first = static_cast<long>(p) * (year - 1);
    for (long i = first; i < first + 12 && i < n; ++i) {
        const vh::ScheduleRow& row = c.rows[static_cast<std::size_t>(i)];
        (void)vh::formatDate(row.PayDate);
        for (Currency v : {row.Interest, row.Principal, row.ExtraPayment, row.RemainingPrincipal, row.EscrowPayment,
                           row.BankPaidEscrow, row.EscrowBalance})
            (void)vh::formatMoney(v);
        (void)vh::singleText(row.Rate);
    }
    showTotals(vh::financialYearTotals(image, n, p, year, reverse));
    if (const auto period = vh::findCalendarPeriod(image, n, p, calendarYear)) {
        if (period->first < vh::kFirstRowRecord || period->last < period->first ||
            period->last > vh::rowRecord(n) || period->last - period->first > p)
            std::abort();
        showTotals(vh::calendarPeriodTotals(image, *period, reverse));
    }
}

void printOneReport(const vh::RecordImage& image, const vh::LoanFileContents& c, const std::uint8_t* knob) {
    const vh::LoanKind type = c.header.kind();
    const vh::PrintChoiceTexts texts{std::to_string(knob[0] % 14), std::to_string(c.summary.FirstCalendarYear + knob[1] % 4),
                                     std::to_string(knob[2] % 40), std::to_string(c.summary.LastCalendarYear - knob[3] % 4)};
    const vh::PrintChoices choices = vh::normalisePrintChoices(texts, c.summary);
    constexpr vh::ReportKind kinds[] = {vh::ReportKind::Statement, vh::ReportKind::Financial, vh::ReportKind::Calendar,
                                        vh::ReportKind::FinancialYear, vh::ReportKind::CalendarYear};
    vh::fuzz::CountingPrinter printer;
    (void)vh::printReport(printer, {kinds[knob[4] / 2 % 5], choices, (knob[4] & 1) != 0, type}, image);
    (void)vh::chartPrintTail(image, type);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::RecordImage image(std::vector<std::uint8_t>(data, data + size));
    const vh::LoanFileResult result = vh::parseLoanFile(image);
    if (!result.contents) return 0;
    const auto& c = *result.contents;
    // The banner record is not checked by the reader, so its bytes choose the years, the report
    // and whether the chart's CSV is written: one report and half the CSVs per input keep a term
    // of 32,767 payments from costing each input every text the program could make of it.
    std::uint8_t knob[6];
    for (std::size_t i = 0; i < sizeof knob; ++i) knob[i] = data[i];
    const int p = c.header.kind().paymentsPerYear();
    const vh::RecomputeInputs inputs = vh::fuzz::panelInputs(c.header);

    // The year table where the loan opens, and Undo's labels.
    const int years = (c.summary.PaymentCount + p - 1) / p;
    const int spanYears = std::max(0, c.summary.LastCalendarYear - c.summary.FirstCalendarYear);
    const int year = 1 + (years > 0 ? knob[0] % years : 0);
    yearTable(image, c, p, year, c.summary.FirstCalendarYear + (spanYears > 0 ? knob[1] % (spanYears + 1) : 0));
    yearTable(image, c, p, std::max(1, years), c.summary.LastCalendarYear);
    (void)vh::termReductionText(c.summary.TermReduction, c.header.kind(), c.summary.RateChanged);
    (void)vh::labelsAfterUndo(c.summary, c.header.LoanAmount, inputs.loanKind);
    if (const auto now = vh::currentPayment(c.header.StartDate, c.header.StartDate + 31.0 * knob[2], p,
                                            inputs.loanKind.isReverse(), c.summary.PaymentCount))
        if (now->payment < 1 || now->payment > c.summary.PaymentCount) std::abort();

    vh::fuzz::checkCharts(image, inputs, (knob[5] & 1) != 0);
    printOneReport(image, c, knob);
    vh::fuzz::checkUpdate(image, inputs);
    return 0;
}
