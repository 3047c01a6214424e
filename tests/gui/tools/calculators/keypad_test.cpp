/*
 * Drives the Calculators keypad by clicks and by keys, compares the Readout after each step, and
 * checks that no message box appears except on division by zero. An entry being typed reads with a
 * trailing point, as 7., while a computed result reads without one, as 5. Operators apply left to
 * right as they come, so 2 + 3 X 4 shows 5 at X and 20 at =. Keys reach the keypad only once it
 * holds focus, which a click on a button or on the display gives it; Return in a field moves on to
 * the next field instead.
 */
#include <QtTest>

#include "tests/gui/support/calculators_harness.h"
#include "tests/gui/support/qt_test_registry.h"

using vh::test::CalculatorsHarness;

namespace {

// The buttons by caption, as the user reads them.
QString buttonName(const QString& caption) {
    // A single digit caption maps to Number(d). Any other caption goes through the table, and an
    // unknown caption gets an empty QString from QHash::value.
    if (caption.size() == 1 && caption[0].isDigit()) return "Number(" + caption + ")";
    static const QHash<QString, QString> names = {{".", "Decimal"},      {"/", "Operator(0)"}, {"+", "Operator(1)"},
                                                  {"X", "Operator(2)"},  {"-", "Operator(3)"}, {"=", "Operator(4)"},
                                                  {"%", "Percent"},      {"Del", "CancelEntry"}, {"Clear", "Cancel"}};
    return names.value(caption);
}

}  // namespace

class KeypadTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsClicked_data();
    void buttonsClicked();
    void divisionByZeroIsAnnounced();
    void keyboardPressesTheButtons_data();
    void keyboardPressesTheButtons();
    void keysInAFieldStayInTheField();
    void aClickOnTheDisplayGivesTheKeypadTheKeys();
};

void KeypadTest::buttonsClicked_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("readouts");  // after each button
    QTest::newRow("7.25") << QStringList{"Clear", "7", ".", "2", "5"} << QStringList{"0.", "7.", "7.", "7.2", "7.25"};
    // After =, a further operator continues from the result: 2 + 3 = 5, then + 4 = 9.
    QTest::newRow("equals continues") << QStringList{"2", "+", "3", "=", "+", "4", "="}
                                      << QStringList{"2.", "2.", "3.", "5", "5", "4.", "9"};
    // A digit after = starts a new entry, reading 5. with the point, and 5 + 1 then gives 6.
    QTest::newRow("a digit after equals starts afresh") << QStringList{"2", "+", "3", "=", "5", "+", "1", "="}
                                                         << QStringList{"2.", "2.", "3.", "5", "5.", "5", "1.", "6"};
    // Del zeroes only the current entry, so the sum is 1 + 4 = 5 rather than using the 2.
    QTest::newRow("Del replaces the entry") << QStringList{"1", "+", "2", "Del", "4", "="}
                                            << QStringList{"1.", "1.", "2.", "0.", "4.", "5"};
    // A minus before any digit signs the first number, reading -0. and then -5.; = with no
    // operator pending keeps -5.
    QTest::newRow("negative first number") << QStringList{"-", "5", "="} << QStringList{"-0.", "-5.", "-5."};
    QTest::newRow("percent") << QStringList{"2", "0", "0", "X", "1", "0", "%", "="}
                             << QStringList{"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "20"};
    QTest::newRow("left to right") << QStringList{"2", "+", "3", "X", "4", "="}
                                   << QStringList{"2.", "2.", "3.", "5", "4.", "20"};
}

void KeypadTest::buttonsClicked() {
    QFETCH(QStringList, captions);
    QFETCH(QStringList, readouts);
    CalculatorsHarness c;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        c.click(buttonName(captions[i]));
        QCOMPARE(c.text("Readout"), readouts[i]);
    }
    QVERIFY(c.platform.messages.shown.empty());
}

