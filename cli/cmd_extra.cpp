/*
 * Implements the extra command. It turns the command line into an ExtraPaymentRequest for one of
 * five ranges, applies it to a WorkingCopy through ApplyExtraPaymentRange, and leaves the rest to
 * finishEdit. Option combinations are checked before the file is opened. Month options become
 * first-of-month date text, while years and payment numbers are bounded by the copy's summary.
 * Every outcome other than Applied becomes a UsageError that names the option at fault.
 */
#include <ostream>
#include <regex>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/working_copy.h"
#include "core/common/date.h"
#include "core/engine/extra_payment_range.h"

namespace vh::cli {

const char* const kExtraHelp =
    "Usage: vardenholt-cli extra FILE --amount X (--year Y | --from MM/YYYY --to MM/YYYY |\n"
    "         --from MM/YYYY --to-end | --entire | --payments N-M)\n\n"
    "Sets the extra principal payment X (rounded to cents; 0 clears) on a range of payments, as\n"
    "the extra-payment dialog does, then recomputes the schedule and prints the new summary:\n"
    "  --year Y                  the payments of financial year Y\n"
    "  --from MM/YYYY --to MM/YYYY  from the last payment in the From month to the first in the To month\n"
    "  --from MM/YYYY --to-end   from the first payment in that month to the last payment\n"
    "  --entire                  every payment\n"
    "  --payments N-M            payments N to M by number (N-N for one payment)\n"
    "FILE is replaced only when everything succeeds.\n";

namespace {

// A month as the extra-payment dialog reads it, given to it as the date of its first day.
std::string monthText(const std::string& option, const std::string& text) {
    const auto month = parseMonth(text);
    if (!month) throw UsageError(option + " must be a month MM/YYYY, not '" + text + "'");
    // serialFromCivil is dereferenced unchecked, relying on parseMonth to yield only months it
    // accepts; the serial is then formatted back to date text, the form the dialog's date fields
    // hold.
    return formatDate(*serialFromCivil(*month));
}

}  // namespace

int runExtra(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.valued = {"--amount", "--year", "--from", "--to", "--payments"};
    options.flags = {"--to-end", "--entire"};
    const Args args(argv, options);
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const std::string& file = args.positional().front();
    const auto amount = args.value("--amount");
    // An amount made only of spaces and tabs counts as missing; the text itself is passed on
    // unparsed, so "0" is accepted here and clears the range.
    if (!amount || amount->find_first_not_of(" \t") == std::string::npos) throw UsageError("--amount X is required");

    // Each bool adds as 0 or 1, so ranges counts the range options given; --to and --to-end are
    // not counted because they only qualify --from.
    const int ranges = args.has("--year") + args.has("--from") + args.has("--entire") + args.has("--payments");
    if (ranges != 1) throw UsageError("give exactly one of --year, --from, --entire, --payments");
    // With --from exactly one of --to and --to-end is needed: the two has() results are equal when
    // both or neither is given, and both cases are refused.
    if (args.has("--from") && args.has("--to") == args.has("--to-end"))
        throw UsageError("--from needs either --to MM/YYYY or --to-end");
    if (!args.has("--from") && (args.has("--to") || args.has("--to-end")))
        throw UsageError("--to and --to-end go with --from");

    const WorkingCopy copy(file);
    ExtraPaymentRequest req;
    req.amountText = *amount;
    req.paymentsPerYear = copy.paymentsPerYear();
    const int count = copy.summary().PaymentCount;
    if (auto year = args.value("--year")) {
        req.range = ExtraPaymentRange::ThisYear;
        // Years are bounded from 1 to the payoff year, with std::max keeping that bound at least
        // 1.
        req.shownYear = intOption("--year", *year, 1, std::max<int>(1, copy.summary().PayoffYear));
    } else if (auto from = args.value("--from")) {
        req.fromText = monthText("--from", *from);
        if (auto to = args.value("--to")) {
            req.range = ExtraPaymentRange::FromTo;
            req.toText = monthText("--to", *to);
        } else {
            req.range = ExtraPaymentRange::FromToEnd;
        }
    } else if (args.has("--entire")) {
        req.range = ExtraPaymentRange::EntireLoan;
    } else {
        // regex_match must match the whole text, so only digits around one hyphen pass; "-3", "3 -
        // 5" or "3" are refused before intOption sees them.
        static const std::regex pattern(R"((\d+)-(\d+))");
        std::smatch m;
        const std::string text = *args.value("--payments");
        if (!std::regex_match(text, m, pattern)) throw UsageError("--payments must be N-M, not '" + text + "'");
        req.range = ExtraPaymentRange::Payments;
        req.firstPayment = intOption("--payments", m[1], 1, count);
        // The first payment is the lower bound for the last, so 5-3 is refused while 4-4 selects a
        // single payment; both are capped at the copy's PaymentCount.
        req.lastPayment = intOption("--payments", m[2], req.firstPayment, count);
    }

    const ExtraPaymentRangeResult r = ApplyExtraPaymentRange(copy.path(), req, true, copy.undoPath());
    // Each Focus outcome names the dialog field that would take focus, and is turned into a
    // message about the matching option; NothingToDo is reported as a missing amount.
    switch (r.outcome) {
        case ExtraPaymentOutcome::Applied: break;
        case ExtraPaymentOutcome::NothingToDo: throw UsageError("--amount X is required");
        case ExtraPaymentOutcome::FocusAmount: throw UsageError("--amount is not a number: '" + *amount + "'");
        case ExtraPaymentOutcome::FocusFromDate:
            throw UsageError("no range: no payment falls in the --from month, or --to is outside the schedule or before --from");
        case ExtraPaymentOutcome::FocusToDate: throw UsageError("--to is not a month");
        case ExtraPaymentOutcome::FocusFromToEndDate: throw UsageError("no payment falls in the --from month");
        case ExtraPaymentOutcome::Failed: throw UsageError(r.error);
    }
    // rowsWritten drives the count in the message, with "payment" left singular only when exactly
    // one row was written.
    return finishEdit(copy, file, "extra", out, err,
                      "Extra payment " + *amount + " set on " + std::to_string(r.rowsWritten) + " payment" +
                          (r.rowsWritten == 1 ? "" : "s"));
}

}  // namespace vh::cli
