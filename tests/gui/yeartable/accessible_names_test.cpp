// The year table as a screen reader finds it: each cell says its column and its payment, so that
// no two cells share a name in any year or mode; the totals row says it is the year's; the
// extra-payment dialog names its amount, its options' dates and its notes.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "gui/yeartable/extra_payment_dialog.h"
#include "gui/yeartable/month_display.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using namespace vh::test;
using vh::ui::MonthDisplay;

class YearTableNamesTest : public QObject {
    Q_OBJECT
private slots:
    void aCellSaysItsColumnAndPayment();
    void noTwoControlsShareANameInAnyYearOrMode_data();
    void noTwoControlsShareANameInAnyYearOrMode();
    void theTotalsSayTheyAreTheYears();
    void theExtraPaymentDialogNamesItsFields();
};

void YearTableNamesTest::aCellSaysItsColumnAndPayment() {
    UiHarness h;
    h.newLoan("150000", "6", "30", "01/15/2010");
    h.yearButton(22)->click();
    MonthDisplay* t = h.table();
    QCOMPARE(accessibleName(t->cell(MonthDisplay::MEP, 0)), QString("Extra Payment, payment 265"));
    QCOMPARE(accessibleName(t->cell(MonthDisplay::MRP, 11)), QString("Remaining Principal, payment 276"));
    QCOMPARE(accessibleName(t->cell(MonthDisplay::PDate, 3)), QString("Payment Date, payment 268"));
    // The figure read by its name is the cell's.
    QCOMPARE(accessibleControl(t, "Remaining Principal, payment 276")->text, h.cell("MRP", 11));
}

void YearTableNamesTest::noTwoControlsShareANameInAnyYearOrMode_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("yearButton");
    QTest::addColumn<bool>("calendar");
    QTest::newRow("first year") << "Fixed Rate" << "30" << 0 << false;
    QTest::newRow("last year") << "Fixed Rate" << "30" << 29 << false;
    QTest::newRow("calendar year") << "Fixed Rate" << "30" << 3 << true;
    QTest::newRow("biweekly") << "Biweekly" << "30" << 2 << false;
    QTest::newRow("reverse mortgage") << "Reverse Mortgage" << "15" << 0 << false;
    // Rows without a payment after a short loan's last.
    QTest::newRow("half a year") << "Fixed Rate" << "0.5" << 0 << false;
}

void YearTableNamesTest::noTwoControlsShareANameInAnyYearOrMode() {
    QFETCH(QString, type);
    QFETCH(QString, term);
    QFETCH(int, yearButton);
    QFETCH(bool, calendar);
    UiHarness h;
    h.newLoan("150000", "6", term, "01/15/2010", type);
    h.yearButton(yearButton)->click();
    if (calendar) h.table()->selectMode("Calendar Year");
    QCOMPARE(accessibilityFaults(h.table()).join("; "), QString());
    // The window in the main window's area that holds the table says what it is for.
    QWidget* holder = h.table()->parentWidget();
    QVERIFY(!QAccessible::queryAccessibleInterface(holder)->text(QAccessible::Description).isEmpty());
}

void YearTableNamesTest::theTotalsSayTheyAreTheYears() {
    UiHarness h;
    h.newLoan("150000", "6", "30", "01/15/2010");
    MonthDisplay* t = h.table();
    const std::pair<const char*, const char*> totals[] = {{"Year's total: Interest Payment", "lblMIPTotal"},
                                                          {"Year's total: Extra Payment", "lblMEPTotal"},
                                                          {"At the year's end: Remaining Principal", "lblMRPRemain"},
                                                          {"Entire Loan: Interest Saved", "lblInterestSaved"},
                                                          {"This year: Total Payment", "lblYearTotalPay"}};
    for (const auto& [name, label] : totals) {
        const auto control = accessibleControl(t, name);
        QVERIFY2(control, name);
        QCOMPARE(control->object->objectName(), QString(label));
        QCOMPARE(control->text, h.text(label));
    }
    // A reverse mortgage's captions are its own, and so are the names.
    UiHarness reverse;
    reverse.newLoan("150000", "6", "15", "01/15/2010", "Reverse Mortgage");
    QVERIFY(accessibleControl(reverse.table(), "Year's total: Cash Advance"));
    QVERIFY(accessibleControl(reverse.table(), "Entire Loan: Interest Accrued"));
    QCOMPARE(accessibleName(reverse.table()->cell(MonthDisplay::MPP, 0)), QString("Cash Advance, payment 1"));
}

void YearTableNamesTest::theExtraPaymentDialogNamesItsFields() {
    UiHarness h;
    h.newLoan("150000", "6", "30", "01/15/2010");
    QTest::mouseClick(h.find<QPushButton>("cmdExtraPayOption"), Qt::LeftButton);
    auto* dialog = h.find<vh::ui::frmExtraPayment>("frmExtraPayment");
    QVERIFY(dialog);
    QCOMPARE(accessibilityFaults(dialog).join("; "), QString());
    QCOMPARE(accessibleControl(dialog, "Monthly Extra Principal Payment")->object->objectName(), QString("txtExtraPay"));
    for (const char* option : {"optFromTo", "optFromToEnd"}) {
        h.find<QRadioButton>(option)->setChecked(true);
        QCOMPARE(accessibilityFaults(dialog).join("; "), QString());
    }
    QCOMPARE(accessibleControl(dialog, "From To: last payment date")->object->objectName(), QString("txtFromToDate2"));
    QVERIFY(!QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Description).isEmpty());
}

VH_QT_TEST(YearTableNamesTest)
#include "accessible_names_test.moc"
