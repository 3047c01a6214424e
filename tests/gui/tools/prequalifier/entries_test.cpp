// The prequalifier's fields under the keyboard: refused keystrokes, the ratio boxes, Enter.

#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/prequalifier/prequalifier_fixture.h"

using vh::test::Prequalifier;

class EntriesTest : public QObject {
    Q_OBJECT
private slots:
    void keystrokesAreRefused_data();
    void keystrokesAreRefused();
    void typedFrontRatioOfAHundredEmptiesTheBox();
    void ratioChosenFromTheListComputes();
    void typedBackRatioComputesOnlyFromTheFrontRatioUp();
    void leavingTheRatioBoxes_data();
    void leavingTheRatioBoxes();
    void enterMovesToTheNextField();
    void focusSelectsTheWholeText();
};

// Each row types into one field after an income exists, and left is what must remain. A key is
// refused when it would push the value out of range: in 31 years the 1 is dropped, and in a rate
// of 101 the last 1 is dropped.
void EntriesTest::keystrokesAreRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("years over 30") << "Years" << "31" << "3";
    QTest::newRow("years 30") << "Years" << "30" << "30";
    QTest::newRow("years letter") << "Years" << "1x5" << "15";
    QTest::newRow("rate over 100") << "Rate" << "101" << "10";
    QTest::newRow("rate 100") << "Rate" << "100" << "100";
    QTest::newRow("rate second point") << "Rate" << "6.2.5" << "6.25";
    QTest::newRow("income letter") << "GrossSalary" << "5a0" << "50";
    QTest::newRow("debt minus after digits") << "CreditCardPayment" << "1-2" << "12";
    QTest::newRow("down payment after $") << "DownPayment" << "$-1" << "$1";
    QTest::newRow("back ratio letter") << "cmb2" << "3x8" << "38";
    QTest::newRow("front ratio letter") << "cmb1" << "2q9" << "29";
    QTest::newRow("front ratio not completed from the list") << "cmb1" << "3" << "3";
}

void EntriesTest::keystrokesAreRefused() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    Prequalifier p;
    p.type("GrossSalary", "5000");
    p.tabTo(field);
    p.keys(typed);
    QCOMPARE(p.text(field), left);
}

// A front ratio of 10 computes 500.00 from 5,000. The third digit makes 100, which empties the box
// instead of computing.
void EntriesTest::typedFrontRatioOfAHundredEmptiesTheBox() {
    Prequalifier p;
    p.type("GrossSalary", "5000");
    p.tabTo("cmb1");
    p.keys("10");
    QCOMPARE(p.text("MonthlyMortgage"), QString("$500.00"));
    p.keys("0");
    QCOMPARE(p.text("cmb1"), QString());
    QCOMPARE(p.text("MonthlyMortgage"), QString("$500.00"));  // no ratio, nothing to recompute
    // Leaving the empty box returns to 28, which computes.
    p.tab();
    QCOMPARE(p.text("cmb1"), QString("28"));
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,400.00"));
}

// Both lists hold four ratios, and Down picks the next item and computes. A back ratio of 38
// allows 1,900, but 28% of 5,000 = 1,400 still binds, and a front ratio of 29 then gives 1,450.
void EntriesTest::ratioChosenFromTheListComputes() {
    Prequalifier p;
    p.type("GrossSalary", "5000");
    p.tabTo("cmb2");
    QCOMPARE(p.box("cmb2")->count(), 4);
    QCOMPARE(p.box("cmb2")->itemText(3), QString("41"));
    QCOMPARE(p.box("cmb1")->itemText(1), QString("29"));
    QTest::keyClick(p.focused(), Qt::Key_Down);  // 36 -> 38
    QCOMPARE(p.text("cmb2"), QString("38"));
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,400.00"));
    p.tabTo("cmb1");
    QTest::keyClick(p.focused(), Qt::Key_Down);  // 28 -> 29
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,450.00"));
    QCOMPARE(p.box("cmb1")->count(), 4);  // nothing added to the list
}

