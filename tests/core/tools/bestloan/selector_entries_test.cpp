// The selector's field rules without a window: focus, typing and leaving each field, when
// Calculate is enabled or runs by itself, and what the fields show after opening, Calculate, a
// year shown and a Clear.

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/tools/bestloan/close_cost_dialog.h"
#include "core/tools/bestloan/selector_entries.h"
#include "core/tools/bestloan/selector_file.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// A fixed today, passed to open and calculate, so that answers which fall back to the current date
// can be reproduced.
const std::string kToday = "03/01/2026";

// 200,000 from 01/15/2004: Loan A 6% for 30 years, Loan B 5.5% for `termB` years with $5,000 of
// fees, the comparison whose break-even is payment 60 (year index 4) for 30 years each.
CalculationInputs usual(const std::string& termB = "30") {
    CalculationInputs in;
    in.startDateText = "01/15/2004";
    in.loanText = "$200,000.00";
    in.a = {"6", "30", TermUnitChoice::Years, ""};
    in.b = {"5.5", termB, TermUnitChoice::Years, "$5,000.00"};
    return in;
}

// folder is declared before entries because members are built in declaration order, and entries is
// built from folder's path.
struct Selector {
    test::TempFolder folder;
    SelectorEntries entries{folder.path()};
    // Opened fresh (nothing taken over) and, unless `in` is none, calculated by the command.
    explicit Selector(std::optional<CalculationInputs> in = usual()) {
        // A biweekly main loan is set so that open takes nothing from it, as the biweekly case of
        // AFreshComparisonTakesLoanAOverWithinTheTermsCompared shows.
        MainLoanTexts biweekly;
        biweekly.biweekly = true;
        entries.open(biweekly, kToday);
        if (in) {
            // Checking done here makes every test built on a computed Selector fail at once if the
            // comparison could not be calculated.
            EXPECT_TRUE(entries.calculate(*in, CalculateCause::Command, kToday).done);
        }
    }
};

// A row of -1 stands for a field outside the extra-payment grid. Extra cells pass a row index
// within the year shown.
EntryRef ref(Entry entry, Loan loan = Loan::A, int row = -1) { return {entry, loan, row}; }

TEST(SelectorEntries, FocusWaitsForTheLoanAmountAndForAComputedLoan) {
    struct Case {
        const char* what;
        bool computed;
        EntryRef at;
        const char* loanAmount;
        bool focusLoanAmount, disable, highlightRow;
    };
    // An empty loan amount sends focus back to the amount from every field except the start date.
    // This holds even on a computed comparison, because the amount text passed to gotFocus
    // decides. With an amount given, a payment or extra cell of a loan not computed is disabled,
    // an extra cell of a computed loan highlights its row, and a rate asks for nothing.
    const Case cases[] = {
        {"rate before the amount", true, ref(Entry::Rate), "", true, false, false},
        {"term before the amount", false, ref(Entry::Term, Loan::B), "", true, false, false},
        {"fees before the amount", false, ref(Entry::Fees), "", true, false, false},
        {"payment before the amount", true, ref(Entry::Payment), "", true, false, false},
        {"extra before the amount", true, ref(Entry::Extra, Loan::B, 3), "", true, false, false},
        {"the start date needs no amount", false, ref(Entry::StartDate), "", false, false, false},
        {"a payment of a loan not computed", false, ref(Entry::Payment), "$1.00", false, true, false},
        {"an extra cell of a loan not computed", false, ref(Entry::Extra, Loan::A, 0), "$1.00", false, true, false},
        {"an extra cell of a computed loan", true, ref(Entry::Extra, Loan::A, 5), "$1.00", false, false, true},
        {"a rate of a loan not computed", false, ref(Entry::Rate), "$1.00", false, false, false},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh folder and entries, so no case sees another case's file.
        Selector s(c.computed ? std::optional(usual()) : std::nullopt);
        const EntryAnswer a = s.entries.gotFocus(c.at, "", c.loanAmount);
        EXPECT_EQ(a.focusLoanAmount, c.focusLoanAmount) << c.what;
        EXPECT_EQ(a.disable, c.disable) << c.what;
        EXPECT_EQ(a.highlightRow, c.highlightRow) << c.what;
    }
}

