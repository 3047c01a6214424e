/*
 * Implements the prequalifier's field rules as pure functions over field texts: typing filters,
 * decisions when a ratio box changes or is left, money formatting on leave, and down-payment
 * updates. Leaving either ratio box goes through keepFrontAtMostBack, so the front ratio never
 * ends above the back ratio. The down-payment functions work on a copy of the fields and set the
 * house cost to the down payment plus the maximum loan of the last computation. Leaving
 * DownPayment may raise it to the minimum, and it reruns the change rule whenever its text was
 * rewritten.
 */
#include "core/tools/prequalifier/prequalifier_entries.h"

#include <optional>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh {

namespace {

// An empty text is accepted so the field can be cleared; otherwise the text must parse and not
// exceed the limit, e.g. Years "31" is refused and "30" accepted.
bool acceptsNumberUpTo(std::string_view text, double limit) {
    if (text.empty()) return true;
    const auto value = parseNumber(text);
    return value && *value <= limit;
}

// A missing number, or one of 100 or more, is unusable, and the leave functions then restore the
// box's default text.
bool isUsableRatio(const std::optional<double>& ratio) { return ratio && *ratio < 100.0; }

// When both texts parse and the front exceeds the back, the front takes the back's exact text,
// e.g. front 40 and back 36 give 36 and 36; if either fails to parse, both pass unchanged.
RatioTexts keepFrontAtMostBack(std::string front, std::string back) {
    const auto f = parseNumber(front);
    const auto b = parseNumber(back);
    if (f && b && *f > *b) front = back;
    return {std::move(front), std::move(back)};
}

}  // namespace

bool acceptsAmountText(std::string_view text) { return text.empty() || text == "$" || isNumeric(text); }
bool acceptsYearsText(std::string_view text) { return acceptsNumberUpTo(text, 30.0); }
bool acceptsRateText(std::string_view text) { return acceptsNumberUpTo(text, 100.0); }

bool hasIncome(std::string_view totalIncome) {
    const auto income = parseNumber(totalIncome);
    return income && *income != 0.0;
}

// Empty text is let through without computing so the box can be cleared mid-typing; text that does
// not parse is refused.
RatioChange frontRatioChanged(std::string_view front) {
    if (front.empty()) return RatioChange::Ignore;
    const auto value = parseNumber(front);
    if (!value) return RatioChange::Refuse;
    return *value >= 100.0 ? RatioChange::EmptyAndCompute : RatioChange::Compute;
}

RatioChange backRatioChanged(std::string_view back, std::string_view front) {
    if (back.empty()) return RatioChange::Ignore;
    const auto value = parseNumber(back);
    if (!value) return RatioChange::Refuse;
    if (*value >= 100.0) return RatioChange::EmptyAndCompute;
    const auto frontValue = parseNumber(front);
    // A back ratio below the front is accepted without computing, e.g. typing "2" on the way to
    // "29" with front 28; leaving the box later lowers the front to match.
    if (frontValue && *value < *frontValue) return RatioChange::Ignore;
    return RatioChange::Compute;
}

RatioTexts frontRatioLeft(std::string_view front, std::string_view back) {
    return keepFrontAtMostBack(isUsableRatio(parseNumber(front)) ? std::string(front) : "28", std::string(back));
}

RatioTexts backRatioLeft(std::string_view front, std::string_view back) {
    return keepFrontAtMostBack(std::string(front), isUsableRatio(parseNumber(back)) ? std::string(back) : "36");
}

// Empty or non-numeric text is shown as "0" in money form.
std::string amountFieldLeft(std::string_view text) {
    return formatMoneyText(isNumeric(text) ? text : std::string_view("0"));
}

PrequalifierFields downPaymentChanged(const PrequalifierFields& in, double lastMaxLoan) {
    PrequalifierFields f = in;
    const auto down = parseNumber(in.DownPayment);
    if (down && isNumeric(in.Rate) && isNumeric(in.Years)) {
        // The down payment is narrowed to float before the sum, as the comparison in
        // downPaymentLeft also does.
        f.AffordHouseCost = formatMoney(static_cast<double>(static_cast<float>(*down)) + lastMaxLoan);
    } else if (in.DownPayment.empty() && !hasIncome(in.TotalIncome)) {
        f.AffordHouseCost = "$0.00";
    }
    return f;
}

PrequalifierFields downPaymentLeft(const PrequalifierFields& in, double lastMaxLoan) {
    PrequalifierFields f = in;
    if (hasIncome(in.TotalIncome) && isNumeric(in.Rate) && isNumeric(in.Years)) {
        const auto down = parseNumber(in.DownPayment);
        const auto minimum = parseNumber(in.MDP);
        // The minimum applies only when MDP parses; a down payment that is missing or is no number
        // counts as below it.
        if (minimum && (!down || static_cast<float>(*down) < *minimum)) {
            f.DownPayment = formatMoneyText(in.MDP);
            f.DownPayEx = "Your down payment at least should be " + in.MDP + ".";
            f.downPayExVisible = true;
            f.downPayExWidth = 3800;
            f.downPayExLeft = 6000;
        }
    }
    // Formatting runs whether or not the minimum was applied, so a typed amount also gets money
    // form.
    f.DownPayment = formatMoneyText(f.DownPayment);
    // Each rewrite of the text is a change of the field.
    return f.DownPayment != in.DownPayment ? downPaymentChanged(f, lastMaxLoan) : f;
}

}  // namespace vh
