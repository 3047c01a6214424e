/*
 * Qt Test cases that drive the monthly display window through a UiHarness and check what it shows.
 * Each case builds its own loan with newLoan, opens a year with a year button, a scroll bar, a key
 * or the mode combo, then reads cells by column name and row and labels by object name. The cases
 * cover the financial-year and calendar-year modes, monthly, biweekly and reverse-mortgage loans,
 * row colours, the banner, keyboard movement, and the table refilling from the working file in
 * h.folder. The helpers in the anonymous namespace read palette roles and change mode or calendar
 * year the way a user would.
 */
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "core/common/file_ops.h"
#include "core/common/record_file.h"
#include "core/formats/loan_records.h"
#include "core/formats/working_files.h"
#include "gui/base/layout_units.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

namespace {

// Cell names have the form "Column(row)", for example "MPN(0)". The Text role of the field's
// palette is the colour its digits are drawn in.
QColor textColour(UiHarness& h, const QString& cell) {
    return h.find<QLineEdit>(cell)->palette().color(QPalette::Text);
}
// The Base role is the field's background: kLockedGrey for read-only cells and white for editable
// ones.
QColor baseColour(UiHarness& h, const QString& cell) {
    return h.find<QLineEdit>(cell)->palette().color(QPalette::Base);
}
void chooseMode(UiHarness& h, const QString& mode) { h.table()->selectMode(mode); }
// QComboBox::setCurrentText changes the index but does not emit activated, which Qt sends only for
// user picks, so the helper emits it to make the table react as it would to a real selection.
void chooseCalendarYear(UiHarness& h, const QString& year) {
    auto* combo = h.find<QComboBox>("comboYear");
    combo->setCurrentText(year);
    emit combo->activated(combo->currentIndex());
}

}  // namespace

// QtTest runs each private slot as a separate case. Every case creates a fresh UiHarness, so no
// case depends on another's loan or working file.
class MonthDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void firstYearOfAThirtyYearLoan();
    void scrollingToTheEndShowsTheLastPayments();
    void shortLastYearLeavesRowsEmpty();
    void payoffBanner();
    void entireLoanFigures();
    void evenYearsAreBlue();
    void biweeklyEndOfTheScrollRange();
    void calendarYearMode();
    void biweeklyCalendarYearOfTwentySevenPayments();
    void calendarYearsOfTheLargestMonthlyLoan();
    void reverseMortgageCaptions();
    void everyFillReadsTheWorkingFile();
    void truncatedWorkingFileShowsWhatItHolds();
    void keysInTheTable();
    void bannerClickReturnsToTodaysYear();
};

// The loan is 100,000 at 6% over 30 years. The first row's interest is 100,000 × 0.06 / 12 =
// 500.00, so the principal is 599.55 − 500.00 = 99.55 and the balance is 99,900.45. Row 1's
// interest is 99,900.45 × 0.005 = 499.50, so its principal is 100.05 and the balance is 99,800.40.
// The year's total is 12 × 599.55 = 7,194.60.
void MonthDisplayTest::firstYearOfAThirtyYearLoan() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    QCOMPARE(h.table()->windowTitle(), QString(" Monthly Display"));
    for (int r = 0; r < 12; ++r) QCOMPARE(h.cell("MPN", r), QString::number(r + 1));
    // With 360 payments and 12 visible rows, the last scroll position is 360 − 12 = 348.
    QCOMPARE(h.table()->scrollMaximum(), 348);
    QCOMPARE(h.cell("PDate", 0), QString("02/15/2004"));
    QCOMPARE(h.cell("MIP", 0), QString("$500.00"));
    QCOMPARE(h.cell("MPP", 0), QString("$99.55"));
    QCOMPARE(h.cell("MEP", 0), QString("$0.00"));
    QCOMPARE(h.cell("MRP", 0), QString("$99,900.45"));
    QCOMPARE(h.cell("MRP", 1), QString("$99,800.40"));
    QCOMPARE(h.cell("MSP", 0), QString("$0.00"));
    QCOMPARE(h.cell("BankPaidEscrow", 0), QString("$0.00"));
    QCOMPARE(h.cell("MRescrow", 0), QString("$0.00"));
    QCOMPARE(h.text("txtRate"), QString("6"));
    QCOMPARE(h.text("txtMonthPay"), QString("$599.55"));
    QCOMPARE(h.text("lblYearTotalPay"), QString("$7,194.60"));
    QCOMPARE(h.text("lblComboTotalYear"), QString("1"));
    QCOMPARE(h.find<QGroupBox>("Frame2")->title(), QString("Financial Year: 1"));
    // The year-end remaining balance label matches the last visible row's balance.
    QCOMPARE(h.text("lblMRPRemain"), h.cell("MRP", 11));
    // Only an adjustable loan's rate can be edited.
    QVERIFY(!h.find<QLineEdit>("txtRate")->isEnabled());
    // Read-only columns are grey, the editable ones white.
    QCOMPARE(baseColour(h, "MIP(3)"), vh::ui::kLockedGrey);
    QCOMPARE(baseColour(h, "MSP(3)"), QColor(Qt::white));
}

