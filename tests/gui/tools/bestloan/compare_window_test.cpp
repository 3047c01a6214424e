// The selector window typed into as a user does: opening it from the main window, Calculate and
// the verdict, the year display, the edits that recalculate by themselves, Clear, and the
// comparison found again after the window or the program was closed.

#include <QtTest>

#include "core/common/file_ops.h"
#include "core/tools/bestloan/selector_file.h"
#include "tests/gui/support/placement_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/bestloan/selector_harness.h"

using vh::test::computeBreakEvenComparison;
using vh::test::countOf;
using vh::test::kBreakEvenAt60;
using vh::test::rowOf;
using vh::test::SelectorHarness;
using vh::test::UiHarness;
namespace bl = vh::bestloan;

class CompareWindowTest : public QObject {
    Q_OBJECT
private slots:
    void takesLoanAOverFromTheMainWindow();
    void takesNothingOverFromABiweeklyLoan();
    void mainTermBeyondThirtyYearsIsNotTakenOver();
    void typingBeyondTheLimitsTakesTheKeystrokeBack_data();
    void typingBeyondTheLimitsTakesTheKeystrokeBack();
    void comparisonWithBreakEvenAtPayment60();
    void onlyLoanBComputed();
    void rateChangedInYearFiveRecalculatesByItself();
    void paymentOfTheLastYearRecalculatesByItself();
    void extraPaymentLeftRecalculates();
    void clearAWithLoanBOfFifteenYears();
    void clearOfBothLoansFreesTheAmountAndDeletesTheFileOnClosing();
    void comparisonRestoredWhenReopened();
    void comparisonRestoredAfterARestart();
    void typedComparisonIsKeptWhenClosedWithoutCalculate();
    void damagedFileOpensAsAFreshComparison();
    void newLoanCalculationClosesTheSelectorAfterCalculating();
};

void CompareWindowTest::takesLoanAOverFromTheMainWindow() {
    UiHarness h;
    // A monthly 30-year loan is the case the selector copies into Loan A. The biweekly and 40-year
    // tests below show the cases it refuses.
    h.newLoan("150000", "6.5", "30", "01/15/2004");
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    QCOMPARE(s.window->windowTitle(), QString("Best Loan Selector or Refinancing"));
    QCOMPARE(s.text("txtStartDate"), QString("01/15/2004"));
    QCOMPARE(s.text("txtLoan"), QString("$150,000.00"));
    QCOMPARE(s.text("txtRate1"), QString("6.5"));
    QCOMPARE(s.text("txtTerm1"), QString("30"));
    QVERIFY(s.find<QRadioButton>("optYear1")->isChecked());
    QVERIFY(s.button("cmdNewLoan")->isEnabled());
    // Loan B starts empty, because only Loan A is taken from the main window.
    for (const char* b : {"txtRate2", "txtTerm2", "txtCloseCost2", "txtMonthPay2"}) QCOMPARE(s.text(b), QString());
    // Before the first Calculate there are no rows, so even the first year button stays disabled.
    QVERIFY(!s.year(0)->isEnabled());
    QCOMPARE(vh::test::placementFault(*h.window, *s.window, 280), QString());

    // Ctrl+B again brings the same window forward.
    vh::ui::frmCompare* first = s.window;
    // A second Ctrl+B must return the same pointer and must not create another child window.
    QCOMPARE(s.open(), first);
    QCOMPARE(h.window->findChildren<vh::ui::frmCompare*>().size(), 1);

    // Alt+C is the selector's Calculate, not the main window's Calculate menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    // QTRY_COMPARE polls, so the recalculation after the shortcut may finish after the key event
    // returns.
    QTRY_COMPARE(s.text("txtMonthPay1"), QString("$948.10"));
    QCOMPARE(s.text("txtCloseCost1"), QString("$0.00"));
    QVERIFY(s.field("txtStartDate")->isReadOnly());
    // After Calculate the term is locked and Calculate itself is disabled until something is
    // edited.
    QVERIFY(!s.field("txtTerm1")->isEnabled());
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
    QCOMPARE(s.frameTitle("Frame1"), QString("Loan A,  Year 1"));
    QCOMPARE(s.text("n1(0)"), QString("1"));
    QCOMPARE(s.text("d1(0)"), QString("02/15/2004"));
    QVERIFY(s.year(29)->isEnabled());
    // With only one loan computed there is nothing to compare, so the verdict stays empty.
    QCOMPARE(s.verdict(), QString());
}

