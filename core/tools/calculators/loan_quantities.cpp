/*
 * Converts term texts and computed values into whole payment counts and formats computed terms for
 * the Y field, with every count passing through ceilingCount, which rejects non-finite values and
 * anything beyond ±1e9 before the cast to long long.
 */
#include "core/tools/calculators/loan_quantities.h"

#include <cmath>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh {

namespace {
// Far beyond any loan, well inside what the counts and the power function handle.
constexpr double kMaxCount = 1e9;
}  // namespace

std::optional<long long> ceilingCount(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double count = std::ceil(value);
    if (std::fabs(count) > kMaxCount) return std::nullopt;
    return static_cast<long long>(count);
}

std::optional<long long> paymentCount(std::string_view termText, TermOption option, int perYear) {
    const auto term = parseNumber(termText);
    if (!term) return std::nullopt;
    // Months, or a count already computed, are taken as they stand: 29.5 years at 12 a year give
    // 354 payments, 354.2 months give 355.
    return ceilingCount(option == TermOption::Years ? *term * perYear : *term);
}

std::string decimalYearsText(double years) {
    const std::string money = formatMoney(years);
    return money.empty() ? money : money.substr(1);
}

std::string termResultText(const std::string& yearsText, long long payments, std::string_view unitWord) {
    return yearsText + " Years or\r\n" + std::to_string(payments) + std::string(unitWord);
}

}  // namespace vh
