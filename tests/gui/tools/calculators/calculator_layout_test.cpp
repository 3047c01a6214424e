/*
 * Puts the Calculators window through eight scenarios and checks, after each one, that the loan
 * frame Frame2 and the keypad frame Calculator1 both pass layoutFaults, do not overlap, and lie
 * inside the window. Each scenario is a lambda carried as a data column and runs against its own
 * CalculatorsHarness. When VARDENHOLT_SCREENSHOTS is set, the resulting window is saved under the
 * row's tag.
 */
#include <QtTest>
#include <functional>

#include "tests/gui/support/calculators_harness.h"
#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/qt_test_registry.h"

using vh::test::CalculatorsHarness;
using vh::test::layoutFaults;

namespace {

using Scenario = std::function<void(CalculatorsHarness&)>;

}  // namespace

// Registering the std::function type lets addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(Scenario)

class CalculatorLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void nothingOverlapsOrIsCutOff_data();
    void nothingOverlapsOrIsCutOff();
};

void CalculatorLayoutTest::nothingOverlapsOrIsCutOff_data() {
    QTest::addColumn<Scenario>("scenario");
    QTest::newRow("start") << Scenario([](CalculatorsHarness&) {});
    QTest::newRow("traditional") << Scenario([](CalculatorsHarness& c) { c.calculate("100000", "7", "30", ""); });
    QTest::newRow("term") << Scenario([](CalculatorsHarness& c) { c.calculate("100000", "7", "", "665.30"); });
    // At 12% a year, the interest on 100,000 is 1,000 a month, so a payment of 1,000 never reduces
    // the principal and no term can be found.
    QTest::newRow("unpayable") << Scenario([](CalculatorsHarness& c) { c.calculate("100000", "12", "", "1000"); });
    QTest::newRow("biweekly") << Scenario([](CalculatorsHarness& c) {
        c.choose("optBiweekly");
        c.choose("OptionMonth");
        c.calculate("250000", "6.5", "", "800");
    });
    QTest::newRow("reverse") << Scenario([](CalculatorsHarness& c) {
        c.choose("optRM");
        // The reverse mortgage is computed from rate, years and payment, with no principal typed.
        c.calculate("", "6", "10", "500");
    });
    QTest::newRow("interest") << Scenario([](CalculatorsHarness& c) {
        c.choose("optInterest");
        c.type("P", "250000");
        c.type("R", "6.25");
        c.type("txtDate1", "01/01/2004");
        c.type("txtDate2", "03/15/2004");
    });
    QTest::newRow("keypad") << Scenario([](CalculatorsHarness& c) {
        for (const char* b : {"Number(1)", "Number(2)", "Number(3)", "Number(4)", "Operator(2)", "Number(5)",
                              "Decimal", "Number(6)", "Operator(4)"})
            c.click(b);
    });
}

void CalculatorLayoutTest::nothingOverlapsOrIsCutOff() {
    QFETCH(Scenario, scenario);
    CalculatorsHarness c;
    scenario(c);
    QWidget* loan = c.find<QWidget>("Frame2");
    QWidget* keypad = c.find<QWidget>("Calculator1");
    QStringList faults = layoutFaults(loan) + layoutFaults(keypad);
    // Faults from both frames and from the geometry checks are gathered first, so one failure
    // message lists them all.
    if (loan->geometry().intersects(keypad->geometry())) faults << "the frames overlap";
    for (QWidget* frame : {loan, keypad})
        if (!c.window.rect().contains(frame->geometry())) faults << frame->objectName() + " sticks out of the window";
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    // Pictures are saved only when the variable names a folder.
    if (!dir.isEmpty()) c.window.grab().save(dir + "/calculators_" + QTest::currentDataTag() + ".png");
}

VH_QT_TEST(CalculatorLayoutTest)
#include "calculator_layout_test.moc"
