#pragma once
// The totals under the year table, read record by record from the working file (or its image
// in memory).

#include <optional>

#include "core/common/currency.h"
#include "core/common/record_file.h"

namespace vh {

struct PeriodTotals {
    Currency interest;
    Currency principal;
    Currency extra;
    Currency escrow;
    Currency bankPaid;
    Currency yearTotalPay;                 // interest + principal + extra (a reverse mortgage: extra)
    std::optional<Currency> remaining;     // RemainingPrincipal of the period's last row
    std::optional<Currency> escrowBalance;  // EscrowBalance at the end of the period
};

// Financial year `year` (1-based) of a loan with `paymentCount` rows and `paymentsPerYear`
// payments a year: its rows, stopping at the first row of another year and never beyond the
// last payment. For a reverse mortgage interest and extra are running values, so they take the
// last row's value instead of a sum. Nullopt when a sum leaves the money range.
std::optional<PeriodTotals> financialYearTotals(const RecordFile& file, int paymentCount, int paymentsPerYear,
                                                int year, bool reverseMortgage);
std::optional<PeriodTotals> financialYearTotals(const RecordImage& file, int paymentCount, int paymentsPerYear,
                                                int year, bool reverseMortgage);

// The rows whose payment dates fall in one calendar year: records first..last.
struct CalendarPeriod {
    long first = 0;
    long last = 0;
    int yearNo = 0;  // financial year of the first of them
};
std::optional<CalendarPeriod> findCalendarPeriod(const RecordFile& file, int paymentCount, int paymentsPerYear,
                                                 int calendarYearWanted);
std::optional<CalendarPeriod> findCalendarPeriod(const RecordImage& file, int paymentCount, int paymentsPerYear,
                                                 int calendarYearWanted);

// Totals over records first..last of a calendar period.
std::optional<PeriodTotals> calendarPeriodTotals(const RecordFile& file, const CalendarPeriod& period,
                                                 bool reverseMortgage);
std::optional<PeriodTotals> calendarPeriodTotals(const RecordImage& file, const CalendarPeriod& period,
                                                 bool reverseMortgage);

}  // namespace vh
