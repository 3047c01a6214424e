/*
 * Implements the print command. It parses the kind, month, year and output path, and opens a
 * WorkingCopy. It starts from normalisePrintChoices applied to empty choices and the loan's
 * summary, then overrides the month and year. A statement that would print nothing is refused
 * before any output. Only builds with VARDENHOLT_CHART_RENDERING write the PDF, through
 * ui::writeReportPdf; other builds validate the same arguments and then refuse.
 */
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/working_copy.h"
#include "core/common/path_ending.h"
#include "core/engine/print_choices.h"
#ifdef VARDENHOLT_CHART_RENDERING
#include "gui/printing/pdf_report.h"
#endif

namespace vh::cli {

const char* const kPrintHelp =
    "Usage: vardenholt-cli print FILE --kind KIND [--month M] [--year Y] [--compact] -o OUT.pdf\n\n"
    "A loan file's printed report as a PDF on Letter paper, the pages the print window sends to\n"
    "the printer. KIND is one of\n"
    "  statement      one month's payments and the calendar year to date (--month, --year)\n"
    "  financial      the entire loan by financial year, four years a page (two if biweekly)\n"
    "  calendar       the entire loan by calendar year\n"
    "  year           one financial year (--year 1 to the payoff year)\n"
    "  calendar-year  one calendar year (--year)\n"
    "  chart          the loan chart with the loan's summary\n"
    "  summary-chart  the summary chart with the loan's summary\n\n"
    "  --month M      1 to 12 (default 1)\n"
    "  --year Y       a calendar year of the loan (default its first), or for 'year' the\n"
    "                 financial year (default 1)\n"
    "  --compact      leave out the spacing lines, as the window's Compact format\n\n"
    "A bad kind, month or year, or a statement of a month before the first payment, gives exit\n"
    "status 2 and writes nothing; the PDF is written whole or not at all.\n";

namespace {

// The lookup compares the text exactly, so any other text, including a different letter case,
// throws a UsageError listing the accepted names.
ReportKind kindNamed(const std::string& name) {
    static const std::pair<const char*, ReportKind> kinds[] = {
        {"statement", ReportKind::Statement},         {"financial", ReportKind::Financial},
        {"calendar", ReportKind::Calendar},           {"year", ReportKind::FinancialYear},
        {"calendar-year", ReportKind::CalendarYear},  {"chart", ReportKind::LoanChart},
        {"summary-chart", ReportKind::SummaryChart},
    };
    for (const auto& [n, kind] : kinds)
        if (name == n) return kind;
    throw UsageError("--kind must be statement, financial, calendar, year, calendar-year, chart or summary-chart, not '" +
                     name + "'");
}

}  // namespace

int runPrint(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.flags = {"--compact"};
    options.valued = {"--kind", "--month", "--year", "-o"};
    const Args args(argv, options);
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const auto kindName = args.value("--kind");
    if (!kindName) throw UsageError("give --kind");
    const ReportKind kind = kindNamed(*kindName);
    const auto output = args.value("-o");
    // Both a missing -o and a path not ending in ".pdf" give the same message, so "report.txt" is
    // refused before the loan file is opened.
    if (!output || !hasEnding(*output, ".pdf")) throw UsageError("give -o OUT.pdf");
    const std::string& file = args.positional().front();
    const WorkingCopy copy(file);
    const LoanSummary& s = copy.summary();
    // Defaults come from normalisePrintChoices given empty choices and the summary; the options
    // below overwrite only the fields they name.
    PrintChoices choices = normalisePrintChoices({}, s);
    if (const auto month = args.value("--month")) choices.month = intOption("--month", *month, 1, 12);
    // For the year kind, --year is a financial year from 1 to PayoffYear. For every other kind it
    // sets both the statement and calendar year, bounded by the loan's first and last calendar
    // years.
    if (const auto year = args.value("--year")) {
        if (kind == ReportKind::FinancialYear)
            choices.financialYear = intOption("--year", *year, 1, s.PayoffYear);
        else
            choices.statementYear = choices.calendarYear =
                intOption("--year", *year, s.FirstCalendarYear, s.LastCalendarYear);
    }
    // When firstPaymentDate has no value, 0 is what the statement check and its reason receive.
    const DateValue firstPayment = firstPaymentDate(copy.path()).value_or(0);
    if (kind == ReportKind::Statement && statementPrintsNothing(choices, firstPayment))
        throw UsageError(emptyStatementReason(choices, firstPayment));
    // Every argument is checked first, so that a build without Qt judges them alike.
#ifndef VARDENHOLT_CHART_RENDERING
    (void)out;
    (void)err;
    throw UsageError("this build cannot print (it was built without Qt)");
#else
    const ReportRequest request{kind, choices, args.has("--compact"), copy.header().kind()};
    // writeReportPdf returns an empty string on success and error text otherwise; a failure exits
    // with 1 rather than the usage status.
    const std::string error = ui::writeReportPdf(copy.path(), request, *output);
    if (!error.empty()) {
        err << "vardenholt-cli print: " << error << "\n";
        return 1;
    }
    (void)out;
    return 0;
#endif
}

}  // namespace vh::cli
