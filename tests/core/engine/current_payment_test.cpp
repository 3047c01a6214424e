/*
 * Checks how today's date becomes a payment of the schedule. currentPayment gives the periods
 * elapsed since the start, the payment number, its financial year and its row within that year, or
 * nothing before the first period or once the schedule has ended. elapsedPeriods counts whole
 * months, or for 26 payments a year pairs of Sundays, and gives 0 when either date is no date.
 * placeCurrentPayment turns such a result into the year table's scroll value and focused row.
 */
#include "core/engine/current_payment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vh {
namespace {

// Builds a serial date from a civil date; only valid dates are passed here, so the optional is
// dereferenced directly.
DateValue day(int y, int m, int d) { return *serialFromCivil({y, m, d}); }

struct Case {
    const char* name;
    DateValue start;
    DateValue today;
    int perYear;
    bool reverse;
    int count;
    int elapsed, payment, year, row;
};

TEST(CurrentPayment, YearAndRowOfTodaysPayment) {
    // Every row agrees with year = (payment − 1) / perYear + 1 and row = (payment − 1) % perYear:
    // payment 29 gives 28 / 12 = 2, so year 3, and 28 % 12 = 4. A reverse mortgage pays on its
    // start date, so its payment is one more than the months elapsed, held at its 120th payment
    // once that is passed.
    const Case cases[] = {
        {"thirty-year loan in its third year", day(2004, 1, 15), day(2006, 6, 20), 12, false, 360, 29, 29, 3, 4},
        {"eleventh month", day(2004, 1, 15), day(2004, 12, 20), 12, false, 360, 11, 11, 1, 10},
        {"twelfth month", day(2004, 1, 15), day(2005, 1, 20), 12, false, 360, 12, 12, 1, 11},
        {"reverse mortgage pays on the start date", day(2004, 3, 1), day(2004, 4, 10), 12, true, 120, 1, 2, 1, 1},
        {"reverse mortgage in its last month", day(2004, 3, 1), day(2014, 2, 10), 12, true, 120, 119, 120, 10, 11},
        {"reverse mortgage one past its last advance", day(2004, 3, 1), day(2014, 3, 10), 12, true, 120, 120, 120,
         10, 11},
    };
    for (const Case& c : cases) {
        const auto got = currentPayment(c.start, c.today, c.perYear, c.reverse, c.count);
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(got->elapsed, c.elapsed) << c.name;
        EXPECT_EQ(got->payment, c.payment) << c.name;
        EXPECT_EQ(got->year, c.year) << c.name;
        EXPECT_EQ(got->row, c.row) << c.name;
    }
}

TEST(CurrentPayment, NoneBeforeTheFirstPeriodOrAfterTheSchedule) {
    // Zero whole months have passed, so even a reverse mortgage, which pays on its start date, has
    // no current payment yet.
    EXPECT_FALSE(currentPayment(day(2004, 3, 1), day(2004, 3, 31), 12, true, 120));  // e = 0
    EXPECT_FALSE(currentPayment(day(2004, 1, 15), day(2003, 6, 1), 12, false, 360));
    // A 10-year schedule from 1990 has ended by 2006.
    EXPECT_FALSE(currentPayment(day(1990, 1, 15), day(2006, 6, 20), 12, false, 120));  // ended
}

TEST(CurrentPayment, BiweeklyCountsPairsOfSundays) {
    // 2004-01-15 is a Thursday; the Sundays after it up to 2004-02-01 are Jan 18, 25 and Feb 1.
    EXPECT_EQ(elapsedPeriods(day(2004, 1, 15), day(2004, 1, 31), 26), 1);
    EXPECT_EQ(elapsedPeriods(day(2004, 1, 15), day(2004, 2, 1), 26), 1);
    EXPECT_EQ(elapsedPeriods(day(2004, 1, 15), day(2004, 2, 8), 26), 2);
    EXPECT_EQ(elapsedPeriods(day(2004, 1, 15), day(2004, 1, 17), 26), 0);
    // Starting on a Sunday: that Sunday itself does not count.
    EXPECT_EQ(elapsedPeriods(day(2004, 1, 18), day(2004, 1, 25), 26), 0);
    // By Jan 25 only one Sunday after the start has passed, which halves to 0; Feb 1 brings the
    // second and so one period.
    EXPECT_EQ(elapsedPeriods(day(2004, 1, 18), day(2004, 2, 1), 26), 1);
}

TEST(CurrentPayment, AStartThatIsNoDateCountsNoPeriod) {
    // A damaged loan file's header: the year table then opens at its first year.
    const DateValue today = day(2006, 6, 20);
    // None of these values is a usable start date; elapsedPeriods gives 0 whichever argument holds
    // them, and no payment is found even for a 32,767-payment schedule.
    for (const DateValue start : {std::nan(""), HUGE_VAL, -2.49908e201, 1e300, 1e7}) {
        for (const int perYear : {12, 26}) {
            EXPECT_EQ(elapsedPeriods(start, today, perYear), 0) << start << " " << perYear;
            EXPECT_EQ(elapsedPeriods(today, start, perYear), 0) << start << " " << perYear;
            EXPECT_FALSE(currentPayment(start, today, perYear, false, 32767)) << start << " " << perYear;
        }
    }
}

TEST(CurrentPayment, BiweeklyPlacementScrollsIntoTheYear) {
    struct P {
        int row, scroll, focus;
    } cases[] = {{0, 26, 0}, {11, 26, 11}, {12, 27, 11}, {13, 28, 11}, {14, 40, 0}, {19, 40, 5}, {25, 40, 11}};
    for (const P& c : cases) {
        // Payment 27 + row lies in year 2 of a biweekly loan, whose first row is table index 26.
        // In every case focus = row − (scroll − 26) and stays between 0 and 11: up to row 11 the
        // scroll rests at 26, rows 12 and 13 move it one step each, and from row 14 it jumps to 40
        // = 26 + 14.
        const TablePlacement place = placeCurrentPayment({0, 26 + c.row + 1, 2, c.row}, 26);
        EXPECT_EQ(place.scrollValue, c.scroll) << "row " << c.row;
        EXPECT_EQ(place.focusRow, c.focus) << "row " << c.row;
    }
    // Monthly year 3 starts at index (3 − 1) × 12 = 24, and row 4 fits without further scrolling.
    const TablePlacement monthly = placeCurrentPayment({29, 29, 3, 4}, 12);
    EXPECT_EQ(monthly.scrollValue, 24);
    EXPECT_EQ(monthly.focusRow, 4);
}

}  // namespace
}  // namespace vh