TEST(SelectorEntries, LeavingAFieldRewritesItsText) {
    struct Case {
        const char* what;
        EntryRef at;
        const char* typed;
        std::optional<std::string> shown;
    };
    // A shown of nullopt means left offers no new text, so the field keeps what was typed. An
    // amount of 0 differs: it is rewritten as an empty string.
    const Case cases[] = {
        {"an amount becomes money", ref(Entry::LoanAmount), "200000", "$200,000.00"},
        {"an amount of 0 empties the field", ref(Entry::LoanAmount), "0", ""},
        {"a negative amount stays as typed", ref(Entry::LoanAmount), "-5", std::nullopt},
        {"a rate gets three decimals", ref(Entry::Rate, Loan::B), "5.5", "5.500"},
        {"an empty rate of a loan not computed stays empty", ref(Entry::Rate), "", std::nullopt},
        {"a payment of a loan not computed is left alone", ref(Entry::Payment), "12", std::nullopt},
    };
    for (const Case& c : cases) {
        Selector s(std::nullopt);
        EXPECT_EQ(s.entries.left(c.at, c.typed).text, c.shown) << c.what;
    }
}

TEST(SelectorEntries, AnEmptiedPaymentTakesBackWhatItShowedLoanBAsAPlainNumber) {
    struct Case {
        Loan loan;
        const char* shown;
        const char* typed;
        const char* expected;
    };
    // gotFocus records the text shown on entry. Leaving the payment empty or zero puts that text
    // back without asking for a calculation. Loan A gets the text as shown; Loan B gets it without
    // the dollar sign and comma.
    const Case cases[] = {
        {Loan::A, "$1,199.10", "", "$1,199.10"},
        {Loan::A, "$1,199.10", "0", "$1,199.10"},
        {Loan::B, "$1,135.58", "", "1135.58"},
        {Loan::B, "$1,135.58", "0.00", "1135.58"},
    };
    for (const Case& c : cases) {
        Selector s;
        s.entries.gotFocus(ref(Entry::Payment, c.loan), c.shown, "$200,000.00");
        const EntryAnswer a = s.entries.left(ref(Entry::Payment, c.loan), c.typed);
        EXPECT_EQ(a.text, c.expected) << c.typed;
        EXPECT_FALSE(a.calculate);
    }
}

TEST(SelectorEntries, AnEditedFieldCalculatesWhenLeftAnUntypedOneDoesNot) {
    struct Case {
        const char* what;
        EntryRef at;
        const char* typed;
        bool keyReleased;
        std::optional<std::string> shown;
        bool calculate;
    };
    // Whether a field was edited comes from keyReleased, not from comparing texts. Every case
    // focuses with "x", yet a field only passed through neither enables Calculate nor calculates.
    // A lone minus in an extra cell is read as 0.
    const Case cases[] = {
        {"a payment typed", ref(Entry::Payment, Loan::B), "1200", true, "$1,200.00", true},
        {"a payment only passed through", ref(Entry::Payment, Loan::B), "$1,135.58", false, "$1,135.58", false},
        {"an extra payment typed", ref(Entry::Extra, Loan::A, 2), "100", true, "$100.00", true},
        {"a lone minus in an extra cell becomes 0", ref(Entry::Extra, Loan::A, 2), "-", true, "$0.00", true},
        {"an extra cell passed through", ref(Entry::Extra, Loan::B, 0), "$0.00", false, "$0.00", false},
        {"a rate typed", ref(Entry::Rate, Loan::A), "5", true, "5.000", true},
    };
    for (const Case& c : cases) {
        Selector s;
        s.entries.gotFocus(c.at, "x", "$200,000.00");
        if (c.keyReleased) s.entries.keyReleased(c.at, c.typed);
        // keyReleased alone enables Calculate, before the field is left.
        EXPECT_EQ(s.entries.calculateEnabled(), c.keyReleased) << c.what;
        const EntryAnswer a = s.entries.left(c.at, c.typed);
        EXPECT_EQ(a.text, c.shown) << c.what;
        EXPECT_EQ(a.calculate, c.calculate) << c.what;
    }
}

