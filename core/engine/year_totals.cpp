/*
 * Sums schedule rows into PeriodTotals, either for a financial year or for the rows dated in one
 * calendar year. Each walk is a template over the record source. The public overloads instantiate
 * it for a RecordFile on disk and for a RecordImage in memory. Rows are read by record number and
 * decoded one at a time. A CurrencyOverflow thrown while adding makes the whole result nullopt.
 */
#include "core/engine/year_totals.h"

#include <algorithm>

#include "core/formats/loan_records.h"

namespace vh {

namespace {

template <class Records>
std::optional<ScheduleRow> readRow(const Records& file, long record) {
    const auto r = file.read(record);
    if (!r) return std::nullopt;
    return ScheduleRow::decode(*r);
}

// For a reverse mortgage, interest and extra are overwritten rather than summed, so the last row
// added wins. Principal, escrow and bank-paid escrow are summed for every loan.
void add(PeriodTotals& t, const ScheduleRow& row, bool reverseMortgage) {
    if (reverseMortgage) {
        t.interest = row.Interest;
        t.extra = row.ExtraPayment;
    } else {
        t.interest += row.Interest;
        t.extra += row.ExtraPayment;
    }
    t.principal += row.Principal;
    t.escrow += row.EscrowPayment;
    t.bankPaid += row.BankPaidEscrow;
}

void finish(PeriodTotals& t, bool reverseMortgage) {
    t.yearTotalPay = reverseMortgage ? t.extra : t.interest + t.principal + t.extra;
}

template <class Records>
std::optional<PeriodTotals> yearTotals(const Records& file, int paymentCount, int paymentsPerYear, int year,
                                       bool reverseMortgage) {
    if (year < 1 || paymentsPerYear < 1) return std::nullopt;
    try {
        PeriodTotals t;
        const long p = paymentsPerYear;
        const long lastPayment = rowRecord(paymentCount);
        // Example: year 2 with p = 12 covers records kFirstRowRecord + 12 to kFirstRowRecord + 23,
        // cut at the last payment's record.
        const long first = p * (year - 1) + kFirstRowRecord;
        const long end = std::min(first + p - 1, lastPayment);
        long lastRow = end;
        for (long rec = first; rec <= end; ++rec) {
            const auto row = readRow(file, rec);
            if (!row || row->YearNo != year) {
                // lastRow becomes the record before the mismatch. When the year's first record
                // already differs, that is the record just before the year.
                lastRow = rec - 1;
                break;
            }
            add(t, *row, reverseMortgage);
        }
        if (const auto row = readRow(file, lastRow)) t.remaining = row->RemainingPrincipal;
        // The escrow balance comes from record 10 + p·year, whatever row the walk stopped at,
        // capped at the last payment; year 2 with p = 12 reads record 34. If either read fails,
        // that field stays unset.
        if (const auto row = readRow(file, std::min(10 + p * year, lastPayment))) t.escrowBalance = row->EscrowBalance;
        finish(t, reverseMortgage);
        return t;
    } catch (const CurrencyOverflow&) {
        return std::nullopt;
    }
}

template <class Records>
std::optional<CalendarPeriod> calendarPeriod(const Records& file, int paymentCount, int paymentsPerYear,
                                             int calendarYearWanted) {
    const long lastPayment = rowRecord(paymentCount);
    // A linear scan from the first row: unreadable rows and rows of other calendar years are
    // skipped until the first match.
    for (long rec = kFirstRowRecord; rec <= lastPayment; ++rec) {
        const auto row = readRow(file, rec);
        if (!row || calendarYear(row->PayDate) != calendarYearWanted) continue;
        CalendarPeriod period{rec, rec, row->YearNo};
        // A biweekly calendar year can hold one payment more than a financial year.
        const long end = std::min(rec + paymentsPerYear, lastPayment);
        period.last = end;
        // Extends at most p records past the first match and stops at the first row of another
        // calendar year or an unreadable one. Example: p = 26 allows up to 27 rows.
        for (long k = rec + 1; k <= end; ++k) {
            const auto next = readRow(file, k);
            if (!next || calendarYear(next->PayDate) != calendarYearWanted) {
                period.last = k - 1;
                break;
            }
        }
        return period;
    }
    // If no row is dated in that calendar year, the result is nullopt.
    return std::nullopt;
}

template <class Records>
std::optional<PeriodTotals> periodTotals(const Records& file, const CalendarPeriod& period, bool reverseMortgage) {
    try {
        PeriodTotals t;
        for (long rec = period.first; rec <= period.last; ++rec)
            if (const auto row = readRow(file, rec)) add(t, *row, reverseMortgage);
        if (const auto row = readRow(file, period.last)) {
            t.remaining = row->RemainingPrincipal;
            t.escrowBalance = row->EscrowBalance;
        }
        finish(t, reverseMortgage);
        return t;
    } catch (const CurrencyOverflow&) {
        return std::nullopt;
    }
}

}  // namespace

// Both sources run the same template, so the disk file and the in-memory image follow the same
// stopping rules.
std::optional<PeriodTotals> financialYearTotals(const RecordFile& file, int paymentCount, int paymentsPerYear,
                                                int year, bool reverseMortgage) {
    return yearTotals(file, paymentCount, paymentsPerYear, year, reverseMortgage);
}

std::optional<PeriodTotals> financialYearTotals(const RecordImage& file, int paymentCount, int paymentsPerYear,
                                                int year, bool reverseMortgage) {
    return yearTotals(file, paymentCount, paymentsPerYear, year, reverseMortgage);
}

std::optional<CalendarPeriod> findCalendarPeriod(const RecordFile& file, int paymentCount, int paymentsPerYear,
                                                 int calendarYearWanted) {
    return calendarPeriod(file, paymentCount, paymentsPerYear, calendarYearWanted);
}

std::optional<CalendarPeriod> findCalendarPeriod(const RecordImage& file, int paymentCount, int paymentsPerYear,
                                                 int calendarYearWanted) {
    return calendarPeriod(file, paymentCount, paymentsPerYear, calendarYearWanted);
}

std::optional<PeriodTotals> calendarPeriodTotals(const RecordFile& file, const CalendarPeriod& period,
                                                 bool reverseMortgage) {
    return periodTotals(file, period, reverseMortgage);
}

std::optional<PeriodTotals> calendarPeriodTotals(const RecordImage& file, const CalendarPeriod& period,
                                                 bool reverseMortgage) {
    return periodTotals(file, period, reverseMortgage);
}

}  // namespace vh