void KeypadTest::divisionByZeroIsAnnounced() {
    CalculatorsHarness c;
    for (const char* caption : {"9", "/", "0", "="}) c.click(buttonName(caption));
    // On division by zero the readout keeps the entry 9. and one warning titled Calculator
    // appears. The running value 9 survives, so + 1 = gives 10.
    QCOMPARE(c.text("Readout"), QString("9."));
    QCOMPARE(c.platform.messages.shown.size(), std::size_t(1));
    QCOMPARE(c.platform.messages.shown[0].kind, QString("warning"));  // the exclamation icon
    QCOMPARE(c.platform.messages.shown[0].title, QString("Calculator"));
    QCOMPARE(c.platform.messages.shown[0].text, QString("Can't divide by zero"));
    // The running result stays for the next operation.
    for (const char* caption : {"+", "1", "="}) c.click(buttonName(caption));
    QCOMPARE(c.text("Readout"), QString("10"));
}

void KeypadTest::keyboardPressesTheButtons_data() {
    QTest::addColumn<QString>("typed");
    // A lastKey of 0 means no closing key is pressed.
    QTest::addColumn<int>("lastKey");  // 0: none
    QTest::addColumn<QString>("readout");
    QTest::newRow("Enter is equals") << "12*3" << int(Qt::Key_Return) << "36";
    QTest::newRow("keypad Enter") << "7/2" << int(Qt::Key_Enter) << "3.5";
    QTest::newRow("equals sign and x") << "6x7=" << 0 << "42";
    QTest::newRow("minus and percent") << "50-10%" << int(Qt::Key_Return) << "5";
    // The comma is read as a decimal point, so 1,5 + 1 gives 2.5.
    QTest::newRow("comma as the point") << "1,5+1" << int(Qt::Key_Return) << "2.5";
    // Backspace acts as Del, clearing only the entry 2, and Escape acts as Clear; both rows end at
    // 0.
    QTest::newRow("Backspace is Del") << "1+2" << int(Qt::Key_Backspace) << "0.";
    QTest::newRow("Escape is Clear") << "1+2" << int(Qt::Key_Escape) << "0.";
    QTest::newRow("letters do nothing") << "4ab" << 0 << "4.";
}

void KeypadTest::keyboardPressesTheButtons() {
    QFETCH(QString, typed);
    QFETCH(int, lastKey);
    QFETCH(QString, readout);
    CalculatorsHarness c;
    // A click on a button gives the keypad the keyboard.
    c.click("Cancel");
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && c.find<QWidget>("Calculator1")->isAncestorOf(focus));
    QTest::keyClicks(focus, typed);
    if (lastKey) QTest::keyClick(focus, Qt::Key(lastKey));
    QCOMPARE(c.text("Readout"), readout);
    // The keys go to the keypad alone.
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(c.text("P"), QString());
}

void KeypadTest::keysInAFieldStayInTheField() {
    CalculatorsHarness c;
    c.type("P", "12");
    // Return in a field moves focus to R and leaves the readout at 0.
    QTest::keyClick(c.field("P"), Qt::Key_Return);
    QCOMPARE(c.text("Readout"), QString("0."));
    QCOMPARE(c.focusName(), QString("R"));
}

void KeypadTest::aClickOnTheDisplayGivesTheKeypadTheKeys() {
    CalculatorsHarness c;
    c.type("P", "5");
    QTest::mouseClick(c.find<QLabel>("Readout"), Qt::LeftButton);
    QCOMPARE(c.focusName(), QString("Calculator1"));
    QTest::keyClicks(QApplication::focusWidget(), "8-3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(c.text("Readout"), QString("5"));
    // P still holds the 5 typed earlier, now shown as $5.00, so the keys after the click went to
    // the keypad and not to the field.
    QCOMPARE(c.text("P"), QString("$5.00"));
}

VH_QT_TEST(KeypadTest)
#include "keypad_test.moc"
