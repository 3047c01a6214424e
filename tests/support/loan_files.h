#pragma once
// Loan files and old text loan files written straight into a folder, for the windows' tests.

#include <sstream>
#include <string>

#include "core/common/file_ops.h"
#include "core/engine/generation.h"
#include "core/formats/loan_records.h"

namespace vh::test {

// The loan panel's texts of a fixed-rate loan in years.
inline LoanInputs loanTerms(const std::string& amount = "100000", const std::string& rate = "6",
                            const std::string& term = "30", const std::string& start = "01/15/2004") {
    LoanInputs in;
    in.amountText = amount;
    in.rateText = rate;
    in.termText = term;
    in.startText = start;
    return in;
}

// A loan file as New Loan Calculation and Save would leave it. False when it cannot be written.
inline bool writeLoanFile(const std::string& path, const std::string& amount = "100000", const std::string& rate = "6",
                          const std::string& term = "30", const std::string& description = "",
                          const std::string& start = "01/15/2004") {
    LoanInputs in = loanTerms(amount, rate, term, start);
    in.description = description;
    const GenerationOutcome out = generateLoan(in, 38000);
    return out.loan && writeFileAtomically(path, out.loan->file.bytes());
}

// An old comma-delimited loan text on $100,000 at 6 %: by default 360 monthly payments of
// $599.55, else `payments` monthly payments of `payment`.
inline std::string oldLoanText(int payments = 360, const std::string& payment = "599.55") {
    std::ostringstream t;
    t << "\"Loan Name: \",\"Old house\"\r\n\"Loan Amount: \",100000\r\n\"Interest Rate: \",6\r\n";
    if (payments % 12 == 0)
        t << "\"Years in Loan: \"," << payments / 12 << "\r\n";
    else
        t << "\"Months in Loan: \"," << payments << "\r\n";
    t << "\"Starting Date: \",#2004-01-15#\r\n\"Loan Type: \",\"Fixed Rate\"\r\n";
    for (int n = 1; n <= payments; ++n) {
        const int month = (n % 12) + 1;
        const int year = 2004 + n / 12;
        t << "\"\",\"Pay No. " << n << "\",#" << year << "-" << (month < 10 ? "0" : "") << month << "-15#,6," << payment
          << ",0,0,0,0\r\n";
    }
    t << "\"*****\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    return t.str();
}

inline bool writeText(const std::string& path, const std::string& text) {
    return writeFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace vh::test
