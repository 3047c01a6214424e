/*
 * Implements the new command. Loan texts from the options go into LoanInputs unparsed, apart from
 * the unit and type, which are mapped here. generateLoan reads them together with the date taken
 * as today. The generated file is written atomically to the -o path. A generation stop is a usage
 * error and a write failure exits with status 1. Only after a successful write is a start text
 * that fell back to today reported on standard error.
 */
#include <ctime>
#include <ostream>

#include "cli/amount_options.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "core/common/date.h"
#include "core/common/file_ops.h"
#include "core/engine/generation.h"

namespace vh::cli {

const char* const kNewHelp =
    "Usage: vardenholt-cli new --amount TEXT --rate TEXT --term TEXT [--unit years|months|biweeks]\n"
    "         [--type \"Fixed Rate\"|\"Adjustable Rate\"|\"Biweekly\"|\"Reverse Mortgage\"]\n"
    "         [--start TEXT] [--description TEXT] [--today MM/DD/YYYY] -o FILE\n\n"
    "Generates the loan file that New Loan Calculation leaves in the working file.\n"
    "The texts are read as the loan panel reads them ($150,000.00 and 150000 are the same amount;\n"
    "a start text that is no date means today, which standard error then says). Defaults: years,\n"
    "\"Fixed Rate\", start = today, empty description. Nothing is written when the loan cannot be\n"
    "generated (exit status 2).\n";

namespace {

// Today's local calendar date as a DateValue, using the reentrant localtime_r; tm_year counts from
// 1900 and tm_mon from 0, hence the offsets, and a date serialFromCivil rejects yields 0.
DateValue systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return serialFromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}).value_or(0);
}

TermUnit unitFrom(const std::string& text) {
    if (text == "years") return TermUnit::Years;
    if (text == "months") return TermUnit::Months;
    if (text == "biweeks") return TermUnit::Biweeks;
    throw UsageError("--unit must be years, months or biweeks, not '" + text + "'");
}

// loanTypeCodeFor gives 0 for text it does not know, which is refused here; any other code is cast
// straight to LoanType.
LoanType typeFrom(const std::string& text) {
    const std::int16_t code = loanTypeCodeFor(text);
    if (code == 0)
        throw UsageError("--type must be \"Fixed Rate\", \"Adjustable Rate\", \"Biweekly\" or \"Reverse Mortgage\", not '" +
                         text + "'");
    return static_cast<LoanType>(code);
}

}  // namespace

int runNew(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.valued = {"--amount", "--rate", "--term", "--unit", "--type", "--start", "--description", "--today", "-o"};
    const Args args(argv, options);
    if (!args.positional().empty()) throw UsageError("unexpected argument '" + args.positional().front() + "'");
    const auto output = args.value("-o");
    if (!output || output->empty()) throw UsageError("-o FILE is required");

    LoanInputs inputs;
    inputs.amountText = args.value("--amount").value_or("");
    refuseNegativeAmount("--amount", inputs.amountText);
    inputs.rateText = args.value("--rate").value_or("");
    inputs.termText = args.value("--term").value_or("");
    inputs.startText = args.value("--start").value_or("");
    inputs.description = args.value("--description").value_or("");
    inputs.unit = unitFrom(args.value("--unit").value_or("years"));
    inputs.type = typeFrom(args.value("--type").value_or("Fixed Rate"));

    // The system date is read first and replaced by --today when given, so a run can pin the date
    // that generation and the start-today rule use.
    DateValue today = systemToday();
    if (auto text = args.value("--today")) {
        auto parsed = parseDate(*text);
        if (!parsed) throw UsageError("--today is not a date: '" + *text + "'");
        today = *parsed;
    }

    const GenerationOutcome outcome = generateLoan(inputs, today);
    if (!outcome.loan) throw UsageError(describeStop(outcome.stop));
    std::string why;
    // On failure writeFileAtomically fills why, and the command returns 1, distinct from the
    // status 2 of a usage error; nothing is reported as written.
    if (!writeFileAtomically(*output, outcome.loan->file.bytes(), Durability::Flushed, &why)) {
        err << "vardenholt-cli new: cannot write " << *output << " (" << why << ")\n";
        return 1;
    }
    // The panel's rule, kept: a start that is no date is today. Said, since no panel shows it.
    if (const auto start = args.value("--start"); start && outcome.loan->startIsToday)
        err << "vardenholt-cli new: --start '" << *start << "' is not a date; the loan starts today, "
            << outcome.loan->startText << "\n";
    out << "Wrote " << *output << ": " << outcome.loan->paymentCount << " payments from "
        << outcome.loan->startText << "\n";
    return 0;
}

}  // namespace vh::cli
