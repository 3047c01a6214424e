// The help windows as a screen reader finds them: each says what it is for, its controls are
// named, and the read-me is told apart from the main window of the same title.

#include <QAccessible>
#include <QtTest>

#include "gui/help/instruction_window.h"
#include "gui/help/readme_window.h"
#include "tests/gui/help/help_windows.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using namespace vh::test;

class HelpNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyHelpWindowIsNamedAndDescribed();
};

void HelpNamesTest::everyHelpWindowIsNamedAndDescribed() {
    UiHarness h;
    h.window->action("MInstruction")->trigger();
    h.window->action("Readme")->trigger();
    h.window->action("MAbout")->trigger();
    QList<QWidget*> windows;
    windows << openWindows<vh::ui::Instruction>().value(0) << openWindows<vh::ui::frmReadme>().value(0)
            << openAboutWindows(*h.window).value(0);
    for (QWidget* w : windows) {
        QVERIFY(w);
        QCOMPARE(accessibilityFaults(w).join("; "), QString());
        QVERIFY2(!accessibleDescription(w).isEmpty(), qPrintable(w->objectName() + " does not say what it is for"));
    }
    QWidget* readme = windows[1];
    const QString name = QAccessible::queryAccessibleInterface(readme)->text(QAccessible::Name);
    QVERIFY(name.startsWith(readme->windowTitle()));
    QVERIFY(name != QAccessible::queryAccessibleInterface(h.window.get())->text(QAccessible::Name));
    QVERIFY(accessibleControl(readme, "Read-me")->text.contains("FREQUENTLY ASKED QUESTIONS"));
}

VH_QT_TEST(HelpNamesTest)
#include "accessible_names_test.moc"
