// Show Help / Hide Help with the help boxes and notes, and Clear.

#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/prequalifier/prequalifier_fixture.h"

using vh::test::Prequalifier;

namespace {

// The nine help boxes and notes that Show Help reveals and Hide Help hides; each loop over them
// passes the name to QVERIFY2, so a failure names the widget that was wrong.
const QStringList kHelp = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "DownPayEx1", "DownPayEx"};

}  // namespace

// Each slot builds its own Prequalifier, so no typed text, help state or focus carries over from
// one test to the next.
class HelpClearTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyWithTheHelpHidden();
    void showHelpTogglesTheBoxesAndNotes();
    void clickingAHelpBoxPutsItAway();
    void clearEmptiesTheWindow();
    void clearForgetsTheTypedDownPayment();
};

void HelpClearTest::startsEmptyWithTheHelpHidden() {
    Prequalifier p;
    QCOMPARE(p.window.windowTitle(), QString("Loan Prequalifier"));
    QCOMPARE(p.window.objectName(), QString("MaxLoan"));
    for (const QString& name : kHelp) QVERIFY2(!p.shown(name), qPrintable(name));
    QCOMPARE(p.text("cmb1"), QString("28"));
    QCOMPARE(p.text("cmb2"), QString("36"));
    QCOMPARE(p.find<QPushButton>("Command1")->text(), QString("Show Help"));
    // The ampersand in the caption makes Alt+L the button's shortcut, which clearEmptiesTheWindow
    // presses.
    QCOMPARE(p.find<QPushButton>("Clear")->text(), QString("C&lear"));
    QCOMPARE(p.text("DownPayEx"), QString("Your down payment at least should be 5% of the purchase price."));
    QCOMPARE(p.text("Text6"), QString("Max % of income can be used for Mortgage Payment: Principal, Interest, "
                                      "Taxes, and Insurance."));
    // A fixed border without minimize and maximize buttons.
    const Qt::WindowFlags flags = p.window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(p.window.minimumSize(), p.window.maximumSize());
    // The hidden default button is out of sight.
    QWidget* command2 = p.find("Command2");
    // The geometry is in the window's coordinates, so no overlap with the window's rect means not
    // one pixel of the button is inside the window.
    QVERIFY(!p.window.rect().intersects(command2->geometry()));
}

void HelpClearTest::showHelpTogglesTheBoxesAndNotes() {
    Prequalifier p;
    p.click("Command1");
    for (const QString& name : kHelp) QVERIFY2(p.shown(name), qPrintable(name));
    QCOMPARE(p.find<QPushButton>("Command1")->text(), QString("Hide Help"));
    // A second click must undo both the visibility and the caption, so the button toggles rather
    // than only showing.
    p.click("Command1");
    for (const QString& name : kHelp) QVERIFY2(!p.shown(name), qPrintable(name));
    QCOMPARE(p.find<QPushButton>("Command1")->text(), QString("Show Help"));
}

// Hiding a single box by clicking it leaves the other boxes and the Hide Help caption as they
// were.
void HelpClearTest::clickingAHelpBoxPutsItAway() {
    Prequalifier p;
    p.click("Command1");
    p.click("Text3");
    p.click("DownPayEx");
    QVERIFY(!p.shown("Text3"));
    QVERIFY(!p.shown("DownPayEx"));
    QVERIFY(p.shown("Text4"));
    QCOMPARE(p.find<QPushButton>("Command1")->text(), QString("Hide Help"));
}

