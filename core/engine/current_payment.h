#pragma once
// Which payment of a loan is "today's": the year and the row the year table opens at.

#include <optional>

#include "core/common/date.h"

namespace vh {

// Periods elapsed from `start` to `today`: calendar months for a monthly loan; for a biweekly
// one half the number of Sundays after `start` up to and including `today`, rounded down.
int elapsedPeriods(DateValue start, DateValue today, int paymentsPerYear);

struct CurrentPayment {
    int elapsed = 0;  // e
    int payment = 0;  // k, 1-based
    int year = 0;     // financial year of k, 1-based
    int row = 0;      // position of k in its year, 0-based
};

// Today's payment, or nullopt when no period has elapsed yet or the schedule (N payments) has
// ended. A reverse mortgage pays its first advance on the start date, so its payment is e + 1.
std::optional<CurrentPayment> currentPayment(DateValue start, DateValue today, int paymentsPerYear,
                                             bool reverseMortgage, int paymentCount);

// Where the year table shows a current payment: the scroll value (index of the payment in grid
// row 0) and the grid row that takes the focus. A biweekly year is longer than the grid, so its
// later payments are shown in a view scrolled into the year.
struct TablePlacement {
    int scrollValue = 0;
    int focusRow = 0;
};
TablePlacement placeCurrentPayment(const CurrentPayment& current, int paymentsPerYear);

}  // namespace vh
