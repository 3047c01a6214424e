#pragma once
// Edits of one payment's extra payment and date, and the copy-down of an extra payment, as the
// year table writes them while the user types. Each call opens the working file, writes the
// rows it changes and closes it again.

#include <functional>
#include <string>

#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/engine/working_rows.h"

namespace vh {

struct CopyDownResult {
    EditStatus status = EditStatus::Done;
    int rowsWritten = 0;  // rows after the clicked one that received the value
};

// Applies `set` to the payments after `payNo` in its financial year (at most p - 1 of them) in an
// open working file; the shared walk of the copy-down commands.
CopyDownResult copyDownWithinYear(WorkingRows& rows, int payNo, int paymentsPerYear,
                                  const std::function<void(ScheduleRow&)>& set);

// An amount rounded to whole cents, halves away from zero, as the money format rounds.
Currency roundedToCents(Currency amount);

// Key in MEP: ExtraPayment of payment `payNo` := `amount` rounded to cents.
EditStatus setExtraPayment(const std::string& workingFile, int payNo, Currency amount);

// Double click in MEP (CopyDownExtraPayment): the following payments of the same financial year,
// at most p - 1 of them, get ExtraPayment := `value`.
CopyDownResult copyDownExtraPayment(const std::string& workingFile, int payNo, Currency value, int paymentsPerYear);

// Leaving PDate after typing a date: PayDate of that payment only.
EditStatus setPaymentDate(const std::string& workingFile, int payNo, DateValue date);

// Sum of ExtraPayment over financial year `year` (lblMEPTotal): at most p rows, never past N,
// stopping at the first row of another year.
Currency yearExtraPaymentTotal(const std::string& workingFile, int year, int paymentsPerYear);

}  // namespace vh
