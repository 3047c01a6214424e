/*
 * Checks the calendar layer, where a date is a serial day number with 1899-12-30 as serial 0 and
 * years 100 through 9999 are valid. It covers conversion both ways, parsing of typed dates and of
 * month-and-year texts, and adding months and days.
 */
#include "core/common/date.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vh {
namespace {

TEST(Date, SerialNumbersCountFromTheEpoch) {
    EXPECT_EQ(*serialFromCivil({1899, 12, 30}), 0);
    // 1899-12-31 is serial 1, so the first day of 1900 is serial 2.
    EXPECT_EQ(*serialFromCivil({1900, 1, 1}), 2);
    EXPECT_EQ(*serialFromCivil({2004, 1, 15}), 38001);
    EXPECT_EQ(*serialFromCivil({100, 1, 1}), -657434);
    EXPECT_EQ(*serialFromCivil({9999, 12, 31}), 2958465);
    EXPECT_EQ(*civilFromSerial(38001), (CivilDate{2004, 1, 15}));
    // Serials below zero count back before the epoch.
    EXPECT_EQ(*civilFromSerial(-1), (CivilDate{1899, 12, 29}));
    EXPECT_FALSE(serialFromCivil({2003, 2, 29}).has_value());
    EXPECT_FALSE(serialFromCivil({10000, 1, 1}).has_value());
    EXPECT_FALSE(civilFromSerial(2958466).has_value());
    // Serials are read as floating values, and NaN is refused rather than converted.
    EXPECT_FALSE(civilFromSerial(std::nan("")).has_value());
}

struct DateTextCase {
    const char* text;
    const char* shown;  // "" when the text is no date
};

TEST(Date, ParsesDateTexts) {
    const DateTextCase cases[] = {
        {"1/5/04", "01/05/2004"},         {"01/05/2004", "01/05/2004"},     {"1-5-2004", "01/05/2004"},
        {"12/31/29", "12/31/2029"},       {"1/1/30", "01/01/1930"},         {"2/29/2004", "02/29/2004"},
        {"January 5, 2004", "01/05/2004"}, {"jan 5 2004", "01/05/2004"},    {"5 January 2004", "01/05/2004"},
        {"Sept 1, 2004", "09/01/2004"},   {" 3/4/2005 ", "03/04/2005"},     {"2004-01-05", "01/05/2004"},
        {"hello", ""},                    {"2/29/2003", ""},                {"13/5/2004", ""},
        {"1/5", ""},                      {"1/5-2004", ""},                 {"", ""},
        {"0/5/2004", ""},                 {"Foo 5, 2004", ""},              {"1/5/2004x", ""},
        {"1/5/12345", ""},
    };
    for (const auto& c : cases) {
        auto value = parseDate(c.text);
        EXPECT_EQ(value ? formatDate(*value) : std::string(), c.shown) << c.text;
        // formatDateText returns the formatted date when the text parses; otherwise it returns the
        // text unchanged, so "hello" stays "hello".
        EXPECT_EQ(formatDateText(c.text), *c.shown ? c.shown : c.text) << c.text;
    }
}

// A month is named by a full date or by month and year alone, as the extra-payment ranges take it.
TEST(Date, ParsesMonths) {
    // Each accepted text gives the first day of its month, so 06/30/2005 becomes 06/01/2005. The
    // year must have two or four digits, which is why 3/5 and 3/200 are refused.
    const DateTextCase cases[] = {
        {"03/2005", "03/01/2005"}, {"3/05", "03/01/2005"},       {"3-2005", "03/01/2005"},
        {"12/99", "12/01/1999"},   {"06/30/2005", "06/01/2005"}, {" 7/2010 ", "07/01/2010"},
        {"13/2005", ""},           {"0/2005", ""},               {"3/5", ""},
        {"3/200", ""},             {"/2005", ""},                {"March", ""},
        {"3/2005/1", ""},          {"", ""},
    };
    for (const auto& c : cases) {
        const auto month = parseMonth(c.text);
        // parseMonth returns a civil date, so it goes through serialFromCivil before it can be
        // formatted.
        EXPECT_EQ(month ? formatDate(*serialFromCivil(*month)) : std::string(), c.shown) << c.text;
    }
}

TEST(Date, AddingMonthsClampsToTheLastDay) {
    const DateValue jan31 = *serialFromCivil({2004, 1, 31});
    // The day is clamped to the length of the target month: January 31 plus one month is February
    // 29 in leap 2004, and plus thirteen months is February 28, 2005.
    EXPECT_EQ(formatDate(*addMonths(jan31, 1)), "02/29/2004");
    EXPECT_EQ(formatDate(*addMonths(jan31, 2)), "03/31/2004");
    EXPECT_EQ(formatDate(*addMonths(jan31, 13)), "02/28/2005");
    EXPECT_EQ(formatDate(*addMonths(jan31, -2)), "11/30/2003");
    EXPECT_EQ(formatDate(*addMonths(*serialFromCivil({2004, 1, 15}), 360)), "01/15/2034");
    // A result past 9999-12-31 gives no value.
    EXPECT_FALSE(addMonths(*serialFromCivil({9999, 12, 1}), 1).has_value());
    EXPECT_EQ(formatDate(*addDays(*serialFromCivil({2004, 1, 15}), 14)), "01/29/2004");
    // Serial 38001 is 2004-01-15, as the first test shows.
    EXPECT_EQ(calendarYear(38001), 2004);
}

}  // namespace
}  // namespace vh
