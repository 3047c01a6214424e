/*
 * Carries out the year table's single-row edits and the extra-payment copy-down, each on a fresh
 * WorkingRows: open the working file, read rows, change them with put, then save once. put changes
 * only the image in memory, so any failure before save leaves the file as it was.
 * yearExtraPaymentTotal walks the same rows without writing.
 */
#include "core/engine/row_edits.h"

namespace vh {

// Each cent is 100 ticks here; C++ division truncates toward zero, so the remainder keeps the
// amount's sign. Example: 12350 ticks gives whole 123, rest 50, so 12400; −12350 gives rest −50,
// so −12400; 12349 gives 12300.
Currency roundedToCents(Currency amount) {
    const std::int64_t ticks = amount.ticks();
    const std::int64_t whole = ticks / 100;
    const std::int64_t rest = ticks % 100;
    if (rest >= 50) return Currency::fromTicks((whole + 1) * 100);
    if (rest <= -50) return Currency::fromTicks((whole - 1) * 100);
    return Currency::fromTicks(whole * 100);
}

EditStatus setExtraPayment(const std::string& workingFile, int payNo, Currency amount) {
    WorkingRows rows;
    if (auto s = rows.open(workingFile); s != EditStatus::Done) return s;
    auto row = rows.row(payNo);
    if (!row) return EditStatus::NoSuchPayment;
    row->ExtraPayment = roundedToCents(amount);
    return rows.put(payNo, *row) ? rows.save() : EditStatus::WriteFailed;
}

CopyDownResult copyDownWithinYear(WorkingRows& rows, int payNo, int paymentsPerYear,
                                  const std::function<void(ScheduleRow&)>& set) {
    CopyDownResult result;
    if (!rows.hasPayment(payNo) || paymentsPerYear < 1) {
        result.status = EditStatus::NoSuchPayment;
        return result;
    }
    // The financial year of `payNo`, counting p payments a year from payment 1: with p = 12,
    // payment 14 gives (14 + 11) / 12 = 2.
    const long year = (payNo + paymentsPerYear - 1) / paymentsPerYear;
    for (long n = payNo + 1; n <= payNo + paymentsPerYear - 1; ++n) {
        auto row = rows.row(n);
        // Stops at the first row stored with another YearNo, so payment 14 with p = 12 reaches at
        // most payment 24, since payment 25 belongs to year 3.
        if (!row || row->YearNo != year) break;
        set(*row);
        if (!rows.put(n, *row)) {
            result.status = EditStatus::WriteFailed;
            return result;
        }
        ++result.rowsWritten;
    }
    return result;
}

CopyDownResult copyDownExtraPayment(const std::string& workingFile, int payNo, Currency value, int paymentsPerYear) {
    WorkingRows rows;
    if (auto s = rows.open(workingFile); s != EditStatus::Done) return CopyDownResult{s, 0};
    CopyDownResult result =
        copyDownWithinYear(rows, payNo, paymentsPerYear, [value](ScheduleRow& r) { r.ExtraPayment = value; });
    // Saved only when every put succeeded; after WriteFailed nothing reaches the file.
    if (result.status == EditStatus::Done) result.status = rows.save();
    return result;
}

EditStatus setPaymentDate(const std::string& workingFile, int payNo, DateValue date) {
    WorkingRows rows;
    if (auto s = rows.open(workingFile); s != EditStatus::Done) return s;
    auto row = rows.row(payNo);
    if (!row) return EditStatus::NoSuchPayment;
    row->PayDate = date;
    return rows.put(payNo, *row) ? rows.save() : EditStatus::WriteFailed;
}

Currency yearExtraPaymentTotal(const std::string& workingFile, int year, int paymentsPerYear) {
    WorkingRows rows;
    Currency total;
    if (rows.open(workingFile) != EditStatus::Done || paymentsPerYear < 1 || year < 1) return total;
    // Year 2 with p = 12 starts at payment 13. A file that does not open, p < 1 or year < 1 give a
    // zero total.
    const long first = static_cast<long>(paymentsPerYear) * (year - 1) + 1;
    for (long n = first; n < first + paymentsPerYear; ++n) {
        auto row = rows.row(n);
        if (!row || row->YearNo != year) break;
        try {
            total += row->ExtraPayment;
        } catch (const CurrencyOverflow&) {
            break;
        }
    }
    return total;
}

}  // namespace vh