void HelpClearTest::clearEmptiesTheWindow() {
    Prequalifier p;
    p.typeMainExample();
    // Typed into whatever field Tab reaches after Rate; cmb2 then gets 41 and the help is shown,
    // so Clear has typed text, a changed combo and visible help to undo.
    p.enter("10000");
    p.tabTo("cmb2");
    p.enter("41");
    p.click("Command1");
    p.click("Clear");
    for (const char* name : {"GrossSalary", "OtherSalary", "AdditionalIncome", "AutomobilePayment",
                                "CreditCardPayment", "OtherLoanPayment", "Years", "Rate", "DownPayment",
                                "TotalIncome", "TotalOtherDebts", "MonthlyMortgage", "MonthlyPrincipalInterest",
                                "MaxHomeLoan", "MDP", "AffordHouseCost"})
        QVERIFY2(p.text(name).isEmpty(), qPrintable(name));
    QCOMPARE(p.text("cmb1"), QString("28"));
    QCOMPARE(p.text("cmb2"), QString("36"));
    for (const QString& name : kHelp) QVERIFY2(!p.shown(name), qPrintable(name));
    QCOMPARE(p.find<QPushButton>("Command1")->text(), QString("Show Help"));
    QCOMPARE(p.text("DownPayEx"), QString("Your down payment at least should be 5% of the purchase price."));
    // Twips are converted at 15 to a pixel: 5160 / 15 = 344 and 4650 / 15 = 310, so the note is
    // back at its own place and width after Clear.
    QCOMPARE(p.find("DownPayEx")->geometry().left(), 344);   // 5160 twips
    QCOMPARE(p.find("DownPayEx")->geometry().width(), 310);  // 4650 twips
    // After Clear the focus is back on the first income field, ready for new typing.
    QCOMPARE(p.focusedName(), QString("GrossSalary"));
    // Alt+L is Clear as well.
    p.keys("5000");
    // Sent to the focused field, so Alt+L works from inside a field; QTRY_COMPARE retries until
    // the field is empty.
    QTest::keyClick(p.focused(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(p.text("GrossSalary"), QString());
    // TotalIncome showed the typed 5000 before Alt+L, so an empty label means the total was
    // cleared as well as the field.
    QCOMPARE(p.text("TotalIncome"), QString());
}

void HelpClearTest::clearForgetsTheTypedDownPayment() {
    Prequalifier p;
    p.typeMainExample();
    p.enter("10000");
    p.click("Clear");
    // The down payment now comes from a click into the field and out again: nothing typed.
    p.type("GrossSalary", "5000");
    p.type("Years", "30");
    p.type("Rate", "7");
    QTest::mouseClick(p.field("DownPayment"), Qt::LeftButton);
    QTest::mouseClick(p.field("Rate"), Qt::LeftButton);
    // Waits until Rate has the focus with all of its text selected, so the 8 typed next replaces
    // the 7 rather than being appended to it.
    QTRY_COMPARE(p.field("Rate")->selectedText(), p.text("Rate"));
    // Leaving the untouched DownPayment field fills it from MDP; after Clear the 10000 typed
    // before it plays no part.
    QCOMPARE(p.text("DownPayment"), p.text("MDP"));
    p.keys("8");
    QCOMPARE(p.text("MaxHomeLoan"), QString("$152,637.00"));
    QCOMPARE(p.text("DownPayment"), p.text("MDP"));
    // The figures agree with a 5% down payment: 152,637.00 + 8,033.53 = 160,670.53, and 5% of that
    // is 8,033.53; DownPayment keeps following MDP after the rate changes.
    QCOMPARE(p.text("DownPayment"), QString("$8,033.53"));
}

VH_QT_TEST(HelpClearTest)

// Pictures of the prequalifier, empty, with the example and with its help, for scripts/screenshots.sh.
class PrequalifierPictures : public QObject {
    Q_OBJECT
private slots:
    void prequalifier();
};

// Three PNGs are saved into the directory named by VARDENHOLT_SCREENSHOTS, using the same typing
// steps as the tests: first empty, then with the example and 10000, then with the help shown.
void PrequalifierPictures::prequalifier() {
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    Prequalifier p;
    p.window.grab().save(dir + "/prequalifier_empty.png");
    p.typeMainExample();
    p.enter("10000");
    p.window.grab().save(dir + "/prequalifier.png");
    p.click("Command1");
    p.window.grab().save(dir + "/prequalifier_help.png");
}

VH_QT_PICTURES(PrequalifierPictures)
#include "help_clear_test.moc"
