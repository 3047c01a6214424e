// After Calculate: the year the selector shows (the verdict's after the command, the user's after
// an edit) and the word it says when a loan is emptied for its term.

#include <gtest/gtest.h>

#include "core/tools/bestloan/after_calculate.h"

namespace vh::bestloan {
namespace {

// The year shown is counted from 0, so 9 is year 10; verdictYear is the year the verdict names, if
// any, and enabledYears is how many years the loans run.
struct YearCase {
    const char* what;
    CalculateCause cause;
    int shown;
    std::optional<int> verdictYear;
    int enabledYears;
    int expected;
};

// The command takes the verdict's year when it has one, and an edit keeps the year shown; either
// way the year is cut to enabledYears - 1, so 27 with 25 years gives 24, and 0 years keeps the
// year as it was.
TEST(AfterCalculate, YearShown) {
    const auto command = CalculateCause::Command;
    const auto edit = CalculateCause::FieldLeft;
    const YearCase cases[] = {
        {"the command shows the verdict's year", command, 9, 4, 30, 4},
        {"the command without a verdict year keeps the year", command, 9, std::nullopt, 30, 9},
        {"an edit in year 10 stays in year 10", edit, 9, 4, 30, 9},
        {"an edit in year 10 stays there when the verdict names year 1", edit, 9, 0, 30, 9},
        {"an edit without a verdict year keeps the year", edit, 9, std::nullopt, 30, 9},
        {"an edit that ends both loans before the year shows their last", edit, 27, 4, 25, 24},
        {"the command past both loans' end shows their last", command, 20, std::nullopt, 15, 14},
        {"nothing computed keeps the year", edit, 3, std::nullopt, 0, 3},
    };
    for (const YearCase& c : cases)
        EXPECT_EQ(yearShownAfterCalculate(c.cause, c.shown, c.verdictYear, c.enabledYears), c.expected) << c.what;
}

struct TermCase {
    Loan loan;
    const char* term;
    TermUnitChoice unit;
    const char* message;  // nullptr: none
};

// A message is given only for a term that is longer than 360 months, that gives no payment or that
// is not a number; a valid or blank term gives none.
TEST(AfterCalculate, WhyALoanWasEmptiedForItsTerm) {
    const auto years = TermUnitChoice::Years;
    const auto months = TermUnitChoice::Months;
    const TermCase cases[] = {
        {Loan::A, "300", years,
         "The term of Loan A, 300 years, is longer than the 30 years (360 months) the selector compares, so "
         "Loan A's rate, term, fees and payment were emptied."},
        {Loan::B, "361", months,
         "The term of Loan B, 361 months, is longer than the 30 years (360 months) the selector compares, so "
         "Loan B's rate, term, fees and payment were emptied."},
        {Loan::A, "30.1", years,
         "The term of Loan A, 30.1 years, is longer than the 30 years (360 months) the selector compares, so "
         "Loan A's rate, term, fees and payment were emptied."},
        {Loan::B, "0", months,
         "The term of Loan B, 0 months, gives no payment, so Loan B's rate, term, fees and payment were emptied."},
        {Loan::A, "-5", years,
         "The term of Loan A, -5 years, gives no payment, so Loan A's rate, term, fees and payment were emptied."},
        {Loan::A, "abc", years,
         "The term of Loan A, abc years, is no number, so Loan A's rate, term, fees and payment were emptied."},
        // Terms that give a schedule, or none typed: the term is not why a loan is emptied.
        {Loan::A, "300", months, nullptr},
        {Loan::A, "30", years, nullptr},
        {Loan::B, "29.99", years, nullptr},
        {Loan::B, "360", months, nullptr},
        {Loan::A, "0.05", years, nullptr},
        {Loan::A, "", years, nullptr},
        {Loan::B, "  ", months, nullptr},
    };
    for (const TermCase& c : cases) {
        // Only the term and its unit change between cases; the other two texts are the same for
        // all of them.
        const auto message = emptiedTermMessage(c.loan, {"6", c.term, c.unit, ""});
        // The *message in the failure output is only built when the check fails, that is when a
        // message exists.
        if (c.message)
            EXPECT_EQ(message.value_or("<none>"), c.message) << c.term;
        else
            EXPECT_FALSE(message) << c.term << ": " << *message;
    }
}

}  // namespace
}  // namespace vh::bestloan