void CompareWindowTest::takesNothingOverFromABiweeklyLoan() {
    UiHarness h;
    h.newLoan("150000", "6.5", "30", "01/15/2004", "Biweekly");
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    // A biweekly schedule does not fit the selector's monthly rows, so nothing is copied, not even
    // the date.
    for (const char* f : {"txtStartDate", "txtLoan", "txtRate1", "txtTerm1"}) QCOMPARE(s.text(f), QString());
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
}

void CompareWindowTest::mainTermBeyondThirtyYearsIsNotTakenOver() {
    UiHarness h;
    h.newLoan("150000", "6.5", "40", "01/15/2004");
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    QCOMPARE(s.text("txtRate1"), QString("6.5"));
    // The rate is still copied; only the term is dropped, because 40 exceeds the 30-year limit the
    // fields enforce.
    QCOMPARE(s.text("txtTerm1"), QString());
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
}

void CompareWindowTest::typingBeyondTheLimitsTakesTheKeystrokeBack_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("months");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row gives the field, whether the term is first switched to months, the keys typed and
    // the text left after the refused keys. For example, "101" loses its last "1" because 101
    // exceeds 100.
    QTest::newRow("rate over 100") << "txtRate1" << false << "101" << "10";
    QTest::newRow("rate 100 stands") << "txtRate2" << false << "100" << "100";
    QTest::newRow("rate letters") << "txtRate1" << false << "6a.5" << "6.5";
    // Typing "31" years is refused at the second key, leaving "3". In months, the limit is 360, so
    // "361" leaves "36".
    QTest::newRow("years over 30") << "txtTerm1" << false << "31" << "3";
    QTest::newRow("months over 360") << "txtTerm2" << true << "361" << "36";
    QTest::newRow("360 months stand") << "txtTerm1" << true << "360" << "360";
    QTest::newRow("amount") << "txtLoan" << false << "12a" << "12";
    QTest::newRow("lone dollar refused in the amount") << "txtLoan" << false << "$" << "";
}

void CompareWindowTest::typingBeyondTheLimitsTakesTheKeystrokeBack() {
    QFETCH(QString, field);
    QFETCH(bool, months);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    UiHarness h;
    h.newLoan("150000", "6.5", "30", "01/15/2004");
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    // The field's last character picks the months option of its loan: txtTerm1 uses optMonth1 and
    // txtTerm2 uses optMonth2.
    if (months) s.click(field.endsWith('1') ? "optMonth1" : "optMonth2");
    s.type(field, typed);
    QCOMPARE(s.text(field), shown);
    // A refused keystroke must not move the focus out of the field.
    QCOMPARE(QApplication::focusWidget(), s.field(field));
}

void CompareWindowTest::comparisonWithBreakEvenAtPayment60() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    // Nothing typed into the amount yet: the rate field sends the focus there.
    s.field("txtRate1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), s.field("txtLoan"));

    // The common comparison: 200,000 from 01/15/2004, A at 6% for 30 years, B at 5.5% for 30 years
    // with $5,000 of fees.
    computeBreakEvenComparison(s);
    QCOMPARE(s.verdict(), kBreakEvenAt60);
    // A break-even at payment 60 falls in year 5, whose index is 4. Payment 60 is the last of that
    // year, so it is cell 11.
    QCOMPARE(s.window->shownYearIndex(), 4);
    QCOMPARE(s.frameTitle("Frame1"), QString("Loan A,  Year 5"));
    QCOMPARE(s.frameTitle("Frame2"), QString("Loan B,  Year 5"));
    QCOMPARE(s.text("n1(11)"), QString("60"));
    QCOMPARE(s.text("txtMonthPay1"), QString("$1,199.10"));
    QCOMPARE(s.text("txtMonthPay2"), QString("$1,135.58"));
    QCOMPARE(s.text("txtRate2"), QString("5.500"));
    QCOMPARE(s.text("txtCloseCost2"), QString("$5,000.00"));
    const QColor lightBlue(192, 192, 255);
    // Every column of both loans in the break-even row is tinted light blue; neighbouring rows
    // keep the grey base.
    for (const char* c : {"n1", "d1", "int1", "e1", "r1", "int2", "e2", "r2"})
        QCOMPARE(s.cellColour(QString("%1(11)").arg(c)), lightBlue);
    QCOMPARE(s.cellColour("n1(10)"), QColor(192, 192, 192));
    // Another year has no marked row; the year of the break-even marks it again.
    s.click("cmdYear(0)");
    QCOMPARE(s.cellColour("n1(11)"), QColor(192, 192, 192));
    QCOMPARE(s.text("n1(0)"), QString("1"));
    s.click("cmdYear(4)");
    QCOMPARE(s.cellColour("int2(11)"), lightBlue);

    // A click in a shown cell marks its row cyan until it is left.
    s.click("int1(3)");
    // Clicking one loan's cell tints the whole row, across both loans.
    QCOMPARE(s.cellColour("r2(3)"), QColor(0, 255, 255));
    s.click("e2(5)");
    QCOMPARE(s.cellColour("r2(3)"), QColor(192, 192, 192));
    QCOMPARE(s.cellColour("n1(5)"), QColor(0, 255, 255));
}

