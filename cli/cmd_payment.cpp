/*
 * Implements the payment command. The amount is parsed and must not be zero. The working copy is
 * refused if it is a reverse mortgage, and the year is bounded by its payoff year. setYearPayment
 * then writes the year's rows, and the increase it reports as pending is applied with
 * addPaymentIncrease. Only when both steps succeed does finishEdit get the count of rows written.
 */
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/working_copy.h"
#include "core/common/numeric_text.h"
#include "core/engine/year_edits.h"

namespace vh::cli {

const char* const kPaymentHelp =
    "Usage: vardenholt-cli payment FILE --year Y --amount X\n\n"
    "Enters the payment X by hand for every payment of financial year Y, as typing into the year\n"
    "table's payment field does: the rows keep X through later recomputations, and the increase\n"
    "over the regular payment counts as early principal. Then the schedule is recomputed and the\n"
    "new summary printed. Not for a reverse mortgage.\n";

int runPayment(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.valued = {"--year", "--amount"};
    const Args args(argv, options);
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const std::string& file = args.positional().front();
    const auto yearText = args.value("--year");
    const auto amountText = args.value("--amount");
    if (!yearText || !amountText) throw UsageError("--year Y and --amount X are required");
    const auto amount = parseCurrency(*amountText);
    if (!amount) throw UsageError("--amount is not an amount: '" + *amountText + "'");
    // An amount equal to a default-constructed Currency is refused with the "must not be 0"
    // message, before the loan file is opened.
    if (*amount == Currency()) throw UsageError("--amount must not be 0");

    const WorkingCopy copy(file);
    if (copy.header().LoanTypeCode == static_cast<std::int16_t>(LoanType::ReverseMortgage))
        throw UsageError("a reverse mortgage's advances cannot be changed");
    // Years run from 1 to the payoff year, with std::max keeping the upper bound at least 1.
    const int year = intOption("--year", *yearText, 1, std::max<int>(1, copy.summary().PayoffYear));
    const YearPaymentResult r = setYearPayment(copy.path(), year, copy.paymentsPerYear(), *amount);
    if (r.status != EditStatus::Done) throw UsageError(describeEdit(r.status));
    // The two edits run in this order: the rows are written first, then the pending increase from
    // that result is added; a failure in either throws before finishEdit, so FILE is not replaced.
    if (addPaymentIncrease(copy.path(), r.pendingIncrease) != EditStatus::Done)
        throw UsageError("the payment increase is out of range");
    return finishEdit(copy, file, "payment", out, err,
                      "Payment set on " + std::to_string(r.rowsWritten) + " payments of year " + std::to_string(year));
}

}  // namespace vh::cli
