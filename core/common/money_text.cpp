#include "core/common/money_text.h"

#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "core/common/numeric_text.h"

namespace vh {

namespace {

struct CentsText {
    bool negative = false;
    std::string whole;  // decimal digits, no leading zeros except "0"
    std::string cents;  // two digits
};

// Whole cents of a value below 10^15 in magnitude, from its 15 significant digits; the common case,
// done in integers.
bool smallCentsOf(double value, bool& negative, std::uint64_t& cents) {
    if (!(std::fabs(value) < 1e15)) return false;
    // Below 10^9 the 15 digits keep six decimals, so they move a value by less than 10^-4 cent,
    // and the product by 100 is off by less than that too: a value 10^-3 cent or more from a half
    // cent rounds the same either way, and most values do. Only those near a half cent need the digits.
    if (std::fabs(value) < 1e9) {
        const double scaled = std::fabs(value) * 100;
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-3) {
            cents = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            negative = value < 0 && cents != 0;
            return true;
        }
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const char* p = buffer;
    negative = *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (*p != '.') digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), written.ptr, exponent);
    // value = digits * 10^(exponent - 14); cents = digits * 10^(exponent - 12).
    const int shift = exponent - 12;
    if (shift >= 0) {
        cents = digits;
        for (int k = 0; k < shift; ++k) cents *= 10;
    } else if (shift < -16) {
        cents = 0;
    } else {
        std::uint64_t divisor = 1;
        for (int k = 0; k < -shift; ++k) divisor *= 10;
        cents = digits / divisor;
        if ((digits % divisor) * 2 >= divisor) ++cents;
    }
    if (cents == 0) negative = false;
    return true;
}

// Money text of whole cents, written back to front into one buffer: "$1,234.56", "($25.00)".
std::string moneyText(bool negative, std::uint64_t cents) {
    char buffer[40];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    negative = negative && cents != 0;
    if (negative) *--p = ')';
    *--p = static_cast<char>('0' + cents % 10);
    *--p = static_cast<char>('0' + cents / 10 % 10);
    *--p = '.';
    std::uint64_t whole = cents / 100;
    for (int digits = 0; digits == 0 || whole != 0; ++digits, whole /= 10) {
        if (digits > 0 && digits % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + whole % 10);
    }
    *--p = '$';
    if (negative) *--p = '(';
    return std::string(p, end);
}

// Magnitudes of 10^15 and more, which have no fractional digits among their 15 significant ones.
CentsText largeCentsOf(double value) {
    // Exactly what "%.14e" gives (correctly rounded), without the locale and format parsing.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string text(buffer, written.ptr);
    CentsText result;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        result.negative = true;
        ++pos;
    }
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i)
        if (text[i] != '.') digits.push_back(text[i]);
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    result.whole = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
    result.cents = "00";
    return result;
}

std::string render(const CentsText& c) {
    std::string grouped;
    const std::size_t n = c.whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(c.whole[i]);
    }
    std::string body = "$" + grouped + "." + c.cents;
    return c.negative ? "(" + body + ")" : body;
}

}  // namespace

std::string formatMoney(double value) {
    if (!std::isfinite(value)) return {};
    bool negative = false;
    std::uint64_t cents = 0;
    if (smallCentsOf(value, negative, cents)) return moneyText(negative, cents);
    return render(largeCentsOf(value));
}

std::string formatMoney(Currency value) {
    const std::int64_t ticks = value.ticks();
    // The magnitude of the most negative amount still fits, and so does adding half a cent.
    const std::uint64_t magnitude =
        ticks < 0 ? 0ULL - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    return moneyText(ticks < 0, (magnitude + 50) / 100);
}

std::string formatMoneyText(std::string_view text) {
    auto number = parseNumber(text);
    if (!number) return std::string(text);
    return formatMoney(*number);
}

std::optional<Currency> roundToCents(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    bool negative = false;
    std::uint64_t small = 0;
    if (smallCentsOf(value, negative, small)) {
        if (small > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / 100)) return std::nullopt;
        const auto ticks = static_cast<std::int64_t>(small) * 100;
        return Currency::fromTicks(negative ? -ticks : ticks);
    }
    // 10^15 dollars and more are 10^19 ticks and more, beyond the money range.
    return std::nullopt;
}

std::string plainDecimal(Currency value) {
    const std::int64_t ticks = value.ticks();
    const bool negative = ticks < 0;
    std::uint64_t magnitude = negative ? 0ULL - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    // Four decimals, trailing zeros dropped down to two.
    std::uint64_t fraction = magnitude % 10000;
    int decimals = 4;
    for (; decimals > 2 && fraction % 10 == 0; --decimals) fraction /= 10;
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    for (int k = 0; k < decimals; ++k, fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
    *--p = '.';
    magnitude /= 10000;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) *--p = '-';
    return std::string(p, end);
}

}  // namespace vh