// Scrolling to 348 shows payments 349 to 360. The banner names the year of the top row: (349 − 1)
// / 12 + 1 = 30.
void MonthDisplayTest::scrollingToTheEndShowsTheLastPayments() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.table()->vscroll1()->setValue(h.table()->vscroll1()->maximum());
    QCOMPARE(h.cell("MPN", 0), QString("349"));
    QCOMPARE(h.cell("MPN", 11), QString("360"));
    QCOMPARE(h.cell("MIP", 11), QString("$2.99"));
    QCOMPARE(h.cell("MPP", 11), QString("$596.56"));
    QCOMPARE(h.cell("MRP", 11), QString("$0.00"));
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 30"));
}

// 2.5 years gives 30 monthly payments, so there are three year buttons. Year 3 holds payments 25
// to 30 in rows 0 to 5, and rows 6 to 11 stay blank.
void MonthDisplayTest::shortLastYearLeavesRowsEmpty() {
    UiHarness h;
    h.newLoan("100000", "6", "2.5", "01/15/2004");
    QVERIFY(h.yearButton(2)->isEnabled());
    QVERIFY(!h.yearButton(3)->isEnabled());
    QTest::mouseClick(h.yearButton(2), Qt::LeftButton);
    QCOMPARE(h.cell("MPN", 5), QString("30"));
    for (int r = 6; r < 12; ++r) {
        QCOMPARE(h.cell("MPN", r), QString());
        QCOMPARE(h.cell("MIP", r), QString());
    }
    QCOMPARE(h.text("lblMRPRemain"), QString("$0.00"));
    // The scroll maximum counts whole years, not payments: 3 years × 12 − 12 rows = 24. Counting
    // payments would give 30 − 12 = 18.
    QCOMPARE(h.table()->scrollMaximum(), 24);
}

// With no year clicked, the banner opens on year 3, the same year the banner click returns to in
// bannerClickReturnsToTodaysYear. Payment 360 falls 360 months after 01/15/2004, which gives the
// payoff date January 15, 2034.
void MonthDisplayTest::payoffBanner() {
    {
        UiHarness h;
        h.newLoan("100000", "6", "30", "01/15/2004");
        QCOMPARE(h.table()->bannerText(),
                 QString("Financial Year 3 ---- Your Loan Will Be Paid Off In Year 30 (January 15, 2034)"));
    }
    {
        UiHarness h;
        h.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
        QTest::mouseClick(h.yearButton(2), Qt::LeftButton);
        // For a reverse mortgage the banner names only the year and has no payoff clause.
        QCOMPARE(h.table()->bannerText(), QString("Financial Year 3"));
    }
}

// The total payment is the principal plus interest: 100,000 + 115,838.45 = 215,838.45. With no
// extra payments, nothing is saved and the term is not shortened.
void MonthDisplayTest::entireLoanFigures() {
    {
        UiHarness h;
        h.newLoan("100000", "6", "30", "01/15/2004");
        QCOMPARE(h.text("lblInterestPayment"), QString("$115,838.45"));
        QCOMPARE(h.text("lblTotalPayment"), QString("$215,838.45"));
        QCOMPARE(h.text("lblInterestSaved"), QString("$0.00"));
        QCOMPARE(h.text("lblTermReduction"), QString("0 Month"));
        QCOMPARE(h.text("Label11"), QString("Monthly Payment"));
        // A loan without a file name counts as unsaved.
        QVERIFY(h.find<QPushButton>("cmdSave")->isEnabled());
        QVERIFY(!h.find<QPushButton>("cmdUndo")->isEnabled());
    }
    {
        UiHarness h;
        h.newLoan("150000", "5.5", "15", "01/15/2004", "Biweekly");
        // The unit of the term reduction and the payment caption follow the loan type.
        QCOMPARE(h.text("lblTermReduction"), QString("0 Biweek"));
        QCOMPARE(h.text("Label11"), QString("Biweekly Payment"));
        QCOMPARE(h.text("txtMonthPay"), QString("$565.23"));
    }
    {
        UiHarness h;
        h.newLoan("100000", "6", "30", "01/15/2004", "Adjustable Rate");
        QVERIFY(h.find<QLineEdit>("txtRate")->isEnabled());
    }
}

