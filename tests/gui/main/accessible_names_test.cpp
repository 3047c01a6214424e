// The main window as a screen reader finds it: the loan panel's fields named by their captions
// (the amount's caption follows the loan type), the year buttons by their years, the arrows by
// what they do and reached by keys, and no control of the window and its year table unnamed or
// named twice.

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "gui/main/year_buttons.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using namespace vh::test;

class MainWindowNamesTest : public QObject {
    Q_OBJECT
private slots:
    void theLoanPanelIsNamedByItsCaptions();
    void everyControlIsNamedOnceWithAndWithoutALoan_data();
    void everyControlIsNamedOnceWithAndWithoutALoan();
    void yearButtonsSayTheirYearAlsoAfterPaging();
    void theArrowsAreNamedAndHaveKeys();
};

void MainWindowNamesTest::theLoanPanelIsNamedByItsCaptions() {
    UiHarness h;
    const std::pair<const char*, const char*> fields[] = {
        {"p", "Amount of Loan"}, {"r", "Interest Rate (%)"}, {"ym", "Term"},
        {"d", "Starting Date"},  {"txtLoanDescription", "Loan Description"}};
    for (const auto& [field, caption] : fields) QCOMPARE(accessibleName(h.field(field)), QString(caption));
    h.chooseLoanType("Reverse Mortgage");
    QCOMPARE(accessibleName(h.field("p")), QString("Amount of Equity"));
    h.chooseLoanType("Fixed Rate");
    h.newLoan("150000", "6", "30", "01/15/2010");
    // The file name is read as text, named by its caption.
    const auto file = accessibleControl(h.window.get(), "Loan File Name");
    QVERIFY(file);
    QCOMPARE(file->object->objectName(), QString("lblLoanFileName"));
    QCOMPARE(file->text, h.text("lblLoanFileName"));
    const auto amount = accessibleControl(h.window.get(), "Amount of Loan");
    QVERIFY(amount);
    QCOMPARE(amount->text, QString("$150,000.00"));
    const auto type = accessibleControl(h.window.get(), "Loan Type");
    QVERIFY(type);
    QCOMPARE(type->object->objectName(), QString("LoanType"));
}

void MainWindowNamesTest::everyControlIsNamedOnceWithAndWithoutALoan_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("term");
    QTest::newRow("no loan") << "" << "";
    QTest::newRow("fixed rate, 30 years") << "Fixed Rate" << "30";
    QTest::newRow("biweekly") << "Biweekly" << "30";
    QTest::newRow("reverse mortgage") << "Reverse Mortgage" << "15";
    QTest::newRow("a loan shorter than a year") << "Fixed Rate" << "0.5";
}

void MainWindowNamesTest::everyControlIsNamedOnceWithAndWithoutALoan() {
    QFETCH(QString, type);
    QFETCH(QString, term);
    UiHarness h;
    if (!type.isEmpty()) h.newLoan("150000", "6", term, "01/15/2010", type);
    QCOMPARE(accessibilityFaults(h.window.get()).join("; "), QString());
    if (h.table()) QCOMPARE(accessibilityFaults(h.table()).join("; "), QString());
}

void MainWindowNamesTest::yearButtonsSayTheirYearAlsoAfterPaging() {
    UiHarness h;
    h.newLoan("150000", "6", "40", "01/15/2010");
    QCOMPARE(accessibleName(h.yearButton(4)), QString("Year 5"));
    h.window->yearButtons()->shiftCaptions(30);
    QCOMPARE(accessibleName(h.yearButton(4)), QString("Year 35"));
    QCOMPARE(accessibilityFaults(h.window.get()).join("; "), QString());
}

void MainWindowNamesTest::theArrowsAreNamedAndHaveKeys() {
    UiHarness h;
    h.newLoan("150000", "6", "40", "01/15/2010");
    vh::ui::YearButtons* years = h.window->yearButtons();
    QCOMPARE(accessibleName(years->back()), QString("Previous year"));
    QCOMPARE(accessibleName(years->forward()), QString("Next year"));
    // The arrows take no focus; their keys work wherever the keyboard is in the window.
    QSignalSpy back(years, &vh::ui::YearButtons::backClicked);
    QSignalSpy forward(years, &vh::ui::YearButtons::forwardClicked);
    h.table()->cell(vh::ui::MonthDisplay::PDate, 0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(forward.size(), 1);
    h.field("txtLoanDescription")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(back.size(), 1);
}

VH_QT_TEST(MainWindowNamesTest)
#include "accessible_names_test.moc"
