/*
 * Edits the escrow columns of a working file's payment rows and keeps the running EscrowBalance
 * consistent. Each public edit opens a WorkingRows, changes rows, carries the balance down to the
 * last payment through carryBalances, and calls save only when every step succeeded. A
 * CurrencyOverflow raised during the arithmetic becomes InvalidValue.
 */
#include "core/engine/escrow_edits.h"

#include "core/engine/row_edits.h"

namespace vh {

namespace {

// EscrowBalance of payments `from` to N, each from the one before.
EditStatus carryBalances(WorkingRows& rows, long from, Currency before) {
    // Each balance builds on the one just written. With before 1000, EscrowPayment 200 and
    // BankPaidEscrow 50, the row gets 1150, which becomes before for the next row. A missing row
    // or a failed put stops the walk with its status.
    for (long n = from; n <= rows.paymentCount(); ++n) {
        auto row = rows.row(n);
        if (!row) return EditStatus::NoSuchPayment;
        row->EscrowBalance = before + row->EscrowPayment - row->BankPaidEscrow;
        if (!rows.put(n, *row)) return EditStatus::WriteFailed;
        before = row->EscrowBalance;
    }
    return EditStatus::Done;
}

template <typename Change>
EditStatus editEscrow(const std::string& workingFile, int payNo, Change change) {
    WorkingRows rows;
    if (auto s = rows.open(workingFile); s != EditStatus::Done) return s;
    auto row = rows.row(payNo);
    if (!row) return EditStatus::NoSuchPayment;
    try {
        change(*row);
        if (!rows.put(payNo, *row)) return EditStatus::WriteFailed;
        // Carrying starts after payNo because the change already shifted the edited row's own
        // balance. If a later row fails, save is never reached.
        const EditStatus carried = carryBalances(rows, payNo + 1, row->EscrowBalance);
        return carried == EditStatus::Done ? rows.save() : carried;
    } catch (const CurrencyOverflow&) {
        return EditStatus::InvalidValue;
    }
}

}  // namespace

EditStatus setEscrowPayment(const std::string& workingFile, int payNo, Currency value) {
    return editEscrow(workingFile, payNo, [value](ScheduleRow& r) {
        // The balance moves by the difference of the payments, so it must be computed before
        // EscrowPayment is overwritten. Balance 1150, payment 200 and new value 250 give 1200.
        r.EscrowBalance = r.EscrowBalance - r.EscrowPayment + value;
        r.EscrowPayment = value;
    });
}

EditStatus setBankPaidEscrow(const std::string& workingFile, int payNo, Currency value) {
    return editEscrow(workingFile, payNo, [value](ScheduleRow& r) {
        r.EscrowBalance = r.EscrowBalance + r.BankPaidEscrow - value;
        r.BankPaidEscrow = value;
    });
}

CopyDownResult copyDownEscrowPayment(const std::string& workingFile, int payNo, Currency value, int paymentsPerYear) {
    WorkingRows rows;
    if (auto s = rows.open(workingFile); s != EditStatus::Done) return CopyDownResult{s, 0};
    CopyDownResult result =
        copyDownWithinYear(rows, payNo, paymentsPerYear, [value](ScheduleRow& r) { r.EscrowPayment = value; });
    if (result.status != EditStatus::Done) return result;
    // Copy-down changes payments but not balances, so the carry starts at payNo itself, from the
    // previous row's balance. For payment 1 this stays the default Currency, the opening zero.
    Currency before;
    if (payNo > 1) {
        auto previous = rows.row(payNo - 1);
        if (!previous) {
            result.status = EditStatus::NoSuchPayment;
            return result;
        }
        before = previous->EscrowBalance;
    }
    try {
        result.status = carryBalances(rows, payNo, before);
        if (result.status == EditStatus::Done) result.status = rows.save();
    } catch (const CurrencyOverflow&) {
        result.status = EditStatus::InvalidValue;
    }
    return result;
}

}  // namespace vh
