/*
 * Qt Test cases for the toolbar and menu commands. Every command must have an icon of the right
 * size, and printing, the charts and Ctrl+A must behave while a typed edit in the year table is
 * still pending. typeInto focuses a field as Tab would and selects its contents so the typed text
 * replaces them.
 */
#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "gui/main/toolbar_icons.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

namespace {

void typeInto(UiHarness& h, const QString& name, const QString& text) {
    QLineEdit* f = h.field(name);
    f->setFocus(Qt::TabFocusReason);
    f->selectAll();
    QTest::keyClicks(f, text);
}

}  // namespace

class MenusToolbarTest : public QObject {
    Q_OBJECT
private slots:
    void everyCommandHasAnImageAtTheToolbarSize();
    void printAppliesATypedEditFirst();
    void ctrlAInAFieldIsSaveAs();
    void chartCommandsApplyATypedEditFirst_data();
    void chartCommandsApplyATypedEditFirst();
};

// Each toolbar button must carry an icon, a 16 by 16 glyph under its object name, a 22 by 23 pixel
// size and its action's tooltip. The menu items listed afterwards must have icons too.
void MenusToolbarTest::everyCommandHasAnImageAtTheToolbarSize() {
    UiHarness h;
    auto* toolbar = h.find<QToolBar>("Toolbar1");
    for (QAction* a : toolbar->actions()) {
        if (a->isSeparator()) continue;
        QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
        QVERIFY2(!vh::ui::glyphIcon(a->objectName()).pixmap(16, 16).isNull(), qPrintable(a->objectName()));
        QCOMPARE(toolbar->widgetForAction(a)->size(), QSize(22, 23));  // 330 x 345 twips
        QVERIFY(toolbar->widgetForAction(a)->toolTip() == a->toolTip());
    }
    for (const char* item : {"MNew", "MOpen", "MSave", "MSaveAS", "MPrintSetup", "MPrint", "MExit", "MNewLoan",
                             "MLoanCal", "CML", "MBestLoan", "MBuyRent", "Loanchart", "SumChart1", "MInstruction",
                             "MDisclaimer", "MAbout"})
        QVERIFY2(!h.window->action(item)->icon().isNull(), item);
}

// 500 typed into MEP(4) waits as a pending update; it survives a cancelled New and is applied by
// Ctrl+P.
void MenusToolbarTest::printAppliesATypedEditFirst() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    typeInto(h, "MEP(4)", "500");
    QVERIFY(h.table()->updatePending());
    h.window->action("MNew")->trigger();  // unsaved: Cancel keeps it
    QVERIFY(h.table()->updatePending());
    // Ctrl+P prints the schedule with the typed edit applied, as the charts show it.
    QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!h.table()->updatePending());
}

// Ctrl+A, which is select-all in a plain line edit, opens the Save As dialog here, from the
// description field and from a year table date field alike.
void MenusToolbarTest::ctrlAInAFieldIsSaveAs() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.field("txtLoanDescription")->setFocus();
    QTest::keyClick(h.field("txtLoanDescription"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.platform.files.kindsAsked, QStringList{"save"});
    QTest::keyClick(h.field("PDate(0)"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.platform.files.kindsAsked.size(), 2);
}

void MenusToolbarTest::chartCommandsApplyATypedEditFirst_data() {
    QTest::addColumn<QString>("command");
    for (const char* c : {"Loanchart", "SumChart1", "Chart", "SumChart", "MThisYear", "ThisYear"})
        QTest::newRow(c) << QString(c);
}

// Each chart or This-Year command first applies the pending edit, so the MRP cell in row 11 no
// longer holds its value from before the edit.
void MenusToolbarTest::chartCommandsApplyATypedEditFirst() {
    QFETCH(QString, command);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    const QString before = h.cell("MRP", 11);
    typeInto(h, "MEP(4)", "500");
    QVERIFY(h.table()->updatePending());
    h.window->action(command)->trigger();
    QVERIFY(!h.table()->updatePending());
    QVERIFY(h.cell("MRP", 11) != before);
}

VH_QT_TEST(MenusToolbarTest)
#include "menus_toolbar_test.moc"
