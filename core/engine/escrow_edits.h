#pragma once
// Escrow edits of the year table: the escrow payment, the escrow paid out by the bank and the
// copy-down of an escrow payment, each carrying the escrow balance on to the last row.

#include <string>

#include "core/common/currency.h"
#include "core/engine/row_edits.h"

namespace vh {

// Key in MSP: EscrowBalance := old balance − old EscrowPayment + v, EscrowPayment := v; every
// later balance follows as balance before + EscrowPayment − BankPaidEscrow.
EditStatus setEscrowPayment(const std::string& workingFile, int payNo, Currency value);

// Key in BankPaidEscrow: EscrowBalance := old balance + old BankPaidEscrow − v, BankPaidEscrow := v;
// later balances as for the escrow payment.
EditStatus setBankPaidEscrow(const std::string& workingFile, int payNo, Currency value);

// Double click in MSP (CopyDownEscrowPayment): the following payments of the same financial year,
// at most p − 1, get EscrowPayment := v; then every balance from the clicked payment on is
// recomputed (the balance before payment 1 counts as 0).
CopyDownResult copyDownEscrowPayment(const std::string& workingFile, int payNo, Currency value, int paymentsPerYear);

}  // namespace vh