// Year button 1 opens year 2, an even year, so its digits and the banner label are blue. Year 3 is
// odd and not blue.
void MonthDisplayTest::evenYearsAreBlue() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(1), Qt::LeftButton);
    QCOMPARE(textColour(h, "MPN(0)"), vh::ui::kEvenYearBlue);
    QCOMPARE(h.find<QLabel>("Label12")->palette().color(QPalette::WindowText), vh::ui::kEvenYearBlue);
    QTest::mouseClick(h.yearButton(2), Qt::LeftButton);
    QVERIFY(textColour(h, "MPN(0)") != vh::ui::kEvenYearBlue);
    // Biweekly: a view that spans two years colours each row by its own year.
    UiHarness b;
    b.newLoan("150000", "5.5", "15", "01/15/2004", "Biweekly");
    // With 26 payments a year, payments 21 to 26 (rows 0 to 5) belong to year 1 and payments 27 to
    // 32 (rows 6 to 11) to year 2. The banner follows the top row's year.
    b.table()->scrollTo(20);  // payments 21 to 32
    QVERIFY(textColour(b, "MPN(5)") != vh::ui::kEvenYearBlue);
    QCOMPARE(textColour(b, "MPN(6)"), vh::ui::kEvenYearBlue);
    QVERIFY(b.table()->bannerText().startsWith("Financial Year 1"));
}

void MonthDisplayTest::biweeklyEndOfTheScrollRange() {
    // 15.25 years of 26 payments: 397 payments, the sixteenth year holds 7.
    UiHarness h;
    h.newLoan("150000", "5.5", "15.25", "01/15/2004", "Biweekly");
    QVERIFY(h.yearButton(15)->isEnabled());
    // The sixteen years of 26 payments give a maximum of 416 − 12 = 404.
    QCOMPARE(h.table()->scrollMaximum(), 26 * 16 - 12);
    h.table()->scrollTo(390);  // payments 391 to 397 and five empty rows
    QCOMPARE(h.cell("MPN", 6), QString("397"));
    QCOMPARE(h.cell("MPN", 7), QString());
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 16"));
    QTest::mouseClick(h.yearButton(14), Qt::LeftButton);
    // Scrolling to 404 after opening year 15 points past payment 397, so every row is blank. The
    // banner and ShownYear keep year 15 rather than a year derived from the scroll position.
    h.table()->scrollTo(h.table()->scrollMaximum());  // nothing left to show
    for (int r = 0; r < 12; ++r) QCOMPARE(h.cell("MPN", r), QString());
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 15"));
    QCOMPARE(h.state.ShownYear, 15);
}

