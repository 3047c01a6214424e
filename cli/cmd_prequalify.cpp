#include <ostream>
#include <string>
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
    "under the names of the window's controls. With --json, one object with the keys totalIncome,\n"
    "totalOtherDebts, affordableHousingPayment, affordablePrincipalInterest, maxLoan,\n"
    "minimumDownPayment, affordableHousePrice, downPayment, downPaymentNote (null while hidden),\n"
    "frontRatio, backRatio, cleared (the window would be cleared) and beep.\n";

int runPrequalify(const std::vector<std::string>& argv, std::ostream& out, std::ostream&) {
    OptionSpec options;
    options.valued = {"--gross", "--other-salary", "--additional", "--auto", "--card", "--other-debt",
                   "--front", "--back", "--years", "--rate", "--down"};
    options.flags = {"--json"};
    const Args args(argv, options);
    if (!args.positional().empty()) throw UsageError("unexpected argument '" + args.positional().front() + "'");

    for (const char* amount : {"--gross", "--other-salary", "--additional", "--auto", "--card", "--other-debt", "--down"})
        refuseNegativeAmount(amount, args.value(amount).value_or(""));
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
    // Each result under the window's control name (the text output) and its JSON key.
    struct Shown {
        const char* control;
        const char* key;
        std::string text;
    };
    const std::vector<Shown> shown = {
        {"TotalIncome", "totalIncome", f.TotalIncome},
        {"TotalOtherDebts", "totalOtherDebts", f.TotalOtherDebts},
        {"MonthlyMortgage", "affordableHousingPayment", f.MonthlyMortgage},
        {"MonthlyPrincipalInterest", "affordablePrincipalInterest", f.MonthlyPrincipalInterest},
        {"MaxHomeLoan", "maxLoan", f.MaxHomeLoan},
        {"MDP", "minimumDownPayment", f.MDP},
        {"AffordHouseCost", "affordableHousePrice", f.AffordHouseCost},
        {"DownPayment", "downPayment", f.DownPayment},
    };
    if (args.has("--json")) {
        JsonObject json;
        for (const Shown& s : shown) json.add(s.key, s.text);
        json.add("downPaymentNote", f.downPayExVisible ? std::optional<std::string>(f.DownPayEx) : std::nullopt)
            .add("frontRatio", f.cmb1)
            .add("backRatio", f.cmb2)
            .add("cleared", result.cleared)
            .add("beep", result.beep);
        out << json.str() << '\n';
        return 0;
    }
    auto line = [&out](const std::string& name, const std::string& text) {
        std::string label = name + ":";
        label.resize(27, ' ');
        out << label << text << '\n';
    };
    for (const Shown& s : shown) line(s.control, s.text);
    if (f.downPayExVisible) line("DownPayEx", f.DownPayEx);
    line("cmb1", f.cmb1);
    line("cmb2", f.cmb2);
    if (result.cleared) out << "The window is cleared: the debts exceed the back ratio.\n";
    if (result.beep) out << "beep\n";
    return 0;
}

}  // namespace vh::cli
