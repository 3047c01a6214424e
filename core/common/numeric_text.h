#pragma once
// Reading numbers typed by the user: "$150,000.00", "7.25", "-3", "(12.50)", "1e3".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/currency.h"

namespace vh {

// An exactly read decimal: value = (negative ? -1 : 1) * digits * 10^exponent.
struct DecimalNumber {
    bool negative = false;
    std::string digits;  // at least one digit, no sign
    int exponent = 0;
};

// The grammar: optional surrounding spaces; an optional "$" and an optional leading sign (or
// parentheses for a negative number); digits with "," only between digits, at most one ".",
// an optional exponent. Returns nullopt when the text does not read as a number.
std::optional<DecimalNumber> parseDecimal(std::string_view text);

// The number a text reads as, or nullopt (also when it lies outside the double range).
std::optional<double> parseNumber(std::string_view text);

inline bool isNumeric(std::string_view text) { return parseDecimal(text).has_value(); }

// An empty field, or one holding only spaces and tabs.
inline bool isBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The amount a text reads as, exact to 4 decimals (halves to even), or nullopt when it is no
// number or does not fit the money range.
std::optional<Currency> parseCurrency(std::string_view text);

// What a typed figure counts as in a sum: its value, or zero when it is no number.
inline double numberOrZero(std::string_view text) { return parseNumber(text).value_or(0); }
inline Currency currencyOrZero(std::string_view text) { return parseCurrency(text).value_or(Currency()); }

// Shortest decimal text that reads back as the same single-precision value ("7.5", "30"), in
// plain digits ("0.0001", never "1e-04"); empty for a value that is no finite number.
std::string singleText(float value);

// Shortest decimal text of a double ("0.1", "1199.1").
std::string doubleText(double value);

}  // namespace vh