TEST(SelectorEntries, EditsReachTheRowsOfTheYearShown) {
    Selector s;
    // Year index 4 covers payments 49 to 60, so extra row 11 is payment 4*12 + 11 + 1 = 60.
    ASSERT_TRUE(s.entries.showYear(4));
    s.entries.keyReleased(ref(Entry::Extra, Loan::A, 11), "250");
    s.entries.left(ref(Entry::Extra, Loan::A, 11), "250");
    s.entries.keyReleased(ref(Entry::Payment, Loan::B), "1500");
    s.entries.left(ref(Entry::Payment, Loan::B), "1500");
    // The file is reloaded from disk to show that leaving the fields wrote the rows. The extra
    // lands only on its own payment, so 59 stays 0. Loan B's payment reaches payments 49 and 60 at
    // both ends of the year shown, but not payment 61 of the next year.
    const SelectorImage file = SelectorImage::load(s.folder.path());
    EXPECT_EQ(file.row(Loan::A, 60)->ExtraPayment, Currency::fromWhole(250));
    EXPECT_EQ(file.row(Loan::A, 59)->ExtraPayment, Currency());
    EXPECT_EQ(file.row(Loan::B, 49)->Payment, Currency::fromWhole(1500));
    EXPECT_EQ(file.row(Loan::B, 60)->Payment, Currency::fromWhole(1500));
    EXPECT_NE(file.row(Loan::B, 61)->Payment, Currency::fromWhole(1500));
}

TEST(SelectorEntries, ATypedRateReamortizesAtOnceAndAnEmptiedOneTakesItBack) {
    Selector s;
    const EntryRef rate = ref(Entry::Rate, Loan::A);
    // The rate shown at focus, 6.000, is what an emptied rate falls back to.
    s.entries.gotFocus(rate, "6.000", "$200,000.00");
    // 200,000 at 5% over the 360 payments from year 1 on.
    EXPECT_EQ(s.entries.keyReleased(rate, "5").paymentText, "$1,073.64");
    // The typed rate is written to the file at once, before the field is left.
    EXPECT_FLOAT_EQ(SelectorImage::load(s.folder.path()).row(Loan::A, 1)->Rate, 5.0f);
    // Leaving the rate empty restores 6.000 in both the field and the file, and asks for a
    // calculation.
    const EntryAnswer back = s.entries.left(rate, "");
    EXPECT_EQ(back.text, "6.000");
    EXPECT_TRUE(back.calculate);
    EXPECT_FLOAT_EQ(SelectorImage::load(s.folder.path()).row(Loan::A, 1)->Rate, 6.0f);
}

TEST(SelectorEntries, ARateOfZeroLeftRestoresCalculatesState) {
    // The test runs once without and once with a pending edit (Loan B's term typed). Leaving a
    // rate of 0 returns Calculate to the state it had before the rate was typed.
    for (const bool pending : {false, true}) {
        Selector s;
        if (pending) s.entries.keyReleased(ref(Entry::Term, Loan::B), "30");
        const EntryRef rate = ref(Entry::Rate, Loan::B);
        s.entries.gotFocus(rate, "5.500", "$200,000.00");
        // A rate of 0 re-amortizes nothing; leaving it puts the old rate back.
        s.entries.keyReleased(rate, "0");
        const EntryAnswer a = s.entries.left(rate, "0");
        EXPECT_EQ(a.text, "5.500");
        EXPECT_FALSE(a.calculate);
        EXPECT_EQ(s.entries.calculateEnabled(), pending);
    }
}

