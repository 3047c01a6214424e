#pragma once
// New Loan Calculation: loan terms typed into the loan panel become a complete working file.

#include <optional>
#include <string>

#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/common/record_file.h"
#include "core/formats/loan_records.h"

namespace vh {

struct LoanInputs {
    std::string amountText;       // "p"; money text accepted
    std::string rateText;         // "r"
    std::string termText;         // "ym"
    std::string startText;        // "d"
    std::string description;      // "txtLoanDescription"
    TermUnit unit = TermUnit::Years;
    LoanType type = LoanType::FixedRate;
};

// Why generation stopped without writing anything.
enum class GenerationStop {
    None,
    MissingAmount,   // empty, zero or not a number
    MissingRate,     // empty or not a number
    MissingTerm,     // empty, zero or not a number
    TooManyPayments, // more than 32,767 payments
    NoPayments,      // a term that gives no payment at all (negative, or less than one period)
    OutOfRange,      // amounts beyond the money type
    DatesOutOfRange, // payment dates beyond 12/31/9999
};

// The loan's program-wide values and the records of the new working file.
struct GeneratedLoan {
    RecordImage file;
    std::string startText;      // what "d" shows afterwards ("mm/dd/yyyy")
    bool startIsToday = false;  // the start text was no date: today stood in for it
    Currency loanAmount;        // CurrentLoanAmount
    float rate = 0;
    DateValue startDate = 0;    // CurrentStartDate
    int paymentCount = 0;       // N
    int paymentsPerYear = 12;   // PaymentsPerYear
    int financialYears = 0;     // Y
    int scrollMax = 0;          // the year table's scroll maximum, p * Y - 12
    int enabledYearButtons = 0; // YearButton(0) .. YearButton(this - 1)
};

struct GenerationOutcome {
    std::optional<GeneratedLoan> loan;
    GenerationStop stop = GenerationStop::None;
};

// The computation of New Loan Calculation. `today` stands in for a start text that is no date.
GenerationOutcome generateLoan(const LoanInputs& inputs, DateValue today);

// A short description of a stop ("the amount is missing, zero or not a number").
std::string describeStop(GenerationStop stop);

// Number of payments for a term: |floor(-perYear * term)| in years, |floor(-term)| otherwise;
// nullopt when that exceeds 32,767 or is not finite.
std::optional<int> paymentCountFor(double term, TermUnit unit, int paymentsPerYear);

}  // namespace vh
