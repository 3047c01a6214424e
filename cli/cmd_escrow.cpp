/*
 * Implements the escrow command. Options are validated and the amount is parsed before any loan
 * file is touched. The edit is then made on a WorkingCopy of the file and handed to finishEdit,
 * with a line giving the escrow balance after the last payment. --bank-paid chooses
 * setBankPaidEscrow instead of setEscrowPayment. --copy-down runs only after a successful
 * escrow-payment edit, and the two flags together are refused.
 */
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/working_copy.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/engine/escrow_edits.h"
#include "core/formats/loan_file.h"

namespace vh::cli {

const char* const kEscrowHelp =
    "Usage: vardenholt-cli escrow FILE --payment N --amount X [--bank-paid] [--copy-down]\n\n"
    "Sets the escrow payment of payment N to X and carries the escrow balance on to the last\n"
    "payment. With --bank-paid, X is the escrow paid out by the bank in that period instead.\n"
    "With --copy-down, the escrow payment X is also set on the rest of that financial year (not\n"
    "with --bank-paid). Then the schedule is recomputed and the new summary printed.\n";

int runEscrow(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.valued = {"--payment", "--amount"};
    options.flags = {"--bank-paid", "--copy-down"};
    const Args args(argv, options);
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const std::string& file = args.positional().front();
    const auto paymentText = args.value("--payment");
    const auto amountText = args.value("--amount");
    if (!paymentText || !amountText) throw UsageError("--payment N and --amount X are required");
    if (args.has("--bank-paid") && args.has("--copy-down"))
        throw UsageError("--copy-down applies to escrow payments, not to --bank-paid");
    const auto amount = parseCurrency(*amountText);
    if (!amount) throw UsageError("--amount is not an amount: '" + *amountText + "'");

    const WorkingCopy copy(file);
    // The payment number must lie between 1 and PaymentCount; std::max keeps the upper bound at
    // least 1, so a summary with zero payments still gives the range 1 to 1 instead of an empty
    // one.
    const int payNo = intOption("--payment", *paymentText, 1, std::max(1, static_cast<int>(copy.summary().PaymentCount)));
    EditStatus status = args.has("--bank-paid") ? setBankPaidEscrow(copy.path(), payNo, *amount)
                                                : setEscrowPayment(copy.path(), payNo, *amount);
    // Copy-down runs only once the single-payment edit is Done, and its status replaces the
    // earlier one, so a failure of either step stops before finishEdit and leaves FILE as it was.
    if (status == EditStatus::Done && args.has("--copy-down"))
        status = copyDownEscrowPayment(copy.path(), payNo, *amount, copy.paymentsPerYear()).status;
    if (status != EditStatus::Done) throw UsageError(describeEdit(status));
    // The edited working copy is read again only for the closing message; if it cannot be read or
    // has no rows, the message stays empty instead of failing the command.
    const LoanFileResult loan = readLoanFile(copy.path());
    std::string done;
    if (loan.contents && !loan.contents->rows.empty())
        done = "Escrow balance after the last payment: " + formatMoney(loan.contents->rows.back().EscrowBalance);
    return finishEdit(copy, file, "escrow", out, err, done);
}

}  // namespace vh::cli
