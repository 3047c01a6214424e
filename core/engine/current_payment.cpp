#include "core/engine/current_payment.h"

#include <algorithm>
#include <cmath>

#include "core/common/loan_arithmetic.h"

namespace vh {

namespace {

// Floor division, so that dates before the start count backwards evenly.
long floorDiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

int elapsedPeriods(DateValue start, DateValue today, int paymentsPerYear) {
    const auto s = civilFromSerial(start);
    const auto t = civilFromSerial(today);
    // A value that is no date (a damaged file's start date) counts no period.
    if (!s || !t) return 0;
    if (paymentsPerYear == 26) {
        // Day 1 (1899-12-31) was a Sunday, so the Sundays up to day x number floor((x - 1) / 7) + c.
        const long first = static_cast<long>(std::floor(start));
        const long last = static_cast<long>(std::floor(today));
        const long sundays = floorDiv(last - 1, 7) - floorDiv(first - 1, 7);
        return static_cast<int>(floorDiv(sundays, 2));
    }
    return 12 * (t->year - s->year) + t->month - s->month;
}

std::optional<CurrentPayment> currentPayment(DateValue start, DateValue today, int paymentsPerYear,
                                             bool reverseMortgage, int paymentCount) {
    const int p = paymentsPerYear > 0 ? paymentsPerYear : 12;
    CurrentPayment c;
    c.elapsed = elapsedPeriods(start, today, p);
    if (c.elapsed <= 0 || c.elapsed > paymentCount) return std::nullopt;
    c.payment = std::min(reverseMortgage ? c.elapsed + 1 : c.elapsed, paymentCount);
    c.year = static_cast<int>(yearOfPayment(c.payment, p));
    c.row = c.payment - 1 - p * (c.year - 1);
    return c;
}

TablePlacement placeCurrentPayment(const CurrentPayment& current, int paymentsPerYear) {
    const int p = paymentsPerYear;
    const int y = current.year;
    const int r = current.row;
    if (p != 26 || r <= 11) return {p * (y - 1), r};
    if (r <= 13) return {26 * (y - 1) + (r - 11), 11};
    return {26 * y - 12, r - 14};
}

}  // namespace vh
