/*
 * Runs the loan calculator once from command-line texts and prints the resulting fields. The mode
 * picks which options are allowed. The texts go into a set of cleared fields unchanged, so an
 * option left out stays an empty field for calculateLoan to fill. The output lists the fields for
 * the mode, with multi-line texts indented under their label, or every field as one JSON object.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/amount_options.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "core/tools/calculators/calculator_view.h"
#include "core/tools/calculators/loan_calculator.h"

namespace vh::cli {

// Help for the calc command.
const char* const kCalcHelp =
    "Usage: vardenholt-cli calc --mode traditional|biweekly|reverse|interest [--amount TEXT] [--rate TEXT]\n"
    "         [--term TEXT] [--unit years|months] [--payment TEXT] [--settlement DATE] [--start DATE]\n"
    "         [--json]\n\n"
    "Runs the loan calculator once on the texts as typed; an option left out is an empty field.\n"
    "Leave exactly one of amount, rate, term and payment empty and it is computed (traditional,\n"
    "biweekly and reverse modes). In biweekly mode --unit months means biweeks. The interest mode\n"
    "takes the amount, the rate and the settlement and loan starting dates.\n"
    "Prints the resulting field texts, the frame caption and the message if any. With --json, one\n"
    "object with the keys P, R, Y, M, Frame1, lblInterestPerDay, lblInterestTotal and message\n"
    "(null when none).\n";

namespace {

// Maps the --mode word to a CalcMode; any other word is a usage error quoting it.
CalcMode modeFrom(const std::string& text) {
    if (text == "traditional") return CalcMode::Traditional;
    if (text == "biweekly") return CalcMode::Biweekly;
    if (text == "reverse") return CalcMode::ReverseMortgage;
    if (text == "interest") return CalcMode::InterestPerDay;
    throw UsageError("--mode must be traditional, biweekly, reverse or interest, not '" + text + "'");
}

// A multi-line text (the two-line term result) with its later lines under the first.
void printField(std::ostream& out, const std::string& name, const std::string& text) {
    std::string label = name + ":";
    // The label is padded to 20 columns so every value starts in the same column. The longest
    // label used, "lblInterestPerDay:", is 18 characters.
    label.resize(20, ' ');
    out << label;
    std::size_t start = 0;
    for (;;) {
        // Lines are split on CRLF. For example, "A\r\nB" prints A after the label, then 20 spaces
        // and B on the next line.
        std::size_t end = text.find("\r\n", start);
        out << text.substr(start, end == std::string::npos ? std::string::npos : end - start) << '\n';
        if (end == std::string::npos) break;
        // Skips both characters of the CRLF pair.
        start = end + 2;
        out << std::string(20, ' ');
    }
}

}  // namespace

int runCalc(const std::vector<std::string>& argv, std::ostream& out, std::ostream&) {
    OptionSpec options;
    options.valued = {"--mode", "--amount", "--rate", "--term", "--unit", "--payment", "--settlement", "--start"};
    options.flags = {"--json"};
    const Args args(argv, options);
    if (!args.positional().empty()) throw UsageError("unexpected argument '" + args.positional().front() + "'");
    const auto modeText = args.value("--mode");
    if (!modeText) throw UsageError("--mode is required");
    const CalcMode mode = modeFrom(*modeText);
    const bool interest = mode == CalcMode::InterestPerDay;
    // Term, unit and payment belong only to the amortizing modes, and the two dates only to the
    // interest mode. Mixing them is refused rather than ignored.
    for (const char* option : {"--term", "--unit", "--payment"})
        if (interest && args.has(option)) throw UsageError(std::string(option) + " does not apply to the interest mode");
    for (const char* option : {"--settlement", "--start"})
        if (!interest && args.has(option)) throw UsageError(std::string(option) + " applies only to the interest mode");

    // Starts from the fields a cleared form of this mode has, so untouched fields keep their
    // cleared texts.
    LoanCalcFields in = clearedFields(mode);
    const std::string unit = args.value("--unit").value_or("years");
    // Years is the default and needs no change. Months also switches the Frame1 caption, to the
    // biweek wording in biweekly mode.
    if (unit == "months") {
        in.termOption = TermOption::Months;
        in.Frame1 = frame1CaptionForOptionMonth(mode, true);
    } else if (unit != "years") {
        throw UsageError("--unit must be years or months, not '" + unit + "'");
    }
    in.P = args.value("--amount").value_or("");
    // Only the amount and payment are checked for a minus sign; the rate and term go through as
    // typed.
    refuseNegativeAmount("--amount", in.P);
    in.R = args.value("--rate").value_or("");
    in.Y = args.value("--term").value_or("");
    in.M = args.value("--payment").value_or("");
    refuseNegativeAmount("--payment", in.M);
    in.txtDate1 = args.value("--settlement").value_or("");
    in.txtDate2 = args.value("--start").value_or("");

    const LoanCalcOutcome result = calculateLoan(in);
    const LoanCalcFields& f = result.fields;
    if (args.has("--json")) {
        JsonObject json;
        json.add("P", f.P)
            .add("R", f.R)
            .add("Y", f.Y)
            .add("M", f.M)
            .add("Frame1", f.Frame1)
            .add("lblInterestPerDay", f.lblInterestPerDay)
            .add("lblInterestTotal", f.lblInterestTotal)
            .add("message", result.message);
        out << json.str() << '\n';
        return 0;
    }
    // Text output shows only the fields that mean something for the mode: the interest results, or
    // the term, payment and frame caption.
    std::vector<std::pair<std::string, std::string>> shown = {{"P", f.P}, {"R", f.R}};
    if (interest) {
        shown.emplace_back("lblInterestPerDay", f.lblInterestPerDay);
        shown.emplace_back("lblInterestTotal", f.lblInterestTotal);
    } else {
        shown.emplace_back("Y", f.Y);
        shown.emplace_back("M", f.M);
        shown.emplace_back("Frame1", f.Frame1);
    }
    for (const auto& [name, text] : shown) printField(out, name, text);
    if (result.message) printField(out, "message", *result.message);
    return 0;
}

}  // namespace vh::cli