// Payments run from 02/15/2004 to 01/15/2034, so the year list holds 2004 through 2034, which is
// 31 entries.
void MonthDisplayTest::calendarYearMode() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    chooseMode(h, "Calendar Year");
    auto* years = h.find<QComboBox>("comboYear");
    QVERIFY(years->isVisible());
    QVERIFY(!h.find<QLabel>("lblComboTotalYear")->isVisible());
    QCOMPARE(years->count(), 31);
    QCOMPARE(years->itemText(0), QString("2004"));
    QCOMPARE(years->itemText(30), QString("2034"));
    QCOMPARE(years->currentText(), QString("2004"));
    QCOMPARE(h.table()->bannerText(), QString("Calendar Year 2004 (Year 1 )"));
    // Payments from 02/15/2004: eleven in 2004.
    QCOMPARE(h.cell("MPN", 0), QString("1"));
    QCOMPARE(h.cell("MPN", 10), QString("11"));
    QCOMPARE(h.cell("MPN", 11), QString());
    QCOMPARE(textColour(h, "MPN(0)"), vh::ui::kCalendarRed);
    QCOMPARE(baseColour(h, "PDate(0)"), vh::ui::kLockedGrey);
    QVERIFY(h.find<QLineEdit>("PDate(0)")->isReadOnly());
    QVERIFY(!h.find<QGroupBox>("Frame2")->isVisible());
    QVERIFY(h.find<QGroupBox>("FrameCalendarYearTotal")->isVisible());
    QCOMPARE(h.find<QGroupBox>("FrameCalendarYearTotal")->title(), QString("Calendar Year: 2004"));
    // In calendar mode all of 2004's eleven payments fit in the 12 rows, and vscroll1 is disabled.
    QCOMPARE(h.text("lblCalendarYearTotal"), QString("$6,595.05"));  // 11 x 599.55
    QVERIFY(!h.table()->vscroll1()->isEnabled());

    // 2005 holds payments 12 to 23. The "(Year n )" part gives the financial year of the first
    // payment shown: payment 12 is still in year 1.
    chooseCalendarYear(h, "2005");
    QCOMPARE(h.cell("MPN", 0), QString("12"));
    QCOMPARE(h.cell("MPN", 11), QString("23"));
    QCOMPARE(h.table()->bannerText(), QString("Calendar Year 2005 (Year 1 )"));
    // 2034 holds only payment 360, which is in financial year 30.
    chooseCalendarYear(h, "2034");
    QCOMPARE(h.cell("MPN", 0), QString("360"));
    QCOMPARE(h.cell("MPN", 1), QString());
    QCOMPARE(h.table()->bannerText(), QString("Calendar Year 2034 (Year 30 )"));

    // Returning to Financial Year opens the financial year of the calendar year last shown:
    // payment 360 is in year 30, which starts at payment 349. The date cells become editable
    // again.
    chooseMode(h, "Financial Year");
    QVERIFY(h.find<QGroupBox>("Frame2")->isVisible());
    QVERIFY(!h.find<QComboBox>("comboYear")->isVisible());
    QVERIFY(h.table()->vscroll1()->isEnabled());
    QCOMPARE(h.cell("MPN", 0), QString("349"));
    QCOMPARE(baseColour(h, "PDate(0)"), QColor(Qt::white));
}

// The OptionMonth radio is clicked before newLoan, so the term "32767" is taken in months. After
// 11 payments in 2004, 32,756 remain: 2,729 full years (2005 to 4733) and 8 payments in 4734. That
// gives 1 + 2,729 + 1 = 2,731 years.
void MonthDisplayTest::calendarYearsOfTheLargestMonthlyLoan() {
    // 32,767 monthly payments from 02/15/2004 to 08/15/4734 span 2,731 calendar years.
    UiHarness h;
    QTest::mouseClick(h.find<QRadioButton>("OptionMonth"), Qt::LeftButton, {}, QPoint(6, 10));
    h.newLoan("100000", "6", "32767", "01/15/2004");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    chooseMode(h, "Calendar Year");
    auto* years = h.find<QComboBox>("comboYear");
    QCOMPARE(years->count(), 2731);
    QCOMPARE(years->currentText(), QString("2004"));
    chooseCalendarYear(h, "4734");
    QCOMPARE(h.table()->bannerText(), QString("Calendar Year 4734 (Year 2730 )"));
    // The first payment of 4734 is 11 + 2,729 × 12 + 1 = 32,760, which is in financial year
    // (32,760 − 1) / 12 + 1 = 2,730.
    QCOMPARE(h.cell("MPN", 0), QString("32760"));
    QCOMPARE(h.cell("MPN", 7), QString("32767"));
    QCOMPARE(h.cell("MPN", 8), QString());
    // Over so many periods, the annuity payment rounds to the monthly interest 100,000 × 0.005 =
    // 500.00.
    QCOMPARE(h.text("lblCalendarYearTotal"), QString("$4,000.00"));  // 8 x $500.00
}

