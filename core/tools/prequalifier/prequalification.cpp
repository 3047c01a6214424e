/*
 * Fills the prequalifier from its texts in stages: income and debt totals, the monthly housing
 * payment the two ratios allow, then, with years and rate, the largest loan, the minimum down
 * payment and the house cost. Each stage writes into a copy of the input and returns early when
 * its inputs are missing, so later results keep their old texts. An entry that is no amount resets
 * the totals and ratios instead, and debts beyond the back ratio clear the whole form.
 */
#include "core/tools/prequalifier/prequalification.h"

#include <cmath>
#include <initializer_list>

#include "core/common/currency.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/prequalifier/max_loan.h"

namespace vh {

namespace {

// The sum of amount fields: an empty field counts 0; nullopt when one is no amount.
std::optional<Currency> sumOf(std::initializer_list<const std::string*> fields) {
    Currency sum;
    for (const std::string* text : fields) {
        if (text->empty()) continue;
        const auto amount = parseCurrency(*text);
        if (!amount) return std::nullopt;
        sum += *amount;
    }
    return sum;
}

// An entry that is neither empty nor an amount: the window starts over at the gross salary.
PrequalificationOutcome refuseEntries(PrequalificationOutcome out) {
    out.beep = true;
    out.focusGrossSalary = true;
    out.fields.TotalIncome.clear();
    out.fields.TotalOtherDebts.clear();
    out.fields.MonthlyMortgage.clear();
    out.fields.MonthlyPrincipalInterest.clear();
    out.fields.cmb1 = "28";
    out.fields.cmb2 = "36";
    return out;
}

std::string wholeNumberText(double value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

PrequalifierFields clearedPrequalifier() { return PrequalifierFields{}; }

PrequalificationOutcome ComputePrequalification(const PrequalifierFields& in, std::string_view typedDownPayment) {
    PrequalificationOutcome out;
    out.fields = in;
    PrequalifierFields& f = out.fields;
    const auto frontRatio = parseNumber(in.cmb1);
    const auto backRatio = parseNumber(in.cmb2);

    std::optional<Currency> income, debts;
    // A CurrencyOverflow thrown while the amounts are read or added is handled like an entry that
    // is no amount.
    try {
        income = sumOf({&in.GrossSalary, &in.OtherSalary, &in.AdditionalIncome});
        if (!income) return refuseEntries(out);
        f.TotalIncome = formatMoney(*income);
        debts = sumOf({&in.AutomobilePayment, &in.CreditCardPayment, &in.OtherLoanPayment});
        if (!debts) return refuseEntries(out);
        f.TotalOtherDebts = formatMoney(*debts);
    } catch (const CurrencyOverflow&) {
        return refuseEntries(out);
    }
    // A ratio being retyped: the results that need it keep their texts.
    if (!frontRatio || !backRatio) return out;

    const double I = income->toDouble();
    // Example: an income of 5000 at 28 and 36 with 600 of debts gives a front limit of 1400 and
    // back room of 1800 − 600 = 1200.
    const double frontLimit = I * *frontRatio / 100.0;
    const double backRoom = I * *backRatio / 100.0 - debts->toDouble();
    if (backRoom < 0) {
        out.fields = clearedPrequalifier();
        out.cleared = true;
        out.focusGrossSalary = true;
        return out;
    }
    double affordable = 0;
    if (frontLimit < backRoom) {
        affordable = frontLimit;
    } else {
        affordable = backRoom;
        // The front ratio that the back room amounts to, rounded up to a whole percent.
        const double shown = std::fabs(std::floor(100.0 * -(backRoom / I)));
        if (std::isfinite(shown) && shown < 1e15) f.cmb1 = wholeNumberText(shown);
    }
    if (!std::isfinite(affordable)) return out;
    f.MonthlyMortgage = formatMoney(affordable);
    // Principal and interest are taken as 80 % of the housing payment: 1200 gives 960.
    const double principalInterest = 0.8 * affordable;
    f.MonthlyPrincipalInterest = formatMoney(principalInterest);

    if (in.Years.empty() || in.Rate.empty()) {
        f.MaxHomeLoan.clear();
        f.MDP.clear();
        f.AffordHouseCost.clear();
        f.downPayExVisible = false;
        return out;
    }
    const auto years = parseNumber(in.Years);
    const auto rate = parseNumber(in.Rate);
    // Years or rate that are not numbers beep and clear the loan and the house cost, but the
    // down-payment texts keep what they showed.
    if (!years || !rate) {
        out.beep = true;
        f.MaxHomeLoan.clear();
        f.AffordHouseCost.clear();
        return out;
    }
    const auto maxLoan = maximumLoan(principalInterest, *years, *rate);
    if (!maxLoan) return out;
    out.maxLoan = *maxLoan;
    f.MaxHomeLoan = formatMoney(*maxLoan);
    // The loan is taken as 95 % of the price: a loan of 95000 means a price of 100000 and a
    // minimum down payment of 5000.
    const double price = 100.0 * *maxLoan / 95.0;
    const double minimumDown = 0.05 * price;
    f.MDP = formatMoney(minimumDown);
    f.DownPayEx = "Your down payment at least should be " + f.MDP + ".";
    f.downPayExVisible = true;
    f.downPayExWidth = 3800;
    f.downPayExLeft = 6000;

    if (!parseNumber(in.DownPayment)) return out;
    // The typed down payment, read in single precision, is raised to the minimum when lower; a
    // text that is no number counts as 0 and so becomes the minimum.
    const float typed = static_cast<float>(parseNumber(typedDownPayment).value_or(0.0));
    f.DownPayment = typed < minimumDown ? f.MDP : formatMoney(static_cast<double>(typed));
    if (const auto down = parseNumber(f.DownPayment))
        f.AffordHouseCost = formatMoney(static_cast<double>(static_cast<float>(*down)) + *maxLoan);
    return out;
}

}  // namespace vh