void CompareWindowTest::onlyLoanBComputed() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("", "", "6", "15");
    s.calculate();
    QCOMPARE(countOf(h, bl::Loan::A), 0);
    // Loan B, 15 years of monthly payments, gives 15 × 12 = 180 rows. Loan A stays at zero rows.
    QCOMPARE(countOf(h, bl::Loan::B), 180);
    QCOMPARE(s.verdict(), QString());
    QVERIFY(s.year(14)->isEnabled());
    // Year buttons follow the longest computed loan: indices 0 to 14 cover 15 years.
    QVERIFY(!s.year(15)->isEnabled());
    QCOMPARE(s.text("txtRate1"), QString());
    // Loan A can still be typed and computed beside it.
    QVERIFY(s.field("txtRate1")->isEnabled());
    // Loan A's payment and extra payment cells stay disabled until Loan A has rows.
    QVERIFY(!s.field("txtMonthPay1")->isEnabled());
    QVERIFY(!s.field("e1(0)")->isEnabled());
    s.type("txtRate1", "6");
    s.type("txtTerm1", "15");
    s.calculate();
    QCOMPARE(countOf(h, bl::Loan::A), 180);
    // Both loans at 6% for 15 years cost the same, so no verdict is given.
    QCOMPARE(s.verdict(), QString());  // two equal loans
}

void CompareWindowTest::rateChangedInYearFiveRecalculatesByItself() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    s.click("cmdYear(4)");
    QCOMPARE(s.text("txtRate1"), QString("6.000"));
    s.type("txtRate1", "5");
    // Each key re-amortizes from the year shown; Calculate waits for the field to be left.
    QCOMPARE(s.text("txtMonthPay1"), QString("$1,084.93"));
    QVERIFY(s.button("cmdNewLoan")->isEnabled());
    // Leaving the field recalculates, which disables Calculate again.
    s.tab();
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
    // Year 5 starts at payment 49, so payment 48 keeps 6% and the new rate applies from 49 onward.
    QCOMPARE(rowOf(h, bl::Loan::A, 48).Rate, 6.0f);
    QCOMPARE(rowOf(h, bl::Loan::A, 49).Rate, 5.0f);
    QCOMPARE(rowOf(h, bl::Loan::A, 49).Payment, vh::Currency::fromTicks(10849300));
    // The payment is recomputed over the remaining term, so the loan still ends at payment 360.
    QCOMPARE(countOf(h, bl::Loan::A), 360);
    QVERIFY(s.verdict() != kBreakEvenAt60);

    // An emptied rate puts the old one back, in the field and in the rows.
    s.click("cmdYear(4)");
    QCOMPARE(s.text("txtRate1"), QString("5.000"));
    s.type("txtRate1", "4");
    // The field is emptied and then Backspace is pressed on the empty field. On leaving, the rate
    // from before the edit, 5.000, comes back.
    s.type("txtRate1", "");
    QTest::keyClick(s.field("txtRate1"), Qt::Key_Backspace);
    s.tab();
    s.click("cmdYear(4)");
    QCOMPARE(s.text("txtRate1"), QString("5.000"));
    QCOMPARE(rowOf(h, bl::Loan::A, 49).Rate, 5.0f);
    QCOMPARE(rowOf(h, bl::Loan::A, 49).Payment, vh::Currency::fromTicks(10849300));
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
}