// 2004 is a leap year, so 01/01/2004 + 26 × 14 = 364 days lands on 12/30/2004. With 27 payments in
// the calendar year, the rows need the second scroll bar, and vscroll1 is hidden.
void MonthDisplayTest::biweeklyCalendarYearOfTwentySevenPayments() {
    // From 12/18/2003 every 14 days: the first payment on 01/01/2004, the 27th on 12/30/2004.
    UiHarness h;
    h.newLoan("150000", "5.5", "15", "12/18/2003", "Biweekly");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    chooseMode(h, "Calendar Year");
    QCOMPARE(h.find<QComboBox>("comboYear")->currentText(), QString("2004"));
    QScrollBar* bar = h.table()->vscroll2();
    QVERIFY(bar->isVisible());
    QVERIFY(!h.table()->vscroll1()->isVisible());
    QCOMPARE(h.cell("MPN", 0), QString("1"));
    QCOMPARE(h.cell("MPN", 11), QString("12"));
    // At its maximum, vscroll2 shows payments 16 to 27 in rows 0 to 11.
    bar->setValue(bar->maximum());
    QCOMPARE(h.cell("MPN", 11), QString("27"));
    QCOMPARE(h.cell("PDate", 11), QString("12/30/2004"));
    QCOMPARE(h.table()->bannerText(), QString("Calendar Year 2004 (Year 1 )"));
}

// The reverse-mortgage loan relabels the column and total captions listed below. Year 10 (button
// index 9) holds the last advances, payments 109 to 120.
void MonthDisplayTest::reverseMortgageCaptions() {
    UiHarness h;
    h.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
    QTest::mouseClick(h.yearButton(9), Qt::LeftButton);
    const char* headers[][2] = {{"Label1", "Get No."},         {"Label2", "Receiving Date"},
                                {"Label3", "Interest Accrued"}, {"Label4", "Cash Advance"},
                                {"Label5", "Loan Balance"},     {"Label6", "  Home Equity"},
                                {"Label14", "Interest Accrued"}, {"Label7", "Loan Balance"},
                                {"Label18", "Cash Advance"},    {"Label11", "Monthly Advance"},
                                {"Label8", "Loan Balance"}};
    for (const auto& [name, caption] : headers) {
        QLabel* label = h.table()->findChild<QLabel*>(name);
        // QVERIFY2 stops the case with the label's name when findChild returns null, before
        // label->text() would dereference it.
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QString(caption));
    }
    QVERIFY(!h.find<QLabel>("Label16")->isVisible());
    QVERIFY(!h.find<QLabel>("lblTotalPayment")->isVisible());
    QVERIFY(!h.find<QPushButton>("cmdExtraPayOption")->isVisible());
    QVERIFY(!h.find<QPushButton>("cmdUndo")->isVisible());
    QVERIFY(!h.find<QLineEdit>("txtMonthPay")->isEnabled());
    // The MEP cells are locked on every row for this loan type.
    for (int r = 0; r < 12; ++r) {
        QVERIFY(h.find<QLineEdit>(QString("MEP(%1)").arg(r))->isReadOnly());
        QCOMPARE(baseColour(h, QString("MEP(%1)").arg(r)), vh::ui::kLockedGrey);
    }
    // Year 10: the last advance; running values are shown, not summed.
    QCOMPARE(h.cell("MPN", 11), QString("120"));
    QCOMPARE(h.cell("MIP", 11), QString("$53,532.80"));
    QCOMPARE(h.cell("MEP", 11), QString("$199,932.80"));
    // The loan balance of 67.20 is 200,000 − 199,932.80.
    QCOMPARE(h.cell("MRP", 11), QString("$67.20"));
    QCOMPARE(h.text("lblMEPTotal"), QString("$199,932.80"));
    QCOMPARE(h.text("lblMIPTotal"), QString("$53,532.80"));
    QCOMPARE(h.text("lblYearTotalPay"), QString("$199,932.80"));
    QCOMPARE(h.text("lblTermReduction"), QString("$199,932.80"));
    // 146,400.00 is the MEP total less the MIP total: 199,932.80 − 53,532.80.
    QCOMPARE(h.text("lblInterestSaved"), QString("$146,400.00"));
    QCOMPARE(h.text("p"), QString("$200,000.00"));
    // In calendar mode the loan balance is the year's figure.
    chooseMode(h, "Calendar Year");
    QCOMPARE(h.text("Label17"), QString("Loan Balance"));
    QCOMPARE(h.text("lblCalendarYearTotal"), h.text("lblMEPTotal"));
}