TEST(SelectorEntries, CalculateAsksForWhatIsMissing) {
    Selector s(std::nullopt);
    CalculationInputs in = usual();
    // Given an impossible date and an empty amount, the date comes back as today and focus is sent
    // to the amount.
    in.startDateText = "13/45/2004";
    in.loanText = "";
    CalculateAnswer a = s.entries.calculate(in, CalculateCause::Command, kToday);
    EXPECT_EQ(a.startDate, kToday);
    EXPECT_TRUE(a.focusLoanAmount);
    EXPECT_FALSE(a.done);

    in = usual();
    // A loan missing its term or its rate is emptied; with both loans emptied, nothing stays
    // computed.
    in.a.termText = "";
    in.b.rateText = "";
    a = s.entries.calculate(in, CalculateCause::Command, kToday);
    EXPECT_TRUE(a.loans[0].emptied && a.loans[1].emptied);
    EXPECT_FALSE(a.done);
    EXPECT_FALSE(s.entries.anyComputed());
}

// The verdict gives payment 60 in months and its Year(5), which is year index 4, the year then
// shown. Its two sentences are joined by '\n'. Thirty year buttons are enabled for the 30-year
// loans, Loan A's empty fee text shows as $0.00, and Calculate is disabled once the calculation is
// done.
TEST(SelectorEntries, CalculateShowsTheVerdictLineByLineAndItsYear) {
    Selector s(std::nullopt);
    CalculateAnswer a = s.entries.calculate(usual(), CalculateCause::Command, kToday);
    ASSERT_TRUE(a.done);
    EXPECT_EQ(a.verdict,
              "Loan A is better than B, if you intend to stay in the house for 60 months or less. --- Year(5).\n"
              "Loan B is better than A, if you stay in the house for more than 60 months.  Your total saving for the "
              "entire loan is $17,871.00.");
    EXPECT_EQ(a.yearShown, 4);
    EXPECT_EQ(a.enabledYearButtons, 30);
    EXPECT_TRUE(a.startAndAmountLocked);
    EXPECT_EQ(a.loans[0].fees, "$0.00");
    EXPECT_EQ(a.loans[1].fees, "$5,000.00");
    EXPECT_TRUE(a.loans[0].firstComputed && a.loans[1].firstComputed);
    EXPECT_FALSE(s.entries.calculateEnabled());

    // Recomputed, from year 10 after an edit: the year stays and nothing is computed anew.
    ASSERT_TRUE(s.entries.showYear(9));
    a = s.entries.calculate(usual(), CalculateCause::FieldLeft, kToday);
    EXPECT_EQ(a.yearShown, 9);
    EXPECT_FALSE(a.loans[0].firstComputed || a.loans[1].firstComputed);
}

TEST(SelectorEntries, ALoanWithoutASchedulesIsEmptiedAndToldWhy) {
    Selector s(std::nullopt);
    CalculationInputs in = usual();
    // 400 months is more than the 360 payment rows a loan gets, so Loan A is emptied. Loan B is
    // still computed, one message names the term, and with a single loan there is no verdict.
    in.a.termText = "400";
    in.a.unit = TermUnitChoice::Months;
    const CalculateAnswer a = s.entries.calculate(in, CalculateCause::Command, kToday);
    ASSERT_TRUE(a.done);
    EXPECT_TRUE(a.loans[0].emptied);
    EXPECT_FALSE(a.loans[1].emptied);
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_NE(a.messages[0].find("400 months"), std::string::npos);
    EXPECT_EQ(a.verdict, "");
}

TEST(SelectorEntries, AYearShowsEachLoansFieldsWithinItsTerm) {
    // Loan B runs 15 years here and Loan A 30, so year index 4 lies within both terms and index 20
    // only within Loan A's.
    Selector s(usual("15"));
    const auto within = s.entries.showYear(4);
    ASSERT_TRUE(within);
    EXPECT_EQ(within->of(Loan::A).rate, "6.000");
    EXPECT_EQ(within->of(Loan::A).payment, "$1,199.10");
    EXPECT_TRUE(within->of(Loan::B).paymentEnabled && within->of(Loan::B).extrasEnabled);

    // Past Loan B's term, its fields are disabled, its extras emptied and its rate and payment
    // given no text. showYear(30) is refused for years indexed 0 to 29, and the year shown stays
    // 20.
    const auto past = s.entries.showYear(20);
    ASSERT_TRUE(past);
    const LoanYearFields& b = past->of(Loan::B);
    EXPECT_FALSE(b.rateAndFeesEnabled || b.paymentEnabled || b.extrasEnabled);
    EXPECT_TRUE(b.emptyExtras);
    EXPECT_FALSE(b.rate || b.payment);
    EXPECT_FALSE(s.entries.showYear(30));
    EXPECT_EQ(s.entries.shownYear(), 20);

    // With nothing computed, year 0 lets rate and fees be typed but empties and disables the
    // payment and the extras.
    Selector none(std::nullopt);
    const auto first = none.entries.showYear(0);
    ASSERT_TRUE(first);
    const LoanYearFields& a = first->of(Loan::A);
    EXPECT_TRUE(a.rateAndFeesEnabled && a.emptyPayment);
    EXPECT_FALSE(a.paymentEnabled || a.extrasEnabled);
}

