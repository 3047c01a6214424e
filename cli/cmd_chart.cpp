/*
 * Produces the loan chart or the summary chart of a loan file, either as CSV text or as a rendered
 * PNG or SVG image. The file is read whole and checked for a valid signature, header and summary
 * record before anything is printed. Its header gives the loan kind and amount, from which either
 * the payment series or the summary values are built. Image output exists only in builds with
 * chart rendering compiled in; other builds accept only --csv.
 */
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "core/common/file_ops.h"
#include "core/engine/chart_csv.h"
#include "core/engine/chart_series.h"
#include "core/formats/loan_records.h"
#ifdef VARDENHOLT_CHART_RENDERING
#include "gui/charts/chart_export.h"
#endif

namespace vh::cli {

// Help for the chart command.
const char* const kChartHelp =
    "Usage: vardenholt-cli chart FILE [--summary] (--csv | -o OUT.png|OUT.svg)\n\n"
    "The loan chart of a loan file: the remaining principal after each payment as scheduled\n"
    "and without any early payment (for a reverse mortgage the loan balance). With --summary,\n"
    "the summary chart: principal, total payment without and with early principal payment,\n"
    "interest payment, early principal payment and interest saved (a reverse mortgage: equity,\n"
    "cash advance, interest accrued, loan balance).\n\n"
    "  --csv        print the values as CSV: point,scheduled,without_early (point 0 is the loan\n"
    "               amount before the first payment; a cell is empty where its series has\n"
    "               ended), or item,amount with --summary; amounts to the cent\n"
    "  -o OUT       render the chart as the program's window draws it, 1200 x 800 pixels, to a\n"
    "               PNG or SVG file (by its ending); needs no display\n\n"
    "A file that is not a loan file gives exit status 2 and writes nothing.\n";

namespace {

// Every failure here is a UsageError, so a bad file stops the command before any output. A missing
// file and an unreadable one get different messages.
RecordImage readLoanImage(const std::string& path) {
    auto bytes = readWholeFile(path);
    if (!bytes) throw UsageError(fileExists(path) ? "cannot read " + path : "no such file: " + path);
    RecordImage image(std::move(*bytes));
    const auto signature = image.read(kSignatureRecord);
    // A missing signature record is passed as a null pointer so passesLoanFileCheck decides that
    // case as well.
    if (!passesLoanFileCheck(signature ? &*signature : nullptr))
        throw UsageError(path + ": not a loan file (its signature record is missing or wrong)");
    if (!image.read(kHeaderRecord) || !image.read(kSummaryRecord))
        throw UsageError(path + ": the loan file is truncated (its header or summary record is missing)");
    return image;
}

}  // namespace

int runChart(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.flags = {"--csv", "--summary"};
    options.valued = {"-o"};
    const Args args(argv, options);
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const auto output = args.value("-o");
    // The equality is true both when neither output is chosen and when both are, so exactly one of
    // the two must be given.
    if (args.has("--csv") == output.has_value()) throw UsageError("give either --csv or -o OUT.png|OUT.svg");
#ifdef VARDENHOLT_CHART_RENDERING
    if (output && !ui::isChartImagePath(*output)) throw UsageError("the output file must end in .png or .svg");
#else
    if (output) throw UsageError("this build cannot render charts (it was built without Qt); use --csv");
#endif
    const std::string& path = args.positional().front();
    const RecordImage image = readLoanImage(path);
    // The header record is present here, because readLoanImage has already required it.
    const LoanHeader header = LoanHeader::decode(*image.read(kHeaderRecord));
    const LoanKind kind = header.kind();

    LoanChartSeries series;
    SummaryChartValues summary;
    const bool isSummary = args.has("--summary");
    // Only one of series and summary is filled; the other stays default-constructed and unused.
    if (isSummary)
        summary = summaryChartValues(image, kind);
    else
        series = loanChartSeries(image, {kind, header.LoanAmount, kind.paymentsPerYear()});
    if (!output) {
        out << (isSummary ? summaryChartCsv(summary) : loanChartCsv(series));
        return 0;
    }
#ifdef VARDENHOLT_CHART_RENDERING
    // Exactly one of the two pointers is non-null, telling the exporter which chart to draw. A
    // non-empty returned string is the error.
    const std::string error =
        ui::exportChartOffscreen(isSummary ? nullptr : &series, isSummary ? &summary : nullptr, *output);
    if (!error.empty()) {
        err << "vardenholt-cli chart: " << error << "\n";
        return 1;
    }
#else
    (void)err;
#endif
    return 0;
}

}  // namespace vh::cli
