/*
 * Converts between calendar dates and the serial date values stored in files, and reads and writes
 * their text forms. Conversions go through a day count from 1970-01-01, with kEpoch shifting it so
 * 1899-12-30 is 0; serialFromCivil and civilFromSerial enforce the years 100 to 9999, and the
 * other functions go through them. parseDate splits text into digit and letter runs with tokenize
 * and picks a month/day/year, year-month-day or month-name reading; parseMonth and formatDateText
 * build on it.
 */
#include "core/common/date.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vh {

namespace {

// Days from 1970-01-01 in the proleptic Gregorian calendar.
constexpr long long daysFromCivil(int y, int m, int d) {
    // Counting years from March puts the leap day at the end of the year; an era is a 400-year
    // cycle of 146097 days.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the March-based year on which month m begins: March gives 0, April (153 + 2) / 5 =
    // 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(long long z) {
    // The inverse of daysFromCivil: eras are floored for negative counts, and the March-based
    // month index is mapped back to 1..12, moving January and February into the next year.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// With this offset 1899-12-30 is 0, 1899-12-31 is 1 and 1900-01-01 is 2.
constexpr long long kEpoch = daysFromCivil(1899, 12, 30);

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::string lower(std::string_view s) {
    std::string out;
    for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

int monthFromName(std::string_view word) {
    static const char* const kNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                         "july",    "august",   "september", "october", "november", "december"};
    const std::string w = lower(word);
    // Fewer than three letters never name a month; a name matches in full, by its first three
    // letters, or as "sept", in any case.
    if (w.size() < 3) return 0;
    for (int i = 0; i < 12; ++i) {
        const std::string name = kNames[i];
        if (w == name || w == name.substr(0, 3) || (w == "sept" && i == 8)) return i + 1;
    }
    return 0;
}

int windowedYear(const std::string& digits) {
    const int value = std::stoi(digits);
    // One or two digits are windowed: "5" and "29" give 2005 and 2029, "30" gives 1930; three or
    // four digits are taken as written. Callers pass digit runs of at most four characters, so
    // stoi cannot fail.
    if (digits.size() <= 2) return value < 30 ? 2000 + value : 1900 + value;
    return value;
}

struct Token {
    bool number;
    std::string text;
};

// Splits into digit runs and letter runs; the separators between them are returned in `seps`.
bool tokenize(std::string_view s, std::vector<Token>& tokens, std::vector<std::string>& seps) {
    std::string sep;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isdigit(c) || std::isalpha(c)) {
            const bool number = std::isdigit(c) != 0;
            std::string run;
            while (i < s.size() && (number ? std::isdigit(static_cast<unsigned char>(s[i]))
                                           : std::isalpha(static_cast<unsigned char>(s[i])))) {
                run.push_back(s[i]);
                ++i;
            }
            // Separators are kept only between runs, so seps holds one fewer than tokens; text
            // before the first run fails, while separators after the last run are dropped
            // ("January 5, 2004." still reads).
            if (!tokens.empty()) seps.push_back(sep);
            else if (!sep.empty()) return false;
            sep.clear();
            tokens.push_back({number, run});
        } else if (c == ' ' || c == '/' || c == '-' || c == ',' || c == '.' || c == '\t') {
            sep.push_back(static_cast<char>(c));
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

std::optional<DateValue> fromParts(int y, int m, int d) { return serialFromCivil({y, m, d}); }

}  // namespace

int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 0, so isValidCivil then rejects every day.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool isValidCivil(const CivilDate& date) {
    return date.year >= kMinYear && date.year <= kMaxYear && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= daysInMonth(date.year, date.month);
}

std::optional<DateValue> serialFromCivil(const CivilDate& date) {
    if (!isValidCivil(date)) return std::nullopt;
    return static_cast<DateValue>(daysFromCivil(date.year, date.month, date.day) - kEpoch);
}

std::optional<CivilDate> civilFromSerial(DateValue value) {
    if (!std::isfinite(value)) return std::nullopt;
    // trunc drops the time of day toward zero, so -1.5 counts as day -1, 1899-12-29.
    const double whole = std::trunc(value);
    if (whole < -657434.0 || whole > 2958465.0) return std::nullopt;  // 01/01/100 .. 12/31/9999
    return civilFromDays(static_cast<long long>(whole) + kEpoch);
}

std::optional<DateValue> addMonths(DateValue value, int months) {
    auto civil = civilFromSerial(value);
    if (!civil) return std::nullopt;
    const long long total = static_cast<long long>(civil->year) * 12 + (civil->month - 1) + months;
    // Floor division keeps the month in 1..12 when total is negative. Example: 2004-01-31 plus one
    // month lands in February 2004, and the day is clamped to 29.
    const int year = static_cast<int>(total >= 0 ? total / 12 : (total - 11) / 12);
    const int month = static_cast<int>(total - static_cast<long long>(year) * 12) + 1;
    if (year < kMinYear || year > kMaxYear) return std::nullopt;
    const int day = std::min(civil->day, daysInMonth(year, month));
    return serialFromCivil({year, month, day});
}

std::optional<DateValue> addDays(DateValue value, int days) {
    if (!civilFromSerial(value)) return std::nullopt;
    // The time of day is dropped, and both the start and the result must lie in the supported
    // range.
    const DateValue result = std::trunc(value) + days;
    if (!civilFromSerial(result)) return std::nullopt;
    return result;
}

int calendarYear(DateValue value) {
    auto civil = civilFromSerial(value);
    return civil ? civil->year : 0;
}

std::optional<DateValue> parseDate(std::string_view text) {
    const std::string s = trimmed(text);
    if (s.empty()) return std::nullopt;
    std::vector<Token> tokens;
    std::vector<std::string> seps;
    // Exactly three runs are needed; numbers longer than four digits are refused, which also keeps
    // stoi within int.
    if (!tokenize(s, tokens, seps) || tokens.size() != 3) return std::nullopt;
    for (const Token& t : tokens)
        if (t.number && t.text.size() > 4) return std::nullopt;

    const bool allNumbers = tokens[0].number && tokens[1].number && tokens[2].number;
    if (allNumbers) {
        // The two separators must be the same single "/" or "-".
        if (seps[0] != seps[1] || (seps[0] != "/" && seps[0] != "-")) return std::nullopt;
        // "2004-03-15" reads as year-month-day; otherwise month/day/year, so "3/15/04" also gives
        // 2004-03-15. A bad month or day fails in fromParts.
        if (tokens[0].text.size() == 4)  // year-month-day
            return fromParts(std::stoi(tokens[0].text), std::stoi(tokens[1].text), std::stoi(tokens[2].text));
        return fromParts(windowedYear(tokens[2].text), std::stoi(tokens[0].text), std::stoi(tokens[1].text));
    }
    // One month name and two numbers: "January 5, 2004" or "5 January 2004".
    if (!tokens[0].number && tokens[1].number && tokens[2].number) {
        const int month = monthFromName(tokens[0].text);
        if (month == 0) return std::nullopt;
        return fromParts(windowedYear(tokens[2].text), month, std::stoi(tokens[1].text));
    }
    if (tokens[0].number && !tokens[1].number && tokens[2].number) {
        const int month = monthFromName(tokens[1].text);
        if (month == 0) return std::nullopt;
        return fromParts(windowedYear(tokens[2].text), month, std::stoi(tokens[0].text));
    }
    return std::nullopt;
}

std::string formatDate(DateValue value) {
    auto civil = civilFromSerial(value);
    if (!civil) return {};
    char buffer[16];
    // Years 100 to 9999 keep the text at ten characters ("01/01/0100"), within the buffer.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", civil->month, civil->day, civil->year);
    return buffer;
}

std::string formatIsoDate(DateValue value) {
    auto civil = civilFromSerial(value);
    if (!civil) return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", civil->year, civil->month, civil->day);
    return buffer;
}

std::string formatDateText(std::string_view text) {
    auto value = parseDate(text);
    if (!value) return std::string(text);
    return formatDate(*value);
}

std::optional<CivilDate> parseMonth(std::string_view text) {
    if (const auto date = parseDate(text)) {
        auto civil = civilFromSerial(*date);
        // A full date keeps its month and year, with the day set to 1.
        if (civil) civil->day = 1;
        return civil;
    }
    const std::string t = trimmed(text);
    const std::size_t sep = t.find_first_of("/-");
    // The separator must follow one or two month digits: "3/05" and "03/2005" pass, "/05" and
    // "003/05" fail. These two-part texts reach here because parseDate needs three runs.
    if (sep == std::string::npos || sep == 0 || sep > 2) return std::nullopt;
    const std::string month = t.substr(0, sep);
    const std::string year = t.substr(sep + 1);
    auto allDigits = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!allDigits(month) || !allDigits(year) || (year.size() != 2 && year.size() != 4)) return std::nullopt;
    const CivilDate first{windowedYear(year), std::stoi(month), 1};
    // Rejects months outside 1..12 such as "13/2005".
    if (!serialFromCivil(first)) return std::nullopt;
    return first;
}

}  // namespace vh
