// Calculate around what the user types: after an edited field is left, the year and the focus
// stay where the user works while the verdict and its marked row change; the command shows the
// verdict's year and counts a figure still being typed. A loan emptied for its term says why.

#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/bestloan/selector_harness.h"

using vh::test::computeBreakEvenComparison;
using vh::test::countOf;
using vh::test::kBreakEvenAt60;
using vh::test::rowOf;
using vh::test::SelectorHarness;
using vh::test::UiHarness;
namespace bl = vh::bestloan;

namespace {

// Enter in the field that has the focus, which moves on as Tab does.
void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

}  // namespace

class CalculateAndTypingTest : public QObject {
    Q_OBJECT
private slots:
    void anEditLeftKeepsTheYearAndTheFocus();
    void theVerdictAndItsMarkedRowChangeAroundTheYearShown();
    void theCommandShowsTheVerdictsYear_data();
    void theCommandShowsTheVerdictsYear();
    void aLoanEmptiedForItsTermSaysWhy();
};

void CalculateAndTypingTest::anEditLeftKeepsTheYearAndTheFocus() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    QCOMPARE(s.window->shownYearIndex(), 4);
    s.click("cmdYear(9)");
    s.type("e1(3)", "5000");
    pressEnter();
    QCOMPARE(rowOf(h, bl::Loan::A, 112).ExtraPayment, vh::Currency::fromWhole(5000));
    QVERIFY(!s.button("cmdNewLoan")->isEnabled());  // it calculated
    QVERIFY(s.verdict() != kBreakEvenAt60);
    QCOMPARE(s.window->shownYearIndex(), 9);
    QCOMPARE(s.frameTitle("Frame1"), QString("Loan A,  Year 10"));
    QCOMPARE(s.text("n1(3)"), QString("112"));
    QCOMPARE(s.text("e1(3)"), QString("$5,000.00"));
    QCOMPARE(QApplication::focusWidget(), s.field("e1(4)"));
    QCOMPARE(s.cellColour("d1(4)"), QColor(0, 255, 255));
    // The next amount goes where the user types it: payment 113.
    QTest::keyClicks(QApplication::focusWidget(), "100");
    pressEnter();
    QCOMPARE(rowOf(h, bl::Loan::A, 113).ExtraPayment, vh::Currency::fromWhole(100));
    QCOMPARE(s.window->shownYearIndex(), 9);
    QCOMPARE(QApplication::focusWidget(), s.field("e1(5)"));
}

void CalculateAndTypingTest::theVerdictAndItsMarkedRowChangeAroundTheYearShown() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    const QColor lightBlue(192, 192, 255);
    // Year 5, where the break-even lies: it moves from payment 60 to 54, and its mark with it.
    s.click("cmdYear(4)");
    QCOMPARE(s.cellColour("n1(11)"), lightBlue);
    s.type("e2(0)", "20000");
    pressEnter();
    QVERIFY2(s.verdict().contains("for 54 months or less. --- Year(5)"), qPrintable(s.verdict()));
    QCOMPARE(s.window->shownYearIndex(), 4);
    QCOMPARE(s.cellColour("n1(5)"), lightBlue);
    QCOMPARE(s.cellColour("n1(11)"), QColor(192, 192, 192));
    QCOMPARE(QApplication::focusWidget(), s.field("e2(1)"));
    QCOMPARE(s.cellColour("n1(1)"), QColor(0, 255, 255));
    // Year 2, while the verdict names year 5: year 2 stays, and none of its rows is marked.
    s.click("cmdYear(1)");
    s.type("e2(0)", "1000");
    pressEnter();
    QVERIFY2(s.verdict().contains("--- Year(5)"), qPrintable(s.verdict()));
    QCOMPARE(s.window->shownYearIndex(), 1);
    QCOMPARE(s.text("n1(0)"), QString("13"));
    QCOMPARE(QApplication::focusWidget(), s.field("e2(1)"));
    for (int i = 0; i < 12; ++i) QVERIFY(s.cellColour(QString("n1(%1)").arg(i)) != lightBlue);
}

void CalculateAndTypingTest::theCommandShowsTheVerdictsYear_data() {
    QTest::addColumn<bool>("altC");
    QTest::newRow("Alt+C") << true;
    QTest::newRow("the button clicked") << false;
}

void CalculateAndTypingTest::theCommandShowsTheVerdictsYear() {
    QFETCH(bool, altC);
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    computeBreakEvenComparison(s);
    s.click("cmdYear(9)");
    // Typed, not left: the command counts it.
    s.type("e1(5)", "200");
    if (altC)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    else
        s.calculate();
    // The mnemonic clicks the button a moment later, as a click shows.
    QTRY_VERIFY(!s.button("cmdNewLoan")->isEnabled());
    QCOMPARE(rowOf(h, bl::Loan::A, 114).ExtraPayment, vh::Currency::fromWhole(200));
    QVERIFY(s.verdict().startsWith("Loan A is better than B, if you intend to stay in the house for 60 months"));
    QCOMPARE(s.window->shownYearIndex(), 4);
    QCOMPARE(s.cellColour("n1(11)"), QColor(192, 192, 255));
}

void CalculateAndTypingTest::aLoanEmptiedForItsTermSaysWhy() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeAndLeave("txtStartDate", "01/15/2004");
    s.typeAndLeave("txtLoan", "200000");
    s.type("txtRate2", "5.5");
    s.type("txtTerm2", "30");
    s.click("optMonth1");
    s.type("txtRate1", "6");
    s.type("txtTerm1", "300");
    // 300 months, switched to years: 300 years, more than the selector compares.
    s.click("optYear1");
    s.calculate();
    QCOMPARE(countOf(h, bl::Loan::A), 0);
    QCOMPARE(countOf(h, bl::Loan::B), 360);
    for (const char* f : {"txtRate1", "txtTerm1", "txtCloseCost1", "txtMonthPay1"}) QCOMPARE(s.text(f), QString());
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
    const auto& shown = h.platform.messages.shown.front();
    QCOMPARE(shown.kind, QString("message"));
    QCOMPARE(shown.title, QString("Vardenholt 2004"));
    QCOMPARE(shown.text, QString("The term of Loan A, 300 years, is longer than the 30 years (360 months) the "
                                 "selector compares, so Loan A's rate, term, fees and payment were emptied."));
    // Typed again with a term it compares: computed, and nothing more is said.
    s.type("txtRate1", "6");
    s.type("txtTerm1", "25");
    s.calculate();
    QCOMPARE(countOf(h, bl::Loan::A), 300);
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
}

VH_QT_TEST(CalculateAndTypingTest)
#include "calculate_and_typing_test.moc"
