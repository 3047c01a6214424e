/*
 * Drives the main window's year table through UiHarness, with either a fixed today's date or the
 * harness default, and opens loans with newLoan. Each test checks which financial year the banner
 * names, which payment number sits on each visible row, and which row holds focus or the
 * highlight. The cases cover where a new loan opens, paging the thirty year buttons for a loan
 * longer than thirty years, keys sent to a year button, the This Year commands, and the arrows
 * with no loan. Rows count from 0. For monthly loans from 01/15/2004, payment n of year y is on
 * row n - 12(y - 1) - 1.
 */
#include <QAction>
#include <QScrollBar>
#include <QtTest>

#include "gui/base/layout_units.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

namespace {

// Returns whichever widget holds keyboard focus in the application, or null when none does; it is
// compared with a row's PDate editor to show which payment the table moved to.
QWidget* focused() { return QApplication::focusWidget(); }
// A row counts as highlighted only when its MEP editor's Base colour is exactly kHighlightCyan;
// any other colour reads as not highlighted.
bool highlighted(UiHarness& h, int row) {
    return h.find<QLineEdit>(QString("MEP(%1)").arg(row))->palette().color(QPalette::Base) == vh::ui::kHighlightCyan;
}

}  // namespace

class YearNavigationTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtTodaysPayment_data();
    void opensAtTodaysPayment();
    void biweeklyCurrentPaymentScrollsIntoItsYear();
    void reverseMortgageFirstAdvanceIsOnTheStartDate();
    void fortyYearLoanPagesTheButtons();
    void tableKeysOnAYearButton();
    void thisYearHighlightsTodaysRow();
    void loanThatEndedOpensAtTheFirstButton();
    void loanStartingNextYear();
    void arrowsDoNothingWithoutALoan();
};

// Each row gives a today's date for a 30-year monthly loan from 01/15/2004, and where the table
// should open. The first payment is 02/15/2004, so 06/20/2006 comes after payment 29 (06/15/2006),
// which is the fifth payment of year 3 and so sits on row 4. 12/20/2004 gives payment 11 on row
// 10, and 01/20/2005 gives payment 12 on row 11; both are still in year 1.
void YearNavigationTest::opensAtTodaysPayment_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("payment");
    QTest::newRow("third year") << QDate(2006, 6, 20) << "Financial Year 3" << 4 << "29";
    QTest::newRow("eleventh month") << QDate(2004, 12, 20) << "Financial Year 1" << 10 << "11";
    QTest::newRow("twelfth month") << QDate(2005, 1, 20) << "Financial Year 1" << 11 << "12";
}

void YearNavigationTest::opensAtTodaysPayment() {
    QFETCH(QDate, today);
    QFETCH(QString, banner);
    QFETCH(int, row);
    QFETCH(QString, payment);
    UiHarness h(today);
    h.newLoan("100000", "6", "30", "01/15/2004");
    QVERIFY(h.table());
    // Only the prefix up to ' ----' is checked; on failure the whole banner text is printed.
    QVERIFY2(h.table()->bannerText().startsWith(banner + " ----"), qPrintable(h.table()->bannerText()));
    QCOMPARE(h.cell("MPN", row), payment);
    QCOMPARE(focused(), h.find<QWidget>(QString("PDate(%1)").arg(row)));
    if (row == 4) QCOMPARE(h.cell("PDate", 4), QString("06/15/2006"));
}

void YearNavigationTest::biweeklyCurrentPaymentScrollsIntoItsYear() {
    // From Thursday 01/01/2004 to Sunday 10/03/2004 there are 40 Sundays: payment 20 of year 1.
    UiHarness h(QDate(2004, 10, 3));
    h.chooseLoanType("Biweekly");
    h.newLoan("150000", "5.5", "15", "01/01/2004", "Biweekly");
    // The year's twelve visible rows show payments 15 to 26, so payment 20 sits on row 5 and takes
    // the focus.
    QCOMPARE(h.cell("MPN", 0), QString("15"));
    QCOMPARE(h.cell("MPN", 11), QString("26"));
    QCOMPARE(focused(), h.find<QWidget>("PDate(5)"));
    QCOMPARE(h.cell("MPN", 5), QString("20"));
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 1"));
}

void YearNavigationTest::reverseMortgageFirstAdvanceIsOnTheStartDate() {
    {
        // Advances start on 03/01/2004 itself, so on 04/10/2004 the current one is the second, on
        // row 1.
        UiHarness h(QDate(2004, 4, 10));
        h.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
        QCOMPARE(focused(), h.find<QWidget>("PDate(1)"));
        QCOMPARE(h.cell("MPN", 1), QString("2"));
    }
    {
        UiHarness h(QDate(2004, 3, 20));
        h.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
        // Here the banner must equal the bare year name with nothing after it, and payment 1 is on
        // row 0.
        QCOMPARE(h.table()->bannerText(), QString("Financial Year 1"));
        QCOMPARE(h.cell("MPN", 0), QString("1"));
    }
}