// The test writes a 123 extra payment for record 2 straight into the working file. The display
// keeps showing 0 until the year is opened again, which proves that each fill rereads the file.
// Record 2 appears as row 1.
void MonthDisplayTest::everyFillReadsTheWorkingFile() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    {
        vh::RecordFile file;
        QVERIFY(file.open(vh::workingFilePath(h.folder.path())));
        auto row = vh::ScheduleRow::decode(*file.read(vh::rowRecord(2)));
        row.ExtraPayment = vh::Currency::fromWhole(123);
        QVERIFY(file.write(vh::rowRecord(2), row.encode()));
    }
    QCOMPARE(h.cell("MEP", 1), QString("$0.00"));
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    QCOMPARE(h.cell("MEP", 1), QString("$123.00"));
    QCOMPARE(h.text("lblMEPTotal"), QString("$123.00"));
}

// After the working file is cut short, the table shows only the rows that can still be read and
// leaves the rest blank. Year 30, calendar mode and showThisYear must still run, and the table
// must stay open.
void MonthDisplayTest::truncatedWorkingFileShowsWhatItHolds() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    const std::string path = vh::workingFilePath(h.folder.path());
    auto bytes = vh::readWholeFile(path);
    QVERIFY(bytes);
    bytes->resize(20 * 100 + 37);  // the summary still counts 360 payments; ten rows and a scrap remain
    QVERIFY(vh::writeFileAtomically(path, *bytes));
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    QCOMPARE(h.cell("MPN", 9), QString("10"));
    QCOMPARE(h.cell("MPN", 10), QString());
    QCOMPARE(h.cell("MPN", 11), QString());
    QTest::mouseClick(h.yearButton(29), Qt::LeftButton);
    for (int r = 0; r < 12; ++r) QCOMPARE(h.cell("MPN", r), QString());
    chooseMode(h, "Calendar Year");
    h.window->showThisYear();
    QVERIFY(h.table());
}

// Down moves focus to the same column one row lower and highlights that row's MEP cell in cyan.
// Page Down scrolls by 12 rows, End to the last year and Home to the first.
void MonthDisplayTest::keysInTheTable() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    QLineEdit* date0 = h.field("PDate(0)");
    date0->setFocus(Qt::TabFocusReason);
    QTest::keyClick(date0, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), h.field("PDate(1)"));
    QVERIFY(h.field("MEP(1)")->palette().color(QPalette::Base) == vh::ui::kHighlightCyan);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(h.cell("MPN", 0), QString("13"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(h.cell("MPN", 11), QString("360"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(h.cell("MPN", 0), QString("1"));
    // Down on the last row scrolls by one payment.
    h.field("MSP(11)")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(h.cell("MPN", 0), QString("2"));
    QCOMPARE(QApplication::focusWidget(), h.field("MSP(11)"));
    // Tab runs along the four editable cells of a row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("BankPaidEscrow(11)"));
    // Tab order within a row is PDate, MEP, MSP, BankPaidEscrow.
    h.field("PDate(3)")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("MEP(3)"));
    // F12 opens year 3, which starts at payment 25, and focuses the date of payment 29 in row 4,
    // as the banner click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QCOMPARE(h.cell("MPN", 4), QString("29"));
    QCOMPARE(QApplication::focusWidget(), h.field("PDate(4)"));
    // The mode list works from the keyboard too.
    auto* mode = h.find<QComboBox>("comboTotal");
    mode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mode, Qt::Key_Down);
    QVERIFY(h.table()->calendarMode());
    QCOMPARE(h.table()->bannerText(), QString("Calendar Year 2006 (Year 2 )"));
    auto* years = h.find<QComboBox>("comboYear");
    years->setFocus(Qt::TabFocusReason);
    // 2007 starts at payment 36, which is in financial year 3.
    QTest::keyClick(years, Qt::Key_Down);
    QCOMPARE(h.table()->bannerText(), QString("Calendar Year 2007 (Year 3 )"));
}

// Year 8 is opened, then calendar mode is chosen. Clicking the banner label switches back to
// Financial Year, opens year 3 and focuses PDate(4), which is payment 29.
void MonthDisplayTest::bannerClickReturnsToTodaysYear() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(7), Qt::LeftButton);
    chooseMode(h, "Calendar Year");
    QTest::mouseClick(h.find<QLabel>("Label12"), Qt::LeftButton);
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 3"));
    QCOMPARE(h.find<QComboBox>("comboTotal")->currentText(), QString("Financial Year"));
    QCOMPARE(QApplication::focusWidget(), h.field("PDate(4)"));
}

VH_QT_TEST(MonthDisplayTest)
#include "month_display_test.moc"
