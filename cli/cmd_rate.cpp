/*
 * Implements the rate command. The rate text is parsed as a number, and the working copy must be
 * an adjustable-rate loan. The year is bounded by the payoff year before setYearRate changes the
 * rate from that year on. setYearRate gets the loan amount from the header, and the payment text
 * it returns closes the message passed to finishEdit.
 */
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/working_copy.h"
#include "core/common/numeric_text.h"
#include "core/engine/year_edits.h"

namespace vh::cli {

const char* const kRateHelp =
    "Usage: vardenholt-cli rate FILE --year Y --rate R\n\n"
    "Changes the interest rate of an adjustable-rate loan from financial year Y on, as typing a\n"
    "rate into the year table does: the payment from that year on becomes the annuity of the\n"
    "year's opening balance over the months left. R must lie strictly between 0 and 100. Then the\n"
    "schedule is recomputed and the new summary printed. Other loan types are refused.\n";

int runRate(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.valued = {"--year", "--rate"};
    const Args args(argv, options);
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const std::string& file = args.positional().front();
    const auto yearText = args.value("--year");
    const auto rateText = args.value("--rate");
    if (!yearText || !rateText) throw UsageError("--year Y and --rate R are required");
    // Only the parse is checked here; the range 0 to 100 is judged by setYearRate, whose
    // InvalidValue status is turned into the range message below.
    const auto rate = parseNumber(*rateText);
    if (!rate) throw UsageError("--rate is not a number: '" + *rateText + "'");

    const WorkingCopy copy(file);
    // The type is compared as its header code, and the refusal names the file's own type through
    // loanTypeText so the user sees what was found.
    if (copy.header().LoanTypeCode != static_cast<std::int16_t>(LoanType::AdjustableRate))
        throw UsageError("rate changes apply only to an \"Adjustable Rate\" loan; this is a \"" +
                         loanTypeText(copy.header().LoanTypeCode) + "\" loan");
    // std::max keeps the upper bound at least 1, so a payoff year of 0 still accepts year 1.
    const int year = intOption("--year", *yearText, 1, std::max<int>(1, copy.summary().PayoffYear));
    const YearRateResult r = setYearRate(copy.path(), year, *rate, copy.header().LoanAmount);
    if (r.status == EditStatus::InvalidValue) throw UsageError("--rate must be more than 0 and less than 100");
    if (r.status != EditStatus::Done) throw UsageError(describeEdit(r.status));
    return finishEdit(copy, file, "rate", out, err, "Payment from year " + std::to_string(year) + " on: " + r.paymentText);
}

}  // namespace vh::cli