void YearNavigationTest::fortyYearLoanPagesTheButtons() {
    UiHarness h;
    h.newLoan("100000", "6", "40", "01/15/2004");
    for (int i = 0; i < 30; ++i) QVERIFY(h.yearButton(i)->isEnabled());
    QTest::mouseClick(h.yearButton(29), Qt::LeftButton);
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 30"));
    // From year 30 the forward arrow steps into year 31, which lies past the last button. The
    // captions therefore move on to 31-60, and row 0 shows payment 361 = 30 × 12 + 1.
    QTest::mouseClick(h.find<QWidget>("ImgFoward"), Qt::LeftButton);
    QCOMPARE(h.yearButton(0)->text(), QString("31"));
    QCOMPARE(h.yearButton(29)->text(), QString("60"));
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 31"));
    QCOMPARE(h.cell("MPN", 0), QString("361"));
    // Only the loan's years can be opened: 31 to 40.
    for (int i = 0; i < 30; ++i) QCOMPARE(h.yearButton(i)->isEnabled(), i < 10);
    // The buttons now open the years of their captions.
    QTest::mouseClick(h.yearButton(4), Qt::LeftButton);
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 35"));
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    // From year 31, opened on button 0, the back arrow steps to year 30 and returns the captions
    // to 1-30.
    QTest::mouseClick(h.find<QWidget>("ImgBack"), Qt::LeftButton);
    QCOMPARE(h.yearButton(0)->text(), QString("1"));
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 30"));
    // Paging changed only the captions: buttons 1 to 30 stay enabled.
    for (int i = 0; i < 30; ++i) QVERIFY(h.yearButton(i)->isEnabled());
    // Put away while paged on, the loan leaves the buttons as they started.
    QTest::mouseClick(h.yearButton(29), Qt::LeftButton);
    QTest::mouseClick(h.find<QWidget>("ImgFoward"), Qt::LeftButton);
    QCOMPARE(h.yearButton(0)->text(), QString("31"));
    // Queues the No reply to the question that closing the file asks, so the close goes through
    // without saving.
    h.platform.messages.answers.push_back(vh::ui::Answer::No);
    QTest::mouseClick(h.table()->findChild<QPushButton*>("cmdCloseFile"), Qt::LeftButton);
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(h.yearButton(i)->text(), QString::number(i + 1));
        QVERIFY(!h.yearButton(i)->isEnabled());
    }
}

void YearNavigationTest::tableKeysOnAYearButton() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    // 360 payments with twelve rows visible give a scroll range of 0 to 348.
    QCOMPARE(h.table()->scrollMaximum(), 348);
    h.table()->scrollTo(340);
    h.yearButton(0)->setFocus();
    // PageDown from 340 would pass the end, so it stops at 348 and row 0 shows payment 349.
    QTest::keyClick(h.yearButton(0), Qt::Key_PageDown);
    QCOMPARE(h.table()->scrollValue(), 348);
    QCOMPARE(h.cell("MPN", 0), QString("349"));
    QTest::keyClick(h.yearButton(0), Qt::Key_Home);
    QCOMPARE(h.cell("MPN", 0), QString("1"));
    QTest::keyClick(h.yearButton(0), Qt::Key_Down);
    QCOMPARE(h.cell("MPN", 0), QString("2"));
    // From payment 2, PageDown moves twelve rows to payment 14. The first PageUp goes back to 2,
    // and the second clamps at payment 1.
    QTest::keyClick(h.yearButton(0), Qt::Key_PageDown);
    QCOMPARE(h.cell("MPN", 0), QString("14"));
    QTest::keyClick(h.yearButton(0), Qt::Key_PageUp);
    QTest::keyClick(h.yearButton(0), Qt::Key_PageUp);
    QCOMPARE(h.cell("MPN", 0), QString("1"));
    QTest::keyClick(h.yearButton(0), Qt::Key_End);
    QCOMPARE(h.cell("MPN", 11), QString("360"));
    // Enter on a focused year button opens its year.
    h.yearButton(6)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(h.yearButton(6), Qt::Key_Return);
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 7"));
    // F12 sent to a year button returns to today's payment. For the harness's default date that is
    // payment 29, on row 4 of year 3.
    QTest::keyClick(h.yearButton(0), Qt::Key_F12);
    QCOMPARE(focused(), h.find<QWidget>("PDate(4)"));
    QCOMPARE(h.cell("MPN", 4), QString("29"));
}

void YearNavigationTest::thisYearHighlightsTodaysRow() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(9), Qt::LeftButton);
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 10"));
    // From year 10, the menu's This Year goes back to year 3, where row 4 is highlighted and row 3
    // is not.
    h.window->action("MThisYear")->trigger();
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 3"));
    QVERIFY(highlighted(h, 4));
    QVERIFY(!highlighted(h, 3));
    // The toolbar button does the same.
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    h.window->action("ThisYear")->trigger();
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 3"));
}

void YearNavigationTest::loanThatEndedOpensAtTheFirstButton() {
    UiHarness h;
    // A 10-year loan from 1990 has ended by the harness's date. It opens on year 1, and This Year
    // also goes to year 1, focusing and highlighting row 0.
    h.newLoan("100000", "6", "10", "01/15/1990");
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 1"));
    QTest::mouseClick(h.yearButton(5), Qt::LeftButton);
    h.window->action("MThisYear")->trigger();
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 1"));
    QCOMPARE(focused(), h.find<QWidget>("PDate(0)"));
    QVERIFY(highlighted(h, 0));
}

void YearNavigationTest::loanStartingNextYear() {
    UiHarness h;
    // This loan starts after the harness's date, so This Year leaves the table on year 2, the year
    // opened just before.
    h.newLoan("100000", "6", "30", "01/15/2007");
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 1"));
    QTest::mouseClick(h.yearButton(1), Qt::LeftButton);
    h.window->action("MThisYear")->trigger();
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 2"));
}

void YearNavigationTest::arrowsDoNothingWithoutALoan() {
    UiHarness h;
    // With no loan these calls must neither open a table nor enable the forward arrow.
    h.window->showNextYear();
    h.window->showThisYear();
    h.window->CurrentYear();
    QVERIFY(!h.table());
    QVERIFY(!h.find<QWidget>("ImgFoward")->isEnabled());
}

VH_QT_TEST(YearNavigationTest)
#include "year_navigation_test.moc"
