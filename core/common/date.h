#pragma once
// Date values: days since 1899-12-30, as the files store them.

#include <optional>
#include <string>
#include <string_view>

namespace vh {

using DateValue = double;

struct CivilDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

bool isValidCivil(const CivilDate& date);
int daysInMonth(int year, int month);

// nullopt for an invalid calendar date or one outside the years 100 to 9999.
std::optional<DateValue> serialFromCivil(const CivilDate& date);
// The calendar day of a date value (its time of day ignored); nullopt for NaN or outside the range.
std::optional<CivilDate> civilFromSerial(DateValue value);

// Adds n calendar months, keeping the day or taking the last day of a shorter month.
std::optional<DateValue> addMonths(DateValue value, int months);
std::optional<DateValue> addDays(DateValue value, int days);

// Calendar year of a date value, or 0 when it is no valid date.
int calendarYear(DateValue value);

// Reads month/day/year with "/" or "-" (two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999),
// year-month-day with a four-digit year first, or a month name ("January 5, 2004", "5 Jan 2004").
std::optional<DateValue> parseDate(std::string_view text);

// A month: a full date as parseDate reads it (its day dropped), or month/year alone ("03/2005",
// "3/05", "3-2005"; two-digit years as parseDate windows them). The first day of that month.
std::optional<CivilDate> parseMonth(std::string_view text);

// "mm/dd/yyyy"; empty for a value that is no valid date.
std::string formatDate(DateValue value);
// "yyyy-mm-dd"; empty for a value that is no valid date.
std::string formatIsoDate(DateValue value);

// What a date field shows when it is left: a text that reads as a date becomes "mm/dd/yyyy",
// any other text comes back unchanged.
std::string formatDateText(std::string_view text);

}  // namespace vh