void CompareWindowTest::paymentOfTheLastYearRecalculatesByItself() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    s.click("cmdYear(29)");
    s.typeAndLeave("txtMonthPay1", "1500");
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
    // Year index 29 covers payments 349 to 360, so each payment from 349 to the loan's last takes
    // the typed 1500.
    for (int n = 349; n <= countOf(h, bl::Loan::A); ++n)
        QCOMPARE(rowOf(h, bl::Loan::A, n).Payment, vh::Currency::fromWhole(1500));
    // Payment 348, the last of the previous year, keeps $1,199.10 (11991000 ticks).
    QCOMPARE(rowOf(h, bl::Loan::A, 348).Payment, vh::Currency::fromTicks(11991000));
    // A higher payment pays the balance off before payment 360.
    QVERIFY(countOf(h, bl::Loan::A) < 360);

    // An emptied payment puts the old one back: Loan B shows its amount as a plain number.
    s.type("txtMonthPay2", "");
    QTest::keyClick(s.field("txtMonthPay2"), Qt::Key_Delete);
    s.tab();
    // Loan B's payment is restored as a bare number without currency formatting.
    QCOMPARE(s.text("txtMonthPay2"), QString("1135.58"));
}

void CompareWindowTest::extraPaymentLeftRecalculates() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    s.click("cmdYear(0)");
    s.type("e1(0)", "10000");
    // Typing into an extra payment cell tints its row cyan.
    QCOMPARE(s.cellColour("d1(0)"), QColor(0, 255, 255));
    s.tab();
    // Cell e1(0) of year 1 is payment 1.
    QCOMPARE(rowOf(h, bl::Loan::A, 1).ExtraPayment, vh::Currency::fromWhole(10000));
    QVERIFY(countOf(h, bl::Loan::A) < 360);
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
    s.click("cmdYear(0)");
    QCOMPARE(s.text("e1(0)"), QString("$10,000.00"));
    // The remaining principal after payment 1 reflects the $10,000 extra.
    QCOMPARE(s.text("r1(0)"), QString("$189,800.90"));
    // A lone "-" may stand while typing; left, what is no number is 0.
    s.type("e2(2)", "-");
    // A lone minus sign is accepted while editing, so that a negative number can be started.
    QCOMPARE(s.text("e2(2)"), QString("-"));
    s.tab();
    QCOMPARE(s.text("e2(2)"), QString("$0.00"));
}

void CompareWindowTest::clearAWithLoanBOfFifteenYears() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "5.5", "15");
    s.calculate();
    s.click("cmdYear(20)");
    // Loan B ended after 15 years, so in year 21 (index 20) its fields are disabled and its cells
    // blank.
    QVERIFY(!s.field("txtRate2")->isEnabled());  // Loan B ended in year 15
    QCOMPARE(s.text("e2(0)"), QString());
    s.click("cmdClear1");
    QCOMPARE(s.frameTitle("Frame1"), QString("Loan A,  Year 1"));
    QCOMPARE(s.frameTitle("Frame2"), QString("Loan B,  Year 1"));
    QCOMPARE(s.window->shownYearIndex(), 0);
    QVERIFY(s.year(14)->isEnabled());
    // After Loan A is cleared, only Loan B's 15 years are left, so buttons 15 to 29 go grey. The
    // failure message names the index k.
    for (int k = 15; k < 30; ++k) QVERIFY2(!s.year(k)->isEnabled(), qPrintable(QString::number(k)));
    QCOMPARE(s.verdict(), QString());
    for (const char* f : {"txtRate1", "txtTerm1", "txtCloseCost1", "txtMonthPay1", "int1(0)", "r1(0)"})
        QCOMPARE(s.text(f), QString());
    QVERIFY(s.field("txtTerm1")->isEnabled());
    QVERIFY(!s.field("txtTerm1")->isReadOnly());
    QCOMPARE(s.text("n1(0)"), QString("1"));
    // Loan B's first interest is 200,000 × 5.5% / 12 = 916.666…, shown as $916.67.
    QCOMPARE(s.text("int2(0)"), QString("$916.67"));
    QCOMPARE(countOf(h, bl::Loan::A), 0);
    // While Loan B still has rows, the shared amount stays locked.
    QVERIFY(s.field("txtLoan")->isReadOnly());
}

