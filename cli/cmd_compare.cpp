/*
 * Compares two loans the way the Best Loan Selector does and prints the verdict and each loan's
 * figures. Options are parsed first: up to two loans, each with a rate, term and optional fees,
 * plus edits that must fall inside the loan they name. Only then is the selector file written in a
 * work folder, starting with a fresh comparison and any fee totals. Calculate runs once, the edits
 * are applied in command-line order, and Calculate runs again. The final header, conclusion and
 * per-loan totals are read back for text or JSON output.
 */
#include <cmath>
#include <ostream>

#include "cli/amount_options.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/work_folder.h"
#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/close_cost_dialog.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/selector_view.h"

namespace vh::cli {

// Help for the compare command.
const char* const kCompareHelp =
    "Usage: vardenholt-cli compare --start DATE --amount TEXT\n"
    "         --rate-a TEXT --term-a TEXT [--months-a] [--fees-a TEXT]\n"
    "         --rate-b TEXT --term-b TEXT [--months-b] [--fees-b TEXT]\n"
    "         [EDIT]... [--folder DIR] [--json]\n\n"
    "Compares two loans of the same amount and start date as the Best Loan Selector's Calculate\n"
    "does, and prints the verdict and each loan's monthly payment, number of payments and total\n"
    "cost (interest and fixed fees in whole dollars). Terms are years unless --months-X is given\n"
    "(at most 30 years or 360 months). A loan given neither rate nor term is left out.\n\n"
    "Edits (for loan a or b; applied in command-line order, then Calculate runs again):\n"
    "  --extra-a N=X            extra principal X with payment N\n"
    "  --rate-from-year-a Y=R   rate R from financial year Y (1 to 30) on, payment re-amortized\n"
    "  --year-payment-a Y=X     monthly payment X for the payments of year Y\n"
    "  --repeat-a Y:ROW=X       extra principal X for the payments after row ROW (1 to 12) of\n"
    "                           year Y, to the end of that year (\"This Year Only\")\n"
    "  --repeat-a Y:ROW=X:every the same for every later payment (\"EveryYear\")\n"
    "  (--extra-b, --rate-from-year-b, --year-payment-b, --repeat-b for loan B). A repeat does not\n"
    "  change row ROW itself; give --extra-X for it.\n\n"
    "The selector file Best_Loan_Selector_File.tmp is written into DIR (a fresh comparison that\n"
    "replaces one kept there), else into a private temporary folder. The payment shown is that of\n"
    "the year the selector shows after Calculate (the loan's last payment when it ends earlier).\n"
    "--json prints one object with the keys txtBestChoice, txtMonthPay1, txtMonthPay2, NA, NB, YA,\n"
    "YB, totA, totB, breakEvenPayment, breakEvenYearIndex (31 = none).\n";

namespace {

using bestloan::Loan;

// The lower-case letter used in option names and messages for a loan.
const char* letter(Loan loan) { return loan == Loan::A ? "a" : "b"; }

// One loan's checked options. given stays false when neither a rate nor a term was given.
struct LoanOptions {
    bool given = false;
    // The texts handed to the calculation, with fees already money-formatted or empty.
    bestloan::LoanInputTexts texts;
    int payments = 0;  // N0 the first computation gives
};

// The four edit forms, one per repeatable option family.
enum class EditKind { Extra, RateFromYear, YearPayment, Repeat };

struct Edit {
    EditKind kind;
    Loan loan;
    int first = 0;   // payment number or year (1-based)
    int row = 0;     // repeat: row 1 to 12
    // Raw text for the rate-from-year and year-payment edits; the extra and repeat edits use
    // amount.
    std::string valueText;
    Currency amount;
    // Repeat only: apply to every later payment rather than to the rest of that year.
    bool every = false;
};

// Digits only, at most four of them, so std::stoi cannot overflow. "-1" and "12345" are rejected
// and "0" is accepted, leaving range checks to the caller.
int wholeNumber(const std::string& text, const std::string& option) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError(option + ": '" + text + "' is not a whole number");
    return std::stoi(text);
}

// Splits at the first separator only. For example, "3:5=100:every" at '=' gives "3:5" and
// "100:every".
std::pair<std::string, std::string> splitAt(const std::string& text, char sep, const std::string& option,
                                            const char* form) {
    const auto pos = text.find(sep);
    if (pos == std::string::npos) throw UsageError(option + " takes " + form + ", not '" + text + "'");
    return {text.substr(0, pos), text.substr(pos + 1)};
}

Currency amountOf(const std::string& text, const std::string& option) {
    auto value = parseCurrency(text);
    if (!value) throw UsageError(option + ": '" + text + "' is not an amount");
    return *value;
}

LoanOptions loanOptions(const Args& args, Loan loan) {
    const std::string x = letter(loan);
    LoanOptions o;
    const auto rate = args.value("--rate-" + x);
    const auto term = args.value("--term-" + x);
    const auto fees = args.value("--fees-" + x);
    const bool months = args.has("--months-" + x);
    // A loan with neither rate nor term is simply left out, but fees or --months alone for it are
    // refused.
    if (!rate && !term) {
        if (fees || months) throw UsageError("--fees-" + x + " and --months-" + x + " need --rate-" + x + " and --term-" + x);
        return o;
    }
    if (!rate || !term) throw UsageError("loan " + x + " needs both --rate-" + x + " and --term-" + x);
    const auto r = parseNumber(*rate);
    if (!r || !(*r > 0 && *r <= 100)) throw UsageError("--rate-" + x + " must be a number above 0 and at most 100");
    const auto t = parseNumber(*term);
    const double limit = months ? 360 : 30;
    if (!t || !(*t > 0 && *t <= limit))
        throw UsageError("--term-" + x + " must be above 0 and at most " + (months ? "360 months" : "30 years"));
    // An empty fees text is allowed and means no fees are saved.
    if (fees && !fees->empty() && !isNumeric(*fees)) throw UsageError("--fees-" + x + ": '" + *fees + "' is not an amount");
    if (fees) refuseNegativeAmount("--fees-" + x, *fees);
    o.given = true;
    o.texts = {*rate, *term, months ? bestloan::TermUnitChoice::Months : bestloan::TermUnitChoice::Years,
               fees ? formatMoneyText(*fees) : ""};
    // -floor(-x) is the ceiling, so a partial month counts as a payment. For example, 10.1 years
    // is 121.2 months, giving 122 payments.
    o.payments = static_cast<int>(-std::floor(-(months ? *t : 12 * *t)));
    return o;
}

Edit parseEdit(const std::string& option, const std::string& value, const LoanOptions loans[2]) {
    Edit e{};
    // The loan is taken from the option's last character, since every edit option ends in -a or
    // -b.
    e.loan = option.back() == 'a' ? Loan::A : Loan::B;
    const LoanOptions& loan = loans[bestloan::loanIndex(e.loan)];
    if (!loan.given) throw UsageError(option + ": loan " + letter(e.loan) + " is not computed");
    // Years rounded up. For example, 122 payments give (122 + 11) / 12 = 11 years.
    const int years = (loan.payments + 11) / 12;
    auto checkYear = [&](int year) {
        if (year < 1 || year > years)
            throw UsageError(option + ": year " + std::to_string(year) + " is not in loan " + letter(e.loan) +
                             " (1 to " + std::to_string(years) + ")");
    };
    // rfind with position 0 is a prefix test. Any option matching none of the first three prefixes
    // is a repeat.
    if (option.rfind("--extra-", 0) == 0) {
        e.kind = EditKind::Extra;
        auto [n, x] = splitAt(value, '=', option, "N=AMOUNT");
        e.first = wholeNumber(n, option);
        if (e.first < 1 || e.first > loan.payments)
            throw UsageError(option + ": payment " + n + " is not in loan " + letter(e.loan) + " (1 to " +
                             std::to_string(loan.payments) + ")");
        e.amount = amountOf(x, option);
    } else if (option.rfind("--rate-from-year-", 0) == 0) {
        e.kind = EditKind::RateFromYear;
        auto [y, r] = splitAt(value, '=', option, "YEAR=RATE");
        e.first = wholeNumber(y, option);
        checkYear(e.first);
        const auto rate = parseNumber(r);
        // Unlike --rate-X, which allows 100, a rate from a later year must be below 100.
        if (!rate || !(*rate > 0 && *rate < 100)) throw UsageError(option + ": the rate must be above 0 and below 100");
        e.valueText = r;
    } else if (option.rfind("--year-payment-", 0) == 0) {
        e.kind = EditKind::YearPayment;
        auto [y, x] = splitAt(value, '=', option, "YEAR=AMOUNT");
        e.first = wholeNumber(y, option);
        checkYear(e.first);
        // A zero payment is refused before the negative check, so "0" gets this message.
        if (amountOf(x, option) == Currency()) throw UsageError(option + ": the payment must not be 0");
        refuseNegativeAmount(option, x);
        e.valueText = x;
    } else {
        e.kind = EditKind::Repeat;
        auto [where, rest] = splitAt(value, '=', option, "YEAR:ROW=AMOUNT[:every]");
        auto [y, row] = splitAt(where, ':', option, "YEAR:ROW=AMOUNT[:every]");
        e.first = wholeNumber(y, option);
        checkYear(e.first);
        e.row = wholeNumber(row, option);
        if (e.row < 1 || e.row > 12) throw UsageError(option + ": the row must be 1 to 12");
        std::string amount = rest;
        // Only the exact suffix ":every" is accepted after the amount.
        if (const auto colon = rest.find(':'); colon != std::string::npos) {
            if (rest.substr(colon + 1) != "every") throw UsageError(option + ": only ':every' may follow the amount");
            e.every = true;
            amount = rest.substr(0, colon);
        }
        e.amount = amountOf(amount, option);
    }
    return e;
}

// Years and repeat rows are made 0-based here. The payment number of an extra payment stays
// 1-based.
void applyEdit(const std::string& folder, const Edit& e) {
    switch (e.kind) {
        case EditKind::Extra: bestloan::SetExtraPayment(folder, e.loan, e.first, e.amount); break;
        case EditKind::RateFromYear: bestloan::ReamortizeFromYear(folder, e.loan, e.first - 1, e.valueText); break;
        case EditKind::YearPayment: bestloan::SetYearPayment(folder, e.loan, e.first - 1, e.valueText); break;
        case EditKind::Repeat:
            bestloan::RepeatExtraPayment(folder, e.loan, e.first - 1, e.row - 1, e.amount, e.every);
            break;
    }
}

struct Calculated {
    bool ok = false;
    bestloan::ConclusionResult conclusion;
};

// Conclusion runs even when NewCalculation failed. BestLoanUpdateClear runs only when both earlier
// steps succeeded. shownYear keeps its previous value when the conclusion gives no year to show.
Calculated calculate(const std::string& folder, const bestloan::CalculationInputs& in, int& shownYear) {
    Calculated c;
    c.ok = bestloan::NewCalculation(folder, in).ok;
    c.conclusion = bestloan::Conclusion(folder);
    c.ok = c.ok && c.conclusion.ok && bestloan::BestLoanUpdateClear(folder);
    if (c.conclusion.showYearIndex) shownYear = *c.conclusion.showYearIndex;
    return c;
}

// The payment field of a loan: the shown year's, or the loan's last payment when it ends earlier.
std::string paymentShown(const std::string& folder, Loan loan, int shownYear, int breakEvenPayment, int count) {
    // A count of 0 means the loan was not computed, so there is no payment to show.
    if (count == 0) return {};
    const auto view = bestloan::ShowSelectorYear(folder, shownYear, breakEvenPayment);
    const auto& year = loan == Loan::A ? view.a : view.b;
    if (year.txtMonthPay) return *year.txtMonthPay;
    // The loan's last year, 0-based. For example, 122 payments give (122 - 1) / 12 = 10, the
    // eleventh year.
    const auto last = bestloan::ShowSelectorYear(folder, (count - 1) / 12, breakEvenPayment);
    return (loan == Loan::A ? last.a : last.b).txtMonthPay.value_or("");
}

// Drops the carriage return of each CRLF pair so the verdict prints with plain newlines; a lone
// carriage return is kept.
std::string withNewlines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

int runCompare(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    OptionSpec options;
    options.valued = {"--start",  "--amount", "--rate-a", "--term-a", "--fees-a", "--rate-b", "--term-b", "--fees-b",
                   "--folder", "--extra-a", "--extra-b", "--rate-from-year-a", "--rate-from-year-b",
                   "--year-payment-a", "--year-payment-b", "--repeat-a", "--repeat-b"};
    options.flags = {"--months-a", "--months-b", "--json"};
    options.repeatable = {"--extra-a", "--extra-b", "--rate-from-year-a", "--rate-from-year-b",
                       "--year-payment-a", "--year-payment-b", "--repeat-a", "--repeat-b"};
    const Args args(argv, options);
    if (!args.positional().empty()) throw UsageError("unexpected argument '" + args.positional().front() + "'");

    const std::string startText = args.value("--start").value_or("");
    const auto start = parseDate(startText);
    // Start date and amount are required even though they are read as valued options.
    if (!start) throw UsageError("--start DATE is required and must be a date");
    const std::string amountText = args.value("--amount").value_or("");
    const auto amount = parseCurrency(amountText);
    if (!amount || !(*amount > Currency())) throw UsageError("--amount must be an amount above 0");
    const LoanOptions loans[2] = {loanOptions(args, Loan::A), loanOptions(args, Loan::B)};
    // At least one loan must be computed; the other may be left out.
    if (!loans[0].given && !loans[1].given) throw UsageError("give the rate and term of loan a or loan b");

    std::vector<Edit> edits;
    // ordered() keeps command-line order, which is the order the edits are applied in. All of them
    // are parsed before any folder is created, so a bad edit writes nothing.
    for (const auto& [option, value] : args.ordered()) {
        if (options.repeatable.count(option)) edits.push_back(parseEdit(option, value, loans));
    }

    const WorkFolder folder(args.value("--folder").value_or(""));
    if (!folder.ok()) {
        err << "vardenholt-cli compare: cannot create a temporary folder\n";
        return 1;
    }
    const std::string& dir = folder.path();

    bestloan::CalculationInputs in;
    in.startDateText = formatDate(*start);
    in.loanText = formatMoney(*amount);
    in.a = loans[0].texts;
    in.b = loans[1].texts;

    // StartFreshComparison replaces any comparison already kept in the folder before the fees and
    // calculation are written.
    bool ok = bestloan::StartFreshComparison(dir);
    // The fixed fees arrive as the closing cost dialog leaves them: the total in the loan's
    // closing-cost record and in the header.
    for (Loan loan : {Loan::A, Loan::B}) {
        const LoanOptions& o = loans[bestloan::loanIndex(loan)];
        // The fees go through SaveCloseCostDialog with its first argument empty and the total as
        // the text, leaving the total as that dialog would.
        if (o.given && !o.texts.feesText.empty())
            ok = ok && bestloan::SaveCloseCostDialog(dir, loan, {}, o.texts.feesText).ok;
    }
    // Year index 0 is used unless a conclusion names another year.
    int shownYear = 0;
    Calculated result = calculate(dir, in, shownYear);
    ok = ok && result.ok;
    // All edits go in first, then one more Calculate. Both the conclusion and the year shown come
    // from that second run.
    if (!edits.empty()) {
        for (const Edit& e : edits) applyEdit(dir, e);
        result = calculate(dir, in, shownYear);
        ok = ok && result.ok;
    }
    if (!ok) {
        err << "vardenholt-cli compare: cannot write the selector file in " << dir << "\n";
        return 1;
    }

    // The header is loaded after every write, so its counts and years reflect the edits.
    const auto header = bestloan::SelectorImage::load(dir).header();
    const bestloan::ConclusionResult& c = result.conclusion;
    const bool hasBreakEven = c.breakEvenYearIndex != bestloan::kNoBreakEven;
    std::string pay[2];
    // A total with no value marks a loan that was not computed: JSON null, or "not computed" in
    // text.
    std::optional<long long> total[2];
    for (Loan loan : {Loan::A, Loan::B}) {
        const int i = bestloan::loanIndex(loan);
        pay[i] = paymentShown(dir, loan, shownYear, c.breakEvenPayment, header.of(loan).Count);
        total[i] = bestloan::LoanTotalCost(dir, loan);
    }
    const std::string verdict = c.verdict.value_or("");

    if (args.has("--json")) {
        JsonObject json;
        json.add("txtBestChoice", verdict);
        json.add("txtMonthPay1", pay[0]);
        json.add("txtMonthPay2", pay[1]);
        json.addNumber("NA", std::to_string(header.of(Loan::A).Count));
        json.addNumber("NB", std::to_string(header.of(Loan::B).Count));
        json.addNumber("YA", std::to_string(header.of(Loan::A).Years));
        json.addNumber("YB", std::to_string(header.of(Loan::B).Years));
        for (int i = 0; i < 2; ++i) {
            const std::string key = i == 0 ? "totA" : "totB";
            if (total[i])
                json.addNumber(key, std::to_string(*total[i]));
            else
                json.add(key, nullptr);
        }
        // The break-even payment is null in JSON when there is none, while the year index is
        // always written, with kNoBreakEven meaning none.
        if (hasBreakEven)
            json.addNumber("breakEvenPayment", std::to_string(c.breakEvenPayment));
        else
            json.add("breakEvenPayment", nullptr);
        json.addNumber("breakEvenYearIndex", std::to_string(c.breakEvenYearIndex));
        out << json.str() << "\n";
        return 0;
    }
    for (Loan loan : {Loan::A, Loan::B}) {
        const int i = bestloan::loanIndex(loan);
        out << "Loan " << (i == 0 ? "A" : "B") << ": ";
        if (!total[i]) {
            out << "not computed\n";
            continue;
        }
        const auto& counts = header.of(loan);
        out << pay[i] << " a month, " << counts.Count << " payments (" << counts.Years << " years), total cost "
            << formatMoney(static_cast<double>(*total[i])) << "\n";
    }
    if (hasBreakEven)
        out << "Break-even: payment " << c.breakEvenPayment << " (year " << c.breakEvenYearIndex + 1 << ")\n";
    out << "\n" << (verdict.empty() ? std::string("No verdict.") : withNewlines(verdict)) << "\n";
    return 0;
}

}  // namespace vh::cli