// Break-even payment 60 is row 11 of year index 4 (4*12 + 11 + 1 = 60); the same row in year 3 is
// plain.
TEST(SelectorEntries, TheBreakEvenRowIsShadedInItsYearOnly) {
    Selector s;
    ASSERT_TRUE(s.entries.showYear(4));
    EXPECT_EQ(s.entries.rowShade(11), RowShade::BreakEven);
    EXPECT_EQ(s.entries.rowShade(10), RowShade::Plain);
    ASSERT_TRUE(s.entries.showYear(3));
    EXPECT_EQ(s.entries.rowShade(11), RowShade::Plain);
}

TEST(SelectorEntries, ClearDependsOnWhatTheOtherLoanStillShows) {
    struct Case {
        const char* what;
        std::optional<std::string> termB;  // nullopt: Loan B not computed
        Loan cleared;
        bool emptyShared, emptyLoanColumns, showFirstYear, focusLoanAmount;
        std::optional<int> yearButtons;
        std::optional<std::string> otherTitle;
    };
    // Clearing a loan depends on the other one. With Loan B never computed, clearing Loan A
    // empties everything, unlocks start and amount, focuses the amount and enables no year
    // buttons. Clearing the 30-year Loan A beside a 15-year Loan B keeps the columns, shows the
    // first year and cuts the year buttons to 15. Clearing Loan B, whether shorter or alike,
    // empties only its own columns.
    const Case cases[] = {
        {"the only loan", std::nullopt, Loan::A, true, true, false, true, 0, "Loan B"},
        {"the longer loan", "15", Loan::A, false, false, true, false, 15, std::nullopt},
        {"the shorter loan", "15", Loan::B, false, true, false, false, std::nullopt, std::nullopt},
        {"one of two alike", "30", Loan::B, false, true, false, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // An empty term followed by resetting in.b leaves Loan B wholly blank, so only Loan A is
        // computed.
        CalculationInputs in = usual(c.termB.value_or(""));
        if (!c.termB) in.b = {};
        Selector s(in);
        const ClearAnswer a = s.entries.clear(c.cleared);
        // The frame titles are compared exactly, including the trailing space after Loan A.
        EXPECT_EQ(a.frameTitle, c.cleared == Loan::A ? "Loan A " : "Loan B") << c.what;
        EXPECT_EQ(a.emptyShared, c.emptyShared) << c.what;
        EXPECT_EQ(a.emptyLoanColumns, c.emptyLoanColumns) << c.what;
        EXPECT_EQ(a.showFirstYear, c.showFirstYear) << c.what;
        EXPECT_EQ(a.focusLoanAmount, c.focusLoanAmount) << c.what;
        // In these cases, start and amount are unlocked exactly when focus goes to the amount,
        // which happens only when no loan stays computed.
        EXPECT_EQ(a.startAndAmountUnlocked, c.focusLoanAmount) << c.what;
        EXPECT_EQ(a.enabledYearButtons, c.yearButtons) << c.what;
        EXPECT_EQ(a.otherFrameTitle, c.otherTitle) << c.what;
        EXPECT_FALSE(s.entries.computed(c.cleared)) << c.what;
    }
}

TEST(SelectorEntries, ClearReturnsTheBreakEvenRowToItsPlainColours) {
    Selector s;
    ASSERT_TRUE(s.entries.showYear(4));
    // Clearing Loan B while year 4 is shown hands back row 11, the break-even row, for repainting,
    // and its shade returns to plain.
    EXPECT_EQ(s.entries.clear(Loan::B).restoredRow, 11);
    EXPECT_EQ(s.entries.rowShade(11), RowShade::Plain);
}

TEST(SelectorEntries, AFreshComparisonTakesLoanAOverWithinTheTermsCompared) {
    struct Case {
        const char* what;
        MainLoanTexts main;
        std::optional<std::string> start, term;
        std::optional<bool> months;
        bool calculateEnabled;
    };
    // In each main loan, the fifth flag gives the term in years and the sixth marks the loan
    // biweekly. A 30-year or 360-month term is taken over and enables Calculate. A 40-year term
    // lies beyond the terms compared, so the term is emptied. A missing start date falls back to
    // today, and a biweekly loan gives nothing.
    const Case cases[] = {
        {"30 years", {"01/15/2004", "$150,000.00", "6.5", "30", true, false}, "01/15/2004", "30", false, true},
        {"40 years", {"01/15/2004", "$150,000.00", "6.5", "40", true, false}, "01/15/2004", "", false, false},
        {"360 months", {"", "$150,000.00", "6.5", "360", false, false}, kToday, "360", true, true},
        {"no term", {"01/15/2004", "$150,000.00", "6.5", "", true, false}, "01/15/2004", std::nullopt, std::nullopt,
         false},
        {"a biweekly loan", {"01/15/2004", "$150,000.00", "6.5", "30", true, true}, std::nullopt, std::nullopt,
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        SelectorEntries entries(folder.path());
        const OpenAnswer a = entries.open(c.main, kToday);
        EXPECT_EQ(a.startDate, c.start) << c.what;
        EXPECT_EQ(a.loans[0].term, c.term) << c.what;
        EXPECT_EQ(a.loans[0].months, c.months) << c.what;
        // The rate is taken over for every loan except a biweekly one, even when the term is not
        // taken over.
        EXPECT_EQ(a.loans[0].rate, c.main.biweekly ? std::nullopt : std::optional(c.main.rate)) << c.what;
        EXPECT_EQ(entries.calculateEnabled(), c.calculateEnabled) << c.what;
        // A fresh comparison never carries a verdict.
        EXPECT_FALSE(a.verdict) << c.what;
    }
}

TEST(SelectorEntries, AKeptComparisonIsShownAgain) {
    test::TempFolder folder;
    CalculationInputs in = usual();
    in.b.termText = "180";
    in.b.unit = TermUnitChoice::Months;
    {
        SelectorEntries first(folder.path());
        first.open({}, kToday);
        // The fees as the closing cost dialog stores them.
        ASSERT_TRUE(SaveCloseCostDialog(folder.path(), Loan::B, {}, "$5,000.00").ok);
        ASSERT_TRUE(first.calculate(in, CalculateCause::Command, kToday).done);
        // closed() runs before the folder is opened again, so the second entries reads the
        // comparison the first one left.
        first.closed();
    }
    SelectorEntries again(folder.path());
    const OpenAnswer a = again.open({}, kToday);
    EXPECT_EQ(a.startDate, "01/15/2004");
    EXPECT_EQ(a.loanAmount, "$200,000.00");
    EXPECT_EQ(a.loans[0].term, "30");
    EXPECT_EQ(a.loans[0].months, false);
    EXPECT_EQ(a.loans[1].term, "180");
    EXPECT_EQ(a.loans[1].months, true);
    EXPECT_EQ(a.loans[1].fees, "$5,000.00");
    // A kept comparison comes back as computed: Loan A's term is locked, Loan B's extras are
    // enabled, and start and amount are locked.
    EXPECT_TRUE(a.loans[0].termLocked && a.loans[1].extrasEnabled && a.startAndAmountLocked);
    EXPECT_EQ(a.enabledYearButtons, 30);
    ASSERT_TRUE(a.verdict);
    // The restored verdict contains no carriage return.
    EXPECT_EQ(a.verdict->find('\r'), std::string::npos);
    // Loan B's 180 months are restored as its count.
    EXPECT_EQ(again.counts(Loan::B).count, 180);
}

TEST(SelectorEntries, AFileNotToTrustStartsAFreshEmptyComparison) {
    test::TempFolder folder;
    // 150 bytes of 0x7f are not a layout the reader accepts.
    ASSERT_TRUE(writeFileAtomically(selectorPath(folder.path()), std::vector<std::uint8_t>(150, 0x7f)));
    SelectorEntries entries(folder.path());
    // Although this main loan is not biweekly, nothing of it is taken over; the comparison starts
    // empty, dated today.
    const OpenAnswer a = entries.open({"01/15/2004", "$1.00", "6", "30", true, false}, kToday);
    EXPECT_EQ(a.startDate, kToday);
    EXPECT_EQ(a.loanAmount, "");
    EXPECT_EQ(a.loans[1].term, "");
    EXPECT_FALSE(a.loans[0].rate);
    // The rejected file is rewritten as 300 bytes rather than left as it was.
    EXPECT_EQ(readWholeFile(selectorPath(folder.path()))->size(), 300u);
}

TEST(SelectorEntries, ClosingCalculatesWhatWasTypedAndDropsAnEmptyFile) {
    // A typed term makes closing calculate. With only a term typed the calculation cannot finish,
    // so closing leaves no selector file.
    Selector typed(std::nullopt);
    EXPECT_FALSE(typed.entries.calculatesOnClose());
    typed.entries.keyReleased(ref(Entry::Term), "30");
    EXPECT_TRUE(typed.entries.calculatesOnClose());
    typed.entries.closed();
    EXPECT_FALSE(readWholeFile(selectorPath(typed.folder.path())));

    // A computed comparison has nothing pending, and its file survives closing.
    Selector computed;
    EXPECT_FALSE(computed.entries.calculatesOnClose());
    computed.entries.closed();
    EXPECT_TRUE(readWholeFile(selectorPath(computed.folder.path())));
}

TEST(SelectorEntries, TodayGoesIntoTheStartDateOnlyWhileNothingIsComputed) {
    Selector s(std::nullopt);
    // Double-clicking the start date offers today only while no loan is computed. After Loan A is
    // cleared Loan B still is computed, so only clearing both loans brings it back.
    EXPECT_EQ(s.entries.startDateDoubleClicked(kToday), kToday);
    s.entries.calculate(usual(), CalculateCause::Command, kToday);
    EXPECT_FALSE(s.entries.startDateDoubleClicked(kToday));
    s.entries.clear(Loan::A);
    EXPECT_FALSE(s.entries.startDateDoubleClicked(kToday));
    s.entries.clear(Loan::B);
    EXPECT_EQ(s.entries.startDateDoubleClicked(kToday), kToday);
}

TEST(SelectorEntries, TheClosingCostDialogOpensForARateThatIsNotZero) {
    // Only an empty rate, or one that reads as zero, keeps the dialog closed; "6" and "." both
    // open it.
    const std::pair<const char*, bool> cases[] = {{"", false}, {"0", false}, {"0.000", false}, {"6", true}, {".", true}};
    Selector s(std::nullopt);
    for (const auto& [rate, opens] : cases) EXPECT_EQ(s.entries.opensCloseCost(rate), opens) << rate;
}

TEST(SelectorEntries, ARepeatedExtraPaymentEnablesCalculate) {
    Selector s;
    // Starting from row 9, the repeat fills rows 10 and 11 (the rest of the year's twelve rows)
    // with the same text. It counts as an edit both for Calculate and for closing.
    const RepeatResult r = s.entries.repeatExtraPayment(Loan::A, 9, "$50.00", false);
    EXPECT_EQ(r.rows, (std::vector<int>{10, 11}));
    EXPECT_EQ(r.text, "$50.00");
    EXPECT_TRUE(s.entries.calculateEnabled());
    EXPECT_TRUE(s.entries.calculatesOnClose());
}

}  // namespace
}  // namespace vh::bestloan
