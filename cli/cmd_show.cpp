/*
 * Implements the show command, which reads a loan file with readLoanFile and prints it in one of
 * two forms. The table form prints the terms and summary as 34-column label lines, then the
 * schedule with each column right-aligned to its widest cell. For a reverse mortgage the labels
 * and headings change, but the same schedule fields are printed. The CSV form prints only the
 * schedule, with ISO dates and plain decimals.
 */
#include <iomanip>
#include <ostream>
#include <sstream>

#include "cli/args.h"
#include "cli/commands.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/formats/loan_file.h"

namespace vh::cli {

const char* const kShowHelp =
    "Usage: vardenholt-cli show FILE [--csv]\n\n"
    "Prints a loan file's terms, its summary and its schedule as an aligned table in money and\n"
    "date text. With --csv, prints only the schedule as CSV: a header line, ISO dates and plain\n"
    "decimal amounts. A file that is not a loan file, or is truncated, gives exit status 2.\n";

namespace {

// Term unit codes 1, 2 and 3 get a word with a leading space; any other code leaves the term
// number bare rather than failing.
const char* termWord(std::int16_t unit) {
    switch (unit) {
        case 1: return " Years";
        case 2: return " Months";
        case 3: return " Biweeks";
        default: return "";
    }
}

void printCsv(const LoanFileContents& loan, std::ostream& out) {
    // The twelve header names follow the order in which each row's fields are written below, so
    // reordering one needs the other changed too.
    out << "PayNo,YearNo,PayDate,Rate,Payment,Interest,Principal,ExtraPayment,RemainingPrincipal,"
           "EscrowPayment,BankPaidEscrow,EscrowBalance\n";
    for (const ScheduleRow& r : loan.rows) {
        out << r.PayNo << ',' << r.YearNo << ',' << formatIsoDate(r.PayDate) << ',' << singleText(r.Rate) << ','
            << plainDecimal(r.Payment) << ',' << plainDecimal(r.Interest) << ',' << plainDecimal(r.Principal) << ','
            << plainDecimal(r.ExtraPayment) << ',' << plainDecimal(r.RemainingPrincipal) << ','
            << plainDecimal(r.EscrowPayment) << ',' << plainDecimal(r.BankPaidEscrow) << ','
            << plainDecimal(r.EscrowBalance) << '\n';
    }
}

void printTable(const LoanFileContents& loan, std::ostream& out) {
    const LoanHeader& h = loan.header;
    const LoanSummary& s = loan.summary;
    // Loan type code 9 is treated as a reverse mortgage here, which changes the amount label, the
    // summary lines and the schedule headings.
    const bool reverse = h.LoanTypeCode == 9;
    auto line = [&out](const std::string& label, const std::string& value) {
        out << std::left << std::setw(34) << label << value << '\n';
    };
    line("Description:", loan.description);
    line("Loan type:", loanTypeText(h.LoanTypeCode));
    line(reverse ? "Amount of equity:" : "Loan amount:", formatMoney(h.LoanAmount));
    line("Interest rate:", singleText(h.InterestRate) + " %");
    line("Term:", singleText(h.TermCount) + termWord(h.TermUnit));
    line("Start date:", formatDate(h.StartDate));
    out << '\n';
    line("Payments:", std::to_string(s.PaymentCount) + " of " + std::to_string(s.TermPayments));
    line("Term reduction:", std::to_string(s.TermReduction));
    line("Payoff date:", formatDate(s.PayoffDate));
    // The payment as the schedule holds it (the summary keeps it only to single precision).
    const std::string payment = loan.rows.empty() ? std::string() : formatMoney(loan.rows.front().Payment);
    // A reverse mortgage reuses the same summary fields under other names: TotalPayment is shown
    // as the final loan balance and InterestSaved as the total of advances, and the early-payment
    // lines are left out.
    if (reverse) {
        line("Monthly advance:", payment);
        line("Accrued interest:", formatMoney(s.TotalInterest));
        line("Final loan balance:", formatMoney(s.TotalPayment));
        line("Total of advances:", formatMoney(s.InterestSaved));
    } else {
        line("Regular payment:", payment);
        line("Total interest:", formatMoney(s.TotalInterest));
        line("Total payment:", formatMoney(s.TotalPayment));
        line("Interest without early payments:", formatMoney(s.BaseInterest));
        line("Interest saved:", formatMoney(s.InterestSaved));
        line("Early principal:", formatMoney(s.EarlyPrincipal));
        line("Final balance:", formatMoney(s.FinalBalance));
    }
    out << '\n';

    // Both heading lists hold twelve entries, one for each cell pushed per row below, so widths
    // and printRow index headings and cells alike.
    const std::vector<std::string> headings =
        reverse ? std::vector<std::string>{"No.", "Year", "Date", "Rate", "Advance", "Accrued Interest", "Advance",
                                           "Loan Balance", "Equity Left", "Escrow", "Bank Paid", "Escrow Balance"}
                : std::vector<std::string>{"No.", "Year", "Date", "Rate", "Payment", "Interest", "Principal",
                                           "Extra", "Remaining", "Escrow", "Bank Paid", "Escrow Balance"};
    std::vector<std::vector<std::string>> cells;
    for (const ScheduleRow& r : loan.rows) {
        cells.push_back({std::to_string(r.PayNo), std::to_string(r.YearNo), formatDate(r.PayDate),
                         singleText(r.Rate), formatMoney(r.Payment), formatMoney(r.Interest),
                         formatMoney(r.Principal), formatMoney(r.ExtraPayment), formatMoney(r.RemainingPrincipal),
                         formatMoney(r.EscrowPayment), formatMoney(r.BankPaidEscrow), formatMoney(r.EscrowBalance)});
    }
    // Widths start at each heading's length and grow to the widest cell in that column; for
    // example "Remaining" gives 9, and a cell "$150,000.00" of 11 characters raises it to 11.
    std::vector<std::size_t> widths;
    for (const auto& h2 : headings) widths.push_back(h2.size());
    for (const auto& row : cells)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    auto printRow = [&](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Two spaces separate columns, with none before the first, and every cell including
            // the headings is right-aligned.
            if (c > 0) out << "  ";
            out << std::right << std::setw(static_cast<int>(widths[c])) << row[c];
        }
        out << '\n';
    };
    printRow(headings);
    for (const auto& row : cells) printRow(row);
}

}  // namespace

int runShow(const std::vector<std::string>& argv, std::ostream& out, std::ostream&) {
    OptionSpec options;
    options.flags = {"--csv"};
    const Args args(argv, options);
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const std::string& path = args.positional().front();
    const LoanFileResult result = readLoanFile(path);
    // An unreadable or truncated file becomes a UsageError carrying readLoanFile's error text, so
    // it exits with the usage status.
    if (!result.contents) throw UsageError(path + ": " + result.error);
    if (args.has("--csv"))
        printCsv(*result.contents, out);
    else
        printTable(*result.contents, out);
    return 0;
}

}  // namespace vh::cli
