// The print window as a screen reader finds it: every option and list named, the lists by the
// report they belong to (the statement's by its caption, biweekly too), none twice.

#include <QAccessible>
#include <QtTest>

#include "gui/printing/print_window.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::accessibilityFaults;
using vh::test::accessibleControl;
using vh::test::UiHarness;

class PrintNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyListSaysItsReport_data();
    void everyListSaysItsReport();
};

// Each row pairs a loan type with the statement caption that should prefix the names of the
// statement's month and year lists; biweekly loans use a different caption.
void PrintNamesTest::everyListSaysItsReport_data() {
    QTest::addColumn<QString>("loanType");
    QTest::addColumn<QString>("statement");
    QTest::newRow("monthly") << "Fixed Rate" << "Monthly Statement";
    QTest::newRow("biweekly") << "Biweekly" << "Biweekly Statement";
}

void PrintNamesTest::everyListSaysItsReport() {
    QFETCH(QString, loanType);
    QFETCH(QString, statement);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004", loanType);
    QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* w = h.window->findChild<vh::ui::frmPrint*>("frmPrint");
    QVERIFY(w);
    // Every fault the walk reports is joined into one string, so any fault fails the comparison
    // and its text is shown.
    QCOMPARE(accessibilityFaults(w).join("; "), QString());
    // Each accessible name must reach the control with this objectName, which proves the name is
    // on the right list and not merely present somewhere.
    const QList<std::pair<QString, QString>> named = {
        {statement + ": Month", "comboMonth"},
        {statement + ": Year", "ComboMYear"},
        {"Print A Specific Financial Year: Year", "comboAYear"},
        {"Print A Specific Calendar Year: Year", "comboCYear"},
        {"Printing Format", "Combo1"},
    };
    for (const auto& [name, object] : named) {
        const auto c = accessibleControl(w, name);
        QVERIFY2(c, qPrintable("nothing is named " + name));
        QCOMPARE(c->object->objectName(), object);
    }
    // The calendar-year list opens on 2004, the year of this loan's first payment.
    QCOMPARE(accessibleControl(w, "Print A Specific Calendar Year: Year")->text, QString("2004"));
    // The window itself must carry a non-empty accessible description.
    QVERIFY(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).isEmpty());
}

VH_QT_TEST(PrintNamesTest)
#include "accessible_names_test.moc"