void CompareWindowTest::clearOfBothLoansFreesTheAmountAndDeletesTheFileOnClosing() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "5.5", "30");
    s.calculate();
    s.click("cmdClear2");
    QCOMPARE(s.frameTitle("Frame2"), QString("Loan B"));
    s.click("cmdClear1");
    QCOMPARE(s.frameTitle("Frame1"), QString("Loan A "));
    QCOMPARE(s.frameTitle("Frame2"), QString("Loan B"));
    // With both loans cleared, the amount and the start date unlock and the focus moves to the
    // amount.
    QVERIFY(!s.field("txtLoan")->isReadOnly());
    QVERIFY(!s.field("txtStartDate")->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), s.field("txtLoan"));
    QCOMPARE(s.text("n1(0)"), QString());
    QVERIFY(!s.year(0)->isEnabled());
    // A double click into the unlocked start date gives today.
    QTest::mouseDClick(s.field("txtStartDate"), Qt::LeftButton);
    QCOMPARE(s.text("txtStartDate"), QString("06/20/2006"));
    const std::string file = s.selectorFile(h.folder.path());
    // The file still exists while the window is open. Closing with both loans cleared deletes it.
    QVERIFY(vh::fileExists(file));
    s.close();
    QVERIFY(!vh::fileExists(file));
    QVERIFY(s.open());
    // The reopened window starts empty, because no file was left.
    QCOMPARE(s.text("txtLoan"), QString());
}

void CompareWindowTest::comparisonRestoredWhenReopened() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    s.close();
    // close() processes deferred deletes, so the window object is gone from the main window's
    // children.
    QVERIFY(!h.window->findChild<vh::ui::frmCompare*>());
    QVERIFY(s.open());
    QCOMPARE(s.text("txtStartDate"), QString("01/15/2004"));
    QCOMPARE(s.text("txtLoan"), QString("$200,000.00"));
    QCOMPARE(s.text("txtTerm1"), QString("30"));
    QCOMPARE(s.text("txtTerm2"), QString("30"));
    QCOMPARE(s.text("txtCloseCost1"), QString("$0.00"));
    QCOMPARE(s.text("txtCloseCost2"), QString("$5,000.00"));
    QCOMPARE(s.verdict(), kBreakEvenAt60);
    QCOMPARE(s.frameTitle("Frame1"), QString("Loan A,  Year 5"));
    QCOMPARE(s.cellColour("r1(11)"), QColor(192, 192, 255));
    QVERIFY(s.field("txtStartDate")->isReadOnly());
    QVERIFY(s.field("txtLoan")->isReadOnly());
    // The restored comparison counts as calculated, so the terms are locked and Calculate is
    // disabled.
    QVERIFY(!s.field("txtTerm2")->isEnabled());
    QVERIFY(s.year(29)->isEnabled());
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());
    // The year shown is the one edited.
    s.type("txtRate2", "5");
    QCOMPARE(s.text("txtMonthPay2"), QString("$1,079.47"));
}

