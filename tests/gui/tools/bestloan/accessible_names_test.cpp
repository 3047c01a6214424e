// The selector and its dialogs as a screen reader finds them: every control named once, Loan A
// and Loan B said apart, each cell with its loan, column and payment, and the repeat dialog of an
// extra payment reached by a key as well as by a double click.

#include <QtTest>

#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/bestloan/selector_harness.h"

using namespace vh::test;

// Each test opens the selector over a fresh UiHarness, so no focus, fees or stored loans carry
// over from one test to the next.
class SelectorNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamedOnceBeforeAndAfterCalculate();
    void theClosingCostDialogSaysItsLoan();
    void ctrlROpensTheRepeatDialogOfAnExtraPayment();
};

void SelectorNamesTest::everyControlIsNamedOnceBeforeAndAfterCalculate() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    // An empty join means accessibilityFaults found nothing, and the failure message lists every
    // fault at once.
    QCOMPARE(accessibilityFaults(s.window).join("; "), QString());
    QVERIFY(!accessibleDescription(s.window).isEmpty());
    // The accessible names are checked again after calculating, because the cells and the verdict
    // only hold figures from then on.
    computeBreakEvenComparison(s);
    s.year(4)->click();
    QCOMPARE(accessibilityFaults(s.window).join("; "), QString());
    QCOMPARE(accessibleControl(s.window, "Loan B: Rate %")->object->objectName(), QString("txtRate2"));
    QCOMPARE(accessibleControl(s.window, "Loan A: Fixed Fees")->object->objectName(), QString("txtCloseCost1"));
    QCOMPARE(accessibleControl(s.window, "Loan Amount")->object->objectName(), QString("txtLoan"));
    // Year buttons are numbered from 0 but named from 1, so button 4 is read as "Year 5".
    QCOMPARE(accessibleControl(s.window, "Year 5")->object->objectName(), QString("cmdYear(4)"));
    // Year 5 shows payments 49 to 60.
    const auto cell = accessibleControl(s.window, "Loan B: Remaining Principal, payment 60");
    // Checked before `cell` is dereferenced below.
    QVERIFY(cell);
    // Year 5 covers payments 49 to 60 in rows 0 to 11, so payment 60 is 48 + 11 + 1, which is row
    // 11. "r2" is Loan B's remaining-principal column.
    QCOMPARE(cell->object->objectName(), QString("r2(11)"));
    // What is read aloud for the cell must match what it shows.
    QCOMPARE(cell->text, s.text("r2(11)"));
    QCOMPARE(accessibleControl(s.window, "Best choice")->text, s.verdict());
}

void SelectorNamesTest::theClosingCostDialogSaysItsLoan() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "5.5", "30");
    for (const char* fees : {"txtCloseCost1", "txtCloseCost2"}) {
        vh::ui::frmCloseCost* dialog = s.openCloseCost(fees);
        QVERIFY(dialog);
        QCOMPARE(accessibilityFaults(dialog).join("; "), QString());
        // The fees field ending in 1 belongs to Loan A and the one ending in 2 to Loan B; each
        // dialog must say which loan it is for.
        const QString loan = fees == QString("txtCloseCost1") ? "Loan A" : "Loan B";
        QVERIFY(accessibleControl(dialog, loan + ": Appraisal Fee"));
        QCOMPARE(accessibleControl(dialog, loan + ": Total Fixed Fees")->object->objectName(),
                 QString("lblTotalFixFee"));
        QVERIFY(accessibleDescription(dialog).contains(loan));
        // Closes the dialog before the loop opens the other loan's dialog.
        s.closeCostOk();
    }
}

void SelectorNamesTest::ctrlROpensTheRepeatDialogOfAnExtraPayment() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    // Only Loan A gets a rate and a term, so only its extra-payment cells take an amount.
    s.typeLoans("6", "30", "", "");
    s.calculate();
    s.type("e1(0)", "100");
    // Ctrl+R in an extra-payment cell is the keyboard route to the repeat dialog that a double
    // click also opens.
    QTest::keyClick(s.field("e1(0)"), Qt::Key_R, Qt::ControlModifier);
    auto* dialog = s.find<vh::ui::frmExtraPayYear>("frmExtraPayYear");
    QVERIFY(dialog);
    QCOMPARE(accessibilityFaults(dialog).join("; "), QString());
    // The dialog was opened from an "e1" cell, so its description starts with Loan A.
    QVERIFY(accessibleDescription(dialog).startsWith("Loan A"));
    dialog->close();
}

// Registered as an ordinary test class, not a picture class, so --classes lists it and a run with
// no arguments includes it.
VH_QT_TEST(SelectorNamesTest)
#include "accessible_names_test.moc"
