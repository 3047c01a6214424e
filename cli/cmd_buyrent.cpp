/*
 * Runs the buy-versus-rent comparison from the command line by driving the buyrent steps in order,
 * in a temporary work folder. The purchase options are checked and written into the loaded
 * purchasing-dialog texts. The mortgage payment and closing-cost labels are then computed, and
 * PurchaseDialogOK stores them. Its monthly mortgage seeds the year-1 owning and renting inputs,
 * which SaveYearOneInputs writes. Each folder step reports into one ok flag, checked before
 * RentBuyCompare reads the folder back for the requested year and the result is printed as aligned
 * text or as JSON keyed by control names.
 */
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/work_folder.h"
#include "core/closing_costs/closing_costs.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/buyrent/buyrent_file.h"
#include "core/tools/buyrent/purchase_dialog.h"
#include "core/tools/buyrent/rent_buy_compare.h"

namespace vh::cli {

// The help shown for this command; the defaults it promises (selling cost 6, federal 31) come from
// the dialog texts LoadPurchaseDialog returns, not from this file.
const char* const kBuyRentHelp =
    "Usage: vardenholt-cli buyrent --loan TEXT --rate TEXT --years TEXT --price TEXT\n"
    "         [--appreciation T] [--selling-cost T] [--federal T] [--state T] [--local T]\n"
    "         [--discount-points T] [--origination-points T] [--appraisal T] [--title T]\n"
    "         [--buydown T] [--tax-service T] [--application T] [--doc-prep T] [--other T]\n"
    "         [--property-tax T] [--insurance T] [--other-annual T]\n"
    "         [--rent T] [--rent-increase T] [--rent-other T] [--year Y] [--json]\n\n"
    "Buying versus renting as the Buy vs. Rent window computes it: the purchase, loan, tax and\n"
    "closing-cost data go through the purchasing dialog and its OK, the owning and renting inputs\n"
    "are entered in year 1, and year Y (1 to 30, default 1) is shown with the conclusion.\n"
    "Rates are percent (--appreciation, --selling-cost, --federal, --state, --local,\n"
    "--rent-increase, the two points); the property tax, insurance and other annual costs are per\n"
    "year, the rent and other renting fees per month. Defaults are those of a new comparison:\n"
    "selling cost 6, federal tax 31, everything else 0. A loan of 0 compares renting with owning\n"
    "without a mortgage. --json prints the window's figures keyed by their control names.\n";

namespace {

// Returns the fallback when the option is absent. Otherwise the value must parse and lie within
// low..high, or a UsageError names the range. The typed text itself is returned, not the parsed
// number, reformatted by formatMoneyText when money is set. For example, --rate 6.5 returns "6.5"
// unchanged.
std::string numberOption(const Args& args, const std::string& option, const std::string& fallback, double low,
                         double high, bool money) {
    const auto text = args.value(option);
    if (!text) return fallback;
    const auto value = parseNumber(*text);
    if (!value || *value < low || *value > high)
        throw UsageError(option + " must be a number from " + doubleText(low) + " to " + doubleText(high) + ", not '" +
                         *text + "'");
    return money ? formatMoneyText(*text) : *text;
}

// Upper bound for every money amount option, so a typo with many digits is rejected rather than
// carried into the calculation.
constexpr double kAmountLimit = 1e12;

}  // namespace

int runBuyRent(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.valued = {"--loan",    "--rate",      "--years",        "--price",        "--appreciation", "--selling-cost",
                   "--federal", "--state",     "--local",        "--discount-points", "--origination-points",
                   "--appraisal", "--title",   "--buydown",      "--tax-service",  "--application",  "--doc-prep",
                   "--other",   "--property-tax", "--insurance", "--other-annual", "--rent",         "--rent-increase",
                   "--rent-other", "--year"};
    options.flags = {"--json"};
    const Args args(argv, options);
    if (!args.positional().empty()) throw UsageError("unexpected argument '" + args.positional().front() + "'");
    for (const char* required : {"--loan", "--rate", "--years", "--price"})
        if (!args.value(required)) throw UsageError(std::string(required) + " is required");

    // Year 1 is shown when --year is absent.
    int year = 1;
    if (auto y = args.value("--year")) {
        const auto v = parseNumber(*y);
        // The range tests come before the cast, so static_cast<int> only sees values from 1 to 30.
        // Converting an out-of-range double to int would be undefined. The last test rejects
        // fractions: 2.5 casts to 2, which differs from 2.5.
        if (!v || *v < 1 || *v > 30 || *v != static_cast<int>(*v)) throw UsageError("--year must be a whole number from 1 to 30");
        year = static_cast<int>(*v);
    }

    // An empty path gives a private temporary folder, which is why the error below speaks of a
    // temporary folder.
    const WorkFolder folder("");
    if (!folder.ok()) {
        err << "vardenholt-cli buyrent: cannot create a temporary folder\n";
        return 1;
    }
    const std::string& dir = folder.path();
    // A failed open does not stop the run here; its result is kept in ok and reported together
    // with the later steps.
    bool ok = buyrent::OpenBuyRent(dir).ok;

    // The purchasing dialog: its fields as loaded, then as the options fill them.
    buyrent::PurchaseDialogTexts d = buyrent::LoadPurchaseDialog(dir);
    // Each dialog field keeps its loaded text unless its option is given. --loan, --rate, --years
    // and --price are required above, so those four are always replaced.
    d.txtP = numberOption(args, "--loan", d.txtP, 0, kAmountLimit, true);
    d.txtR = numberOption(args, "--rate", d.txtR, 0, 100, false);
    d.txtY = numberOption(args, "--years", d.txtY, 0, 30, false);
    d.txtPurchasingPrice = numberOption(args, "--price", d.txtPurchasingPrice, 0, kAmountLimit, true);
    d.txtARate = numberOption(args, "--appreciation", d.txtARate, -100, 100, false);
    d.txtSellingCostRate = numberOption(args, "--selling-cost", d.txtSellingCostRate, 0, 100, false);
    d.comboFederalTax = numberOption(args, "--federal", d.comboFederalTax, 0, 100, false);
    d.txtStateTax = numberOption(args, "--state", d.txtStateTax, 0, 100, false);
    d.txtLocalTax = numberOption(args, "--local", d.txtLocalTax, 0, 100, false);
    const char* costOptions[] = {"--discount-points", "--origination-points", "--appraisal", "--title",  "--buydown",
                                 "--tax-service",     "--application",        "--doc-prep",  "--other"};
    // Entries 0 and 1 are the discount and origination points, in percent up to 99.999 and not
    // money-formatted. Entries 2 to 8 are dollar amounts up to kAmountLimit, formatted as money.
    for (std::size_t i = 0; i < 9; ++i) {
        const bool points = i < 2;
        d.closeCost[i] = numberOption(args, costOptions[i], d.closeCost[i], 0, points ? 99.999 : kAmountLimit, !points);
        // Only the two points texts are passed on through pointsEntryOnLeave after the range
        // check.
        if (points) d.closeCost[i] = pointsEntryOnLeave(d.closeCost[i]);
    }
    // A loan text that is 0 or does not parse counts as no loan. For example, --loan 0 takes the
    // no-mortgage path below.
    const bool noLoan = parseNumber(d.txtP).value_or(0) == 0;
    // --years 0 passes the range check above but is refused once there is a loan to amortize.
    if (!noLoan && parseNumber(d.txtY).value_or(0) == 0) throw UsageError("--years must be above 0 for a loan");

    if (noLoan) {
        // The write comes first in the expression so it runs even when ok is already false.
        ok = buyrent::WriteZeroMonths(dir) && ok;
        d.lblMonthlyPay = "$0.00";
    } else {
        // The mortgage is computed from the dialog texts, which are money-formatted for the loan.
        const buyrent::MortgageResult m = buyrent::CalculateMortgage(dir, d.txtP, d.txtR, d.txtY);
        ok = ok && m.ok;
        d.lblMonthlyPay = m.lblMonthlyPay;
    }
    const buyrent::PurchaseClosingCosts costs = buyrent::PurchaseClosingCostTotals(d.txtP, d.closeCost);
    d.lblDiscount = costs.lblDiscount;
    d.lblOriFee = costs.lblOriFee;
    // An empty total from PurchaseClosingCostTotals leaves the loaded total label as it was.
    if (!costs.lblTotalFixFee.empty()) d.lblTotalFixFee = costs.lblTotalFixFee;
    const buyrent::PurchaseOkResult okResult = buyrent::PurchaseDialogOK(dir, d);
    ok = ok && okResult.ok;

    // The owning and renting inputs of year 1.
    buyrent::OwningRentingTexts f;
    f.txtMonthlyMortgage = okResult.txtMonthlyMortgage;
    f.txtPropertyTax = numberOption(args, "--property-tax", "$0.00", 0, kAmountLimit, true);
    f.txtHomeInsurance = numberOption(args, "--insurance", "$0.00", 0, kAmountLimit, true);
    f.txtOtherCost = numberOption(args, "--other-annual", "$0.00", 0, kAmountLimit, true);
    f.txtRent = numberOption(args, "--rent", "$0.00", 0, kAmountLimit, true);
    f.txtRRate = numberOption(args, "--rent-increase", "0", -99, 100, false);
    f.txtRentOther = numberOption(args, "--rent-other", "$0.00", 0, kAmountLimit, true);
    // When an earlier step already failed, SaveYearOneInputs is not called, and the failure is
    // reported just below.
    ok = ok && buyrent::SaveYearOneInputs(dir, f);
    if (!ok) {
        err << "vardenholt-cli buyrent: cannot write the buy-vs-rent file in " << dir << "\n";
        return 1;
    }

    const buyrent::RentBuyView v = buyrent::RentBuyCompare(dir, year, f);
    // Labels the comparison leaves unset are shown as empty text rather than omitted.
    auto shown = [](const std::optional<std::string>& text) { return text.value_or(""); };
    if (args.has("--json")) {
        JsonObject json;
        json.add("lblMonthlyPay", okResult.lblMonthlyPay);
        json.add("lblTotalFixFee", okResult.lblTotalFixFee);
        json.add("txtMonthlyMortgage", v.txtMonthlyMortgage);
        json.add("lblMPayBuy", v.lblMPayBuy);
        json.add("lblBuyYearly", v.lblBuyYearly);
        json.add("lblYearlyTaxSaving", shown(v.lblYearlyTaxSaving));
        json.add("lblBuyTotal", shown(v.lblBuyTotal));
        json.add("lblBuyNetCost", shown(v.lblBuyNetCost));
        json.add("Label15", shown(v.Label15));
        json.add("Text5", shown(v.Text5));
        json.add("txtRent2", v.txtRent2);
        json.add("lblMPayRent", v.lblMPayRent);
        json.add("lblRentYearly", v.lblRentYearly);
        json.add("lblRentTotal", v.lblRentTotal);
        json.add("lblRentNetCost", v.lblRentNetCost);
        json.add("lblFinal", shown(v.lblFinal));
        out << json.str() << "\n";
        return 0;
    }
    auto line = [&out](const std::string& label, const std::string& value) {
        std::string padded = label;
        // Labels are padded to 34 columns so the values line up; a longer label is printed whole
        // and pushes its value right.
        if (padded.size() < 34) padded.resize(34, ' ');
        out << padded << value << "\n";
    };
    line("Monthly Mortgage Payment", okResult.lblMonthlyPay);
    line("Total Closing Costs:", okResult.lblTotalFixFee);
    out << "\n" << v.lblBuyYear << "\nOwning:\n";
    line("  Monthly mortgage payment:", v.txtMonthlyMortgage);
    line("  Total Monthly Payment:", v.lblMPayBuy);
    line("  Total Annual Payment:", v.lblBuyYearly);
    line("  Total Annual Tax Savings:", shown(v.lblYearlyTaxSaving));
    line("  Total Payment Since Year1:", shown(v.lblBuyTotal));
    out << v.lblSellHOuse << "\n";
    line("  " + shown(v.Label15), shown(v.lblBuyNetCost));
    // Text5 is printed only when the comparison reports a net gain.
    if (v.netGain) out << "  " << shown(v.Text5) << "\n";
    out << "Renting:\n";
    line("  Monthly rent:", v.txtRent2);
    line("  Total Monthly Payment:", v.lblMPayRent);
    line("  Total Annual Payment:", v.lblRentYearly);
    line("  Total Payment Since Year1:", v.lblRentTotal);
    line("  Total Net Cost Since Year1:", v.lblRentNetCost);
    out << "\n" << (shown(v.lblFinal).empty() ? std::string("No conclusion.") : shown(v.lblFinal)) << "\n";
    return 0;
}

}  // namespace vh::cli