void EntriesTest::typedBackRatioComputesOnlyFromTheFrontRatioUp() {
    Prequalifier p;
    p.type("GrossSalary", "5000");
    p.type("AutomobilePayment", "500");  // back room 1,300 at 36: the front ratio shows 26
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,300.00"));
    QCOMPARE(p.text("cmb1"), QString("26"));
    p.tabTo("cmb2");
    // Computed at 4% the debts would exceed the back ratio and clear the window.
    p.keys("4");
    QCOMPARE(p.text("GrossSalary"), QString("$5,000.00"));
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,300.00"));
    // 41% of 5,000 is 2,050, and minus the 500 debt that leaves 1,550, above the 1,300 set by the
    // 26% front ratio.
    p.keys("1");
    QCOMPARE(p.text("cmb2"), QString("41"));
    QCOMPARE(p.text("MonthlyMortgage"), QString("$1,300.00"));  // now the front ratio binds
    p.keys("0");  // 410: emptied
    QCOMPARE(p.text("cmb2"), QString());
    p.tab();
    QCOMPARE(p.text("cmb2"), QString("36"));
}

// Each row leaves a box after typing or deleting. An empty box returns to its default, a front
// above the back is cut to the back, a back below the front lowers the front, and the mortgage is
// the resulting front ratio of 5,000.
void EntriesTest::leavingTheRatioBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("mortgage");
    QTest::newRow("front above back takes back") << "cmb1" << "40" << "36" << "36" << "$1,800.00";
    QTest::newRow("front emptied becomes 28") << "cmb1" << "" << "28" << "36" << "$1,400.00";
    QTest::newRow("back emptied becomes 36") << "cmb2" << "" << "28" << "36" << "$1,400.00";
    QTest::newRow("back below front lowers front") << "cmb2" << "25" << "25" << "25" << "$1,250.00";
}

void EntriesTest::leavingTheRatioBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QString, mortgage);
    Prequalifier p;
    p.type("GrossSalary", "5000");
    p.tabTo(box);
    if (typed.isEmpty())
        QTest::keyClick(p.focused(), Qt::Key_Delete);
    else
        p.keys(typed);
    p.tab();
    QCOMPARE(p.text("cmb1"), front);
    QCOMPARE(p.text("cmb2"), back);
    QCOMPARE(p.text("MonthlyMortgage"), mortgage);
}

// Return and keypad Enter both move on. On a combo box the move adds nothing to its list, so the
// count stays at 4.
void EntriesTest::enterMovesToTheNextField() {
    Prequalifier p;
    QTest::keyClicks(p.focused(), "5000");
    QTest::keyClick(p.focused(), Qt::Key_Return);
    QCOMPARE(p.focusedName(), QString("OtherSalary"));
    QCOMPARE(p.text("GrossSalary"), QString("$5,000.00"));
    p.tabTo("cmb2");
    QTest::keyClick(p.focused(), Qt::Key_Return);
    QCOMPARE(p.focusedName(), QString("cmb1"));
    QCOMPARE(p.box("cmb2")->count(), 4);
    QTest::keyClick(p.focused(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(p.focusedName(), QString("Years"));
    // From the last field on to the buttons, and round to the first field.
    p.tabTo("DownPayment");
    QTest::keyClick(p.focused(), Qt::Key_Return);
    QCOMPARE(p.focusedName(), QString("Command1"));
    // Two tabs from Command1 wrap round to GrossSalary.
    p.tab();
    p.tab();
    QCOMPARE(p.focusedName(), QString("GrossSalary"));
}

// Typing into a field reached by Tab replaces its whole text, which shows the text was selected
// when the field took focus.
void EntriesTest::focusSelectsTheWholeText() {
    Prequalifier p;
    p.typeMainExample();
    p.tabTo("Rate");
    p.keys("7");
    QCOMPARE(p.text("Rate"), QString("7"));
    p.tabTo("cmb1");
    p.keys("27");
    QCOMPARE(p.text("cmb1"), QString("27"));
    // A click into a field selects its text as well.
    QTest::mouseClick(p.field("Years"), Qt::LeftButton);
    // QTRY_COMPARE retries until the selection appears or the timeout passes, so a selection
    // applied later in the event loop still counts.
    QTRY_COMPARE(p.field("Years")->selectedText(), QString("30"));
}

VH_QT_TEST(EntriesTest)
#include "entries_test.moc"
