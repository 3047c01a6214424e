/*
 * Reads typed numbers in two stages. parseDecimal strips spaces, a dollar sign, and a sign or
 * parentheses, and parseUnsigned turns the rest into an exact digit string with a power of ten.
 * parseNumber hands that pair to from_chars as "digitsEexponent", so the double is rounded only
 * once, from the exact decimal. parseCurrency instead scales the digits to ten-thousandths in
 * 128-bit integers. singleText and doubleText go the other way, from a value to text.
 */
#include "core/common/numeric_text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vh {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only spaces and tabs count as surrounding space, the same set isBlank accepts.
std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Reads "digits[,digits...][.digits][e[+-]digits]" filling a DecimalNumber; the whole view must match.
bool parseUnsigned(std::string_view s, DecimalNumber& out) {
    std::size_t i = 0;
    std::string digits;
    int fractionDigits = 0;
    bool seenPoint = false;
    while (i < s.size()) {
        const char c = s[i];
        if (isDigit(c)) {
            digits.push_back(c);
            if (seenPoint) ++fractionDigits;
        } else if (c == ',') {
            // A comma needs a digit on each side and may not follow the point: "1,000" and even
            // "1,0,0" pass, while "1,", ",5" and "1.0,5" fail. Group lengths are not checked.
            if (seenPoint || i == 0 || !isDigit(s[i - 1]) || i + 1 >= s.size() || !isDigit(s[i + 1])) return false;
        } else if (c == '.') {
            if (seenPoint) return false;
            seenPoint = true;
        } else {
            // The first other character ends the mantissa; only an exponent may follow it,
            // otherwise the check below fails.
            break;
        }
        ++i;
    }
    // A lone "." or "e5" has no digits and is refused, while "5." and ".5" are accepted.
    if (digits.empty()) return false;
    long long exponent = 0;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E') return false;
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        if (i >= s.size()) return false;
        for (; i < s.size(); ++i) {
            if (!isDigit(s[i])) return false;
            // Once the exponent reaches 100000 further digits are still checked but no longer
            // added, so a long exponent cannot overflow.
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    // Normalise: strip leading zeros (keep one) and fold trailing zeros into the exponent.
    std::size_t first = digits.find_first_not_of('0');
    // "0", "0.000" and "0e7" all become digits "0" with exponent 0; parseDecimal then clears any
    // sign.
    if (first == std::string::npos) {
        out.digits = "0";
        out.exponent = 0;
        return true;
    }
    digits.erase(0, first);
    // For "1,250.500" the digits are "1250500" with 3 fraction digits, so the scale is −3;
    // dropping two trailing zeros gives "12505" and −1, that is 1250.5.
    long long scale = exponent - fractionDigits;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    // Keeps the exponent within int; such extremes then fall outside the double range in
    // parseNumber and the money range in parseCurrency.
    if (scale > 100000) scale = 100000;
    if (scale < -100000) scale = -100000;
    out.digits = std::move(digits);
    out.exponent = static_cast<int>(scale);
    return true;
}

}  // namespace

std::optional<DecimalNumber> parseDecimal(std::string_view text) {
    std::string_view s = trimmedView(text);
    bool negative = false;
    // "(12.50)" and "($12.50)" read as negative; a sign inside the parentheses, as in "(-5)",
    // fails in parseUnsigned.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        s = s.substr(1, s.size() - 2);
        if (!s.empty() && s.front() == '$') s.remove_prefix(1);
        negative = true;
    } else {
        bool seenDollar = false;
        bool seenSign = false;
        // A "$" and a sign may come in either order, each at most once, so "-$5" and "$-5" both
        // read as −5.
        while (!s.empty()) {
            if (s.front() == '$' && !seenDollar) {
                seenDollar = true;
            } else if ((s.front() == '+' || s.front() == '-') && !seenSign) {
                seenSign = true;
                negative = s.front() == '-';
            } else {
                break;
            }
            s.remove_prefix(1);
        }
    }
    DecimalNumber number;
    if (!parseUnsigned(s, number)) return std::nullopt;
    number.negative = negative && number.digits != "0";
    return number;
}

std::optional<double> parseNumber(std::string_view text) {
    auto number = parseDecimal(text);
    if (!number) return std::nullopt;
    std::string plain = number->digits + "e" + std::to_string(number->exponent);
    double value = 0;
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // An underflow returns +0.0 even for a negative text.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is no number.
        if (number->exponent < 0) return 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != plain.data() + plain.size()) return std::nullopt;
    return number->negative ? -value : value;
}

std::optional<Currency> parseCurrency(std::string_view text) {
    auto number = parseDecimal(text);
    if (!number) return std::nullopt;
    // For "12.345" the digits are 12345 with exponent −3, so the shift is 1 and the result is
    // 123450 ticks.
    const int shift = number->exponent + 4;  // ticks = digits * 10^shift
    const std::string& d = number->digits;
    if (shift >= 0) {
        // More than 19 digits can never fit in int64; this bounds the 128-bit loop before the
        // exact comparison that follows.
        if (d.size() + static_cast<std::size_t>(shift) > 19) return std::nullopt;
        __int128 ticks = 0;
        for (char c : d) ticks = ticks * 10 + (c - '0');
        for (int k = 0; k < shift; ++k) ticks *= 10;
        if (ticks > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
        return Currency::fromTicks(static_cast<std::int64_t>(number->negative ? -ticks : ticks));
    }
    // Drop -shift digits with halves to even.
    const std::size_t drop = static_cast<std::size_t>(-shift);
    std::string kept = drop < d.size() ? d.substr(0, d.size() - drop) : std::string();
    // When more digits are dropped than exist, leading zeros are added, so "1e-9" has a first
    // dropped digit of '0' and rounds to 0.
    std::string dropped = drop < d.size() ? d.substr(d.size() - drop) : std::string(drop - d.size(), '0') + d;
    if (kept.size() > 19) return std::nullopt;
    __int128 ticks = 0;
    for (char c : kept) ticks = ticks * 10 + (c - '0');
    const char firstDropped = dropped.empty() ? '0' : dropped[0];
    const bool restNonZero = dropped.find_first_not_of('0', 1) != std::string::npos;
    // Halves go to even: "0.00005" stays 0 ticks, while "0.00015" becomes 2.
    if (firstDropped > '5' || (firstDropped == '5' && (restNonZero || (ticks & 1) != 0))) ticks += 1;
    if (ticks > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    return Currency::fromTicks(static_cast<std::int64_t>(number->negative ? -ticks : ticks));
}

std::string singleText(float value) {
    // A stored value that is no number shows as nothing; a huge or tiny one in plain digits.
    if (!std::isfinite(value)) return {};
    std::array<char, 128> buffer{};
    // Fixed format without a precision gives the shortest text in plain digits that reads back as
    // the same float; even the largest and the smallest nonzero float fit in 128 bytes.
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), ptr);
}

std::string doubleText(double value) {
    std::array<char, 64> buffer{};
    // Unlike singleText this may use exponent form where it is shorter, as for very large or very
    // small values.
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), ptr);
}

}  // namespace vh
