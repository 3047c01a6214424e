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

CentsText centsFromInteger(bool negative, std::uint64_t cents) {
    CentsText result;
    result.negative = negative && cents != 0;
    result.whole = std::to_string(cents / 100);
    result.cents = {static_cast<char>('0' + cents % 100 / 10), static_cast<char>('0' + cents % 10)};
    return result;
}

CentsText centsOf(double value) {
    bool negative = false;
    std::uint64_t cents = 0;
    if (smallCentsOf(value, negative, cents)) return centsFromInteger(negative, cents);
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
    // Magnitudes of 10^15 and more have no fractional digits among their 15.
    result.whole = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
    result.cents = "00";
    return result;
}

CentsText centsOf(Currency value) {
    CentsText result;
    const std::int64_t ticks = value.ticks();
    result.negative = ticks < 0;
    unsigned __int128 magnitude = ticks < 0 ? static_cast<unsigned __int128>(-static_cast<__int128>(ticks))
                                            : static_cast<unsigned __int128>(ticks);
    unsigned __int128 cents = (magnitude + 50) / 100;
    const unsigned cent = static_cast<unsigned>(cents % 100);
    unsigned __int128 whole = cents / 100;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    } while (whole != 0);
    result.whole = digits;
    result.cents = {static_cast<char>('0' + cent / 10), static_cast<char>('0' + cent % 10)};
    if (cents == 0) result.negative = false;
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
    return render(centsOf(value));
}

std::string formatMoney(Currency value) { return render(centsOf(value)); }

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
    const CentsText c = centsOf(value);
    if (c.whole.size() > 17) return std::nullopt;
    __int128 cents = 0;
    for (char d : c.whole) cents = cents * 10 + (d - '0');
    cents = cents * 100 + (c.cents[0] - '0') * 10 + (c.cents[1] - '0');
    const __int128 ticks = cents * 100;
    if (ticks > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    return Currency::fromTicks(static_cast<std::int64_t>(c.negative ? -ticks : ticks));
}

std::string plainDecimal(Currency value) {
    const std::int64_t ticks = value.ticks();
    const bool negative = ticks < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(ticks) : static_cast<unsigned long long>(ticks);
    std::string fraction = std::to_string(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    while (fraction.size() > 2 && fraction.back() == '0') fraction.pop_back();
    return (negative ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

}  // namespace vh
