/*
 * Implements the prequalify command. It fills a cleared PrequalifierFields with the option texts,
 * runs ComputePrequalification once and prints the resulting fields. Texts are passed as typed,
 * and an option left out becomes an empty field, except the two ratio fields, which default to 28
 * and 36. Money options are screened for negatives first. Output is either aligned name and value
 * lines with notes for a cleared window and a beep, or a single JSON object.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/amount_options.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "core/tools/prequalifier/prequalification.h"

namespace vh::cli {

const char* const kPrequalifyHelp =
    "Usage: vardenholt-cli prequalify [--gross TEXT] [--other-salary TEXT] [--additional TEXT]\n"
    "         [--auto TEXT] [--card TEXT] [--other-debt TEXT] [--front TEXT] [--back TEXT]\n"
    "         [--years TEXT] [--rate TEXT] [--down TEXT] [--json]\n\n"
    "Runs the loan prequalifier's computation once on the texts as typed (monthly amounts; an option\n"
    "left out is an empty field; the ratios default to 28 and 36 percent) and prints the results\n"
    "under the names of the window's controls. With --json, one object with the keys TotalIncome,\n"
    "TotalOtherDebts, MonthlyMortgage, MonthlyPrincipalInterest, MaxHomeLoan, MDP, AffordHouseCost,\n"
    "DownPayment, DownPayEx (null while hidden), cmb1, cmb2, cleared (the window would be cleared)\n"
    "and beep.\n";

int runPrequalify(const std::vector<std::string>& argv, std::ostream& out, std::ostream&) {
    OptionSpec options;
    options.valued = {"--gross", "--other-salary", "--additional", "--auto", "--card", "--other-debt",
                   "--front", "--back", "--years", "--rate", "--down"};
    options.flags = {"--json"};
    const Args args(argv, options);
    if (!args.positional().empty()) throw UsageError("unexpected argument '" + args.positional().front() + "'");

    // Only the seven money options go through refuseNegativeAmount; the ratios, years and rate are
    // passed on without that check.
    for (const char* amount : {"--gross", "--other-salary", "--additional", "--auto", "--card", "--other-debt", "--down"})
        refuseNegativeAmount(amount, args.value(amount).value_or(""));
    // Starting from clearedPrequalifier gives every field not assigned below the value a cleared
    // window holds.
    PrequalifierFields in = clearedPrequalifier();
    in.GrossSalary = args.value("--gross").value_or("");
    in.OtherSalary = args.value("--other-salary").value_or("");
    in.AdditionalIncome = args.value("--additional").value_or("");
    in.AutomobilePayment = args.value("--auto").value_or("");
    in.CreditCardPayment = args.value("--card").value_or("");
    in.OtherLoanPayment = args.value("--other-debt").value_or("");
    in.cmb1 = args.value("--front").value_or("28");
    in.cmb2 = args.value("--back").value_or("36");
    in.Years = args.value("--years").value_or("");
    in.Rate = args.value("--rate").value_or("");
    in.DownPayment = args.value("--down").value_or("");

    const PrequalificationOutcome result = ComputePrequalification(in, in.DownPayment);
    const PrequalifierFields& f = result.fields;
    // One list of the eight always-shown fields feeds both output forms, so the plain lines and
    // the JSON keys use the same names in the same order.
    const std::vector<std::pair<const char*, std::string>> shown = {
        {"TotalIncome", f.TotalIncome},
        {"TotalOtherDebts", f.TotalOtherDebts},
        {"MonthlyMortgage", f.MonthlyMortgage},
        {"MonthlyPrincipalInterest", f.MonthlyPrincipalInterest},
        {"MaxHomeLoan", f.MaxHomeLoan},
        {"MDP", f.MDP},
        {"AffordHouseCost", f.AffordHouseCost},
        {"DownPayment", f.DownPayment},
    };
    if (args.has("--json")) {
        JsonObject json;
        for (const auto& [name, text] : shown) json.add(name, text);
        // An empty optional stands for the hidden DownPayEx field, so the JSON has the key either
        // way and the value is null while hidden.
        json.add("DownPayEx", f.downPayExVisible ? std::optional<std::string>(f.DownPayEx) : std::nullopt)
            .add("cmb1", f.cmb1)
            .add("cmb2", f.cmb2)
            .add("cleared", result.cleared)
            .add("beep", result.beep);
        out << json.str() << '\n';
        return 0;
    }
    auto line = [&out](const std::string& name, const std::string& text) {
        std::string label = name + ":";
        // Labels are padded to 27 columns; the longest, "MonthlyPrincipalInterest:" at 25
        // characters, still leaves two spaces before its value.
        label.resize(27, ' ');
        out << label << text << '\n';
    };
    for (const auto& [name, text] : shown) line(name, text);
    if (f.downPayExVisible) line("DownPayEx", f.DownPayEx);
    line("cmb1", f.cmb1);
    line("cmb2", f.cmb2);
    if (result.cleared) out << "The window is cleared: the debts exceed the back ratio.\n";
    if (result.beep) out << "beep\n";
    return 0;
}

}  // namespace vh::cli
