// The Calculators window as a screen reader finds it: in every mode each control shown has a
// name, none twice, the fields named by the captions the mode shows, and Calculate pressed by
// its name computes.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QtTest>

#include "gui/base/accessible_names.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/calculators_harness.h"
#include "tests/gui/support/qt_test_registry.h"

using vh::test::accessibilityFaults;
using vh::test::accessibleControl;
using vh::test::CalculatorsHarness;

class CalculatorsNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyModeNamesItsControls_data();
    void everyModeNamesItsControls();
    void theTermIsNamedByItsFramesCaption();
    void calculatePressedByItsNameComputes();
    void theWindowSaysWhatItIsFor();
};

void CalculatorsNamesTest::everyModeNamesItsControls_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("fields");  // object name, then the caption it is named by
    QTest::newRow("traditional") << "optTM" << QStringList{"P", "Label1", "R", "Label2", "M", "Label4"};
    QTest::newRow("biweekly") << "optBiweekly" << QStringList{"P", "Label1", "M", "Label4"};
    QTest::newRow("reverse mortgage") << "optRM" << QStringList{"P", "Label1", "M", "Label4"};
    QTest::newRow("interest per day") << "optInterest"
                                      << QStringList{"P",        "Label1", "txtDate1",          "Label6",
                                                     "txtDate2", "Label7", "lblInterestPerDay", "Label3",
                                                     "lblInterestTotal", "Label8"};
}

void CalculatorsNamesTest::everyModeNamesItsControls() {
    QFETCH(QString, option);
    QFETCH(QStringList, fields);
    CalculatorsHarness h;
    h.choose(option);
    QCOMPARE(accessibilityFaults(&h.window).join("; "), QString());
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        const QString caption = vh::ui::captionWords(h.find<QLabel>(fields[i + 1])->text());
        const auto control = accessibleControl(&h.window, caption);
        QVERIFY2(control, qPrintable(fields[i] + " is not named " + caption));
        QCOMPARE(control->object->objectName(), fields[i]);
    }
}

void CalculatorsNamesTest::theTermIsNamedByItsFramesCaption() {
    CalculatorsHarness h;
    QCOMPARE(accessibleControl(&h.window, "Years In Loan")->object->objectName(), QString("Y"));
    h.choose("OptionMonth");
    QCOMPARE(accessibleControl(&h.window, "Months in Loan")->object->objectName(), QString("Y"));
    // A term computed: the frame says "Time In Loan", and so does the term's name.
    h.calculate("100000", "7", "", "665.30");
    QCOMPARE(h.find<QGroupBox>("Frame1")->title(), QString("Time In Loan"));
    const auto term = accessibleControl(&h.window, "Time In Loan");
    QVERIFY(term);
    QCOMPARE(term->text, h.text("Y"));
    QCOMPARE(accessibilityFaults(&h.window).join("; "), QString());
}

void CalculatorsNamesTest::calculatePressedByItsNameComputes() {
    CalculatorsHarness h;
    h.type("P", "200000");
    h.type("R", "6");
    h.type("Y", "30");
    const auto calculate = accessibleControl(&h.window, "Calculate");
    QVERIFY(calculate);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(calculate->object);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The bus presses a button as a click shown on the screen: the click comes a moment later.
    QTRY_COMPARE(accessibleControl(&h.window, "Monthly Payment ($)")->text, QString("$1,199.10"));
    h.click("Number(7)");
    QCOMPARE(accessibleControl(&h.window, "Calculator Display")->text, QString("7."));
}

void CalculatorsNamesTest::theWindowSaysWhatItIsFor() {
    CalculatorsHarness h;
    QVERIFY(QAccessible::queryAccessibleInterface(&h.window)->text(QAccessible::Description).contains("Calculate"));
}

VH_QT_TEST(CalculatorsNamesTest)
#include "accessible_names_test.moc"
