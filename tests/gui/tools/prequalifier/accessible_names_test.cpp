// The Loan Prequalifier as a screen reader finds it: every field and result named by its
// caption, none twice, with or without the help shown, the results read by their names.

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/prequalifier/prequalifier_fixture.h"

using vh::test::accessibilityFaults;
using vh::test::accessibleControl;
using vh::test::Prequalifier;

// Every test builds its own Prequalifier, looks controls up by accessible name with
// accessibleControl, and expects accessibilityFaults to report nothing.
class PrequalifierNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamedByItsCaption_data();
    void everyControlIsNamedByItsCaption();
    void theResultsAreReadByTheirNames();
    void theCalculatorPictureIsAButtonNamedCalculators();
    void ctrlLAsksForTheCalculators();
};

void PrequalifierNamesTest::everyControlIsNamedByItsCaption_data() {
    QTest::addColumn<bool>("help");
    QTest::newRow("help hidden") << false;
    QTest::newRow("help shown") << true;
}

// Runs with the help both hidden and shown, since clicking Command1 changes what is on the window.
// In both cases the fault list must be empty and each caption must lead to the expected object
// name.
void PrequalifierNamesTest::everyControlIsNamedByItsCaption() {
    QFETCH(bool, help);
    Prequalifier p;
    if (help) p.click("Command1");
    // Joining the faults into one string makes a failure print all of them at once.
    QCOMPARE(accessibilityFaults(&p.window).join("; "), QString());
    const QList<std::pair<QString, QString>> named = {
        {"Gross Salary or Wages", "GrossSalary"}, {"Total Monthly Income", "TotalIncome"},
        {"Back Ratio(%)", "cmb2"},                {"Front Ratio(%)", "cmb1"},
        {"Years of Loan", "Years"},               {"Maximum Home Loan", "MaxHomeLoan"},
        {"Total Down Payment", "DownPayment"},    {"You Can Afford A Dream House That Costs About", "AffordHouseCost"},
    };
    for (const auto& [name, object] : named) {
        const auto c = accessibleControl(&p.window, name);
        QVERIFY2(c, qPrintable("nothing is named " + name));
        QCOMPARE(c->object->objectName(), object);
    }
}

// After the worked example the results are read as accessible text in their money form. The front
// ratio only needs to have some text.
void PrequalifierNamesTest::theResultsAreReadByTheirNames() {
    Prequalifier p;
    p.typeMainExample();
    QCOMPARE(accessibleControl(&p.window, "Maximum Home Loan")->text, QString("$186,806.00"));
    QCOMPARE(accessibleControl(&p.window, "Total Monthly Other Debts")->text, QString("$400.00"));
    QCOMPARE(accessibleControl(&p.window, "Front Ratio(%)")->text.isEmpty(), false);
    QCOMPARE(accessibilityFaults(&p.window).join("; "), QString());
}

void PrequalifierNamesTest::theCalculatorPictureIsAButtonNamedCalculators() {
    Prequalifier p;
    const auto picture = accessibleControl(&p.window, "Calculators");
    QVERIFY(picture);
    QCOMPARE(picture->role, QAccessible::Button);
    QCOMPARE(picture->object->objectName(), QString("Image1"));
}

// The spy counts emissions of calculatorRequested, and Ctrl+L from a field holding text must emit
// it exactly once.
void PrequalifierNamesTest::ctrlLAsksForTheCalculators() {
    Prequalifier p;
    QSignalSpy asked(&p.window, &vh::ui::MaxLoan::calculatorRequested);
    p.type("GrossSalary", "5000");
    QTest::keyClick(p.focused(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
}

VH_QT_TEST(PrequalifierNamesTest)
#include "accessible_names_test.moc"