void CompareWindowTest::comparisonRestoredAfterARestart() {
    UiHarness h;
    {
        SelectorHarness s(*h.window);
        QVERIFY(s.open());
        computeBreakEvenComparison(s);
        // The program ends: the main window closes the selector.
        QVERIFY(h.window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The file left behind is all that carries the comparison into the new main window.
    QVERIFY(vh::fileExists(vh::bestloan::selectorPath(h.folder.path())));
    // A fresh AppState and platform that share only the program folder stand for a new run of the
    // program.
    vh::ui::AppState state;
    state.programFolder = h.state.programFolder;
    vh::ui::ScriptedPlatform platform;
    vh::ui::MDIForm1 restarted(state, platform.platform());
    restarted.show();
    SelectorHarness s(restarted);
    QVERIFY(s.open());
    QCOMPARE(s.text("txtLoan"), QString("$200,000.00"));
    QCOMPARE(s.verdict(), kBreakEvenAt60);
    QCOMPARE(s.text("n1(11)"), QString("60"));
    // The interest totals are rebuilt from the file, not only the texts of the input fields.
    QCOMPARE(s.text("int2(11)"), QString("$53,055.89"));
}

void CompareWindowTest::typedComparisonIsKeptWhenClosedWithoutCalculate() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "5.5", "30");
    // The $5,000 goes into entry 8 of Loan B's closing cost dialog.
    s.setFees("txtCloseCost2", 8, "5000");
    QVERIFY(s.button("cmdNewLoan")->isEnabled());
    s.close();
    QVERIFY(s.open());
    // Closing without Calculate still computes and saves the typed loans, so the verdict is there
    // on reopening.
    QCOMPARE(s.verdict(), kBreakEvenAt60);

    // An extra payment typed and not left is kept too.
    s.click("cmdYear(0)");
    s.type("e1(0)", "500");
    s.close();
    // The extra payment still in edit when the window closed is stored as payment 1.
    QCOMPARE(rowOf(h, bl::Loan::A, 1).ExtraPayment, vh::Currency::fromWhole(500));
    QVERIFY(s.open());
    s.click("cmdYear(0)");
    QCOMPARE(s.text("e1(0)"), QString("$500.00"));

    // Also when the program ends from the main window, the selector no longer the active one.
    s.type("e1(1)", "700");
    // The main window is made active so that the selector is not the active window when the
    // program ends.
    SelectorHarness::activate(h.window.get());
    QVERIFY(h.window->close());
    QCOMPARE(rowOf(h, bl::Loan::A, 2).ExtraPayment, vh::Currency::fromWhole(700));
    // The typed 700 goes into payment 2, and the remaining principal is recomputed to 1983983000
    // ticks, $198,398.30.
    QCOMPARE(rowOf(h, bl::Loan::A, 2).RemainingPrincipal, vh::Currency::fromTicks(1983983000));  // recomputed
}

void CompareWindowTest::damagedFileOpensAsAFreshComparison() {
    // Each of these file contents must be rejected on opening.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        std::vector<std::uint8_t>(150, 0xff),
        std::vector<std::uint8_t>(200000, 0x41),
        [] {
            std::vector<std::uint8_t> b(72300, 0);
            b[8] = 1;     // a loan amount
            b[24] = 0x7f;  // Loan A with 127 payments of 0 initial ones
            return b;
        }(),
    };
    for (const auto& bytes : damaged) {
        UiHarness h;
        h.newLoan("150000", "6.5", "30", "01/15/2004");
        const std::string file = vh::bestloan::selectorPath(h.folder.path());
        // The damaged bytes are in place before the selector first reads its file.
        QVERIFY(vh::writeFileAtomically(file, bytes));
        SelectorHarness s(*h.window);
        QVERIFY(s.open());
        // A rejected file gives the same empty window as a missing one, and nothing is taken from
        // the main window's loan.
        QCOMPARE(s.text("txtStartDate"), QString("06/20/2006"));
        for (const char* f : {"txtLoan", "txtRate2", "txtTerm1", "txtCloseCost1"}) QCOMPARE(s.text(f), QString());
        QVERIFY(!s.year(0)->isEnabled());
        QVERIFY(!s.field("txtLoan")->isReadOnly());
        // The file read back after opening holds no loan amount.
        QCOMPARE(vh::bestloan::SelectorImage::load(h.folder.path()).header().LoanAmount, vh::Currency());
        // It works as a fresh comparison.
        s.typeLoans("6", "30", "5.5", "30");
        s.calculate();
        // Typing and calculating afterwards works normally and writes a full 360-row Loan B.
        QCOMPARE(countOf(h, bl::Loan::B), 360);
    }
}

void CompareWindowTest::newLoanCalculationClosesTheSelectorAfterCalculating() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    s.click("cmdYear(4)");
    s.type("txtRate2", "5");
    // A new loan calculation in the main window closes the selector. The deferred deletes must run
    // before the absence check.
    h.newLoan("100000", "6", "30", "01/15/2004");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!h.window->findChild<vh::ui::frmCompare*>());
    // The typed rate was calculated before the window closed.
    QCOMPARE(rowOf(h, bl::Loan::B, 60).Payment, vh::Currency::fromTicks(10794700));
    QVERIFY(s.open());
    // The stored comparison is the recalculated one, so the old verdict no longer appears.
    QVERIFY(s.verdict() != kBreakEvenAt60);
}

VH_QT_TEST(CompareWindowTest)
#include "compare_window_test.moc"
