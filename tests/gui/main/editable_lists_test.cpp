// Every editable list of the program takes what is typed as it is: a digit that begins an entry
// of the list ("2" of "28", "2" of "2004") stays that digit and is not completed to the entry.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "gui/main/mdi_form.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;
using vh::ui::MDIForm1;

namespace {

// The editable lists of the shown windows, by name.
QMap<QString, QComboBox*> shownEditableLists() {
    QMap<QString, QComboBox*> lists;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* list = qobject_cast<QComboBox*>(w); list && list->isEditable() && list->isVisible())
            lists.insert(list->objectName(), list);
    return lists;
}

// An entry of at least two characters whose first character is no entry of its own.
QString longerEntry(const QComboBox* list) {
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        if (item.size() >= 2 && list->findText(item.left(1)) < 0) return item;
    }
    return {};
}

void openPurchaseDialog(MDIForm1& main) {
    main.showBuyRent();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = w->findChild<QPushButton*>("cmdNewLoanCal"); b && w->isVisible()) b->click();
}

}  // namespace

class EditableListsTest : public QObject {
    Q_OBJECT
private slots:
    void aTypedDigitIsNotCompleted_data();
    void aTypedDigitIsNotCompleted();
};

void EditableListsTest::aTypedDigitIsNotCompleted_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("lists");
    QTest::newRow("prequalifier") << "prequalifier" << QStringList{"cmb1", "cmb2"};
    QTest::newRow("print") << "print" << QStringList{"ComboMYear", "comboAYear", "comboCYear", "comboMonth"};
    QTest::newRow("purchase dialog") << "purchase" << QStringList{"comboFederalTax"};
}

void EditableListsTest::aTypedDigitIsNotCompleted() {
    QFETCH(QString, window);
    QFETCH(QStringList, lists);
    UiHarness h;
    h.newLoan("250000", "6.5", "30", "01/15/2004");
    if (window == "prequalifier") h.window->showPrequalifier();
    if (window == "print") h.window->printCommand();
    if (window == "purchase") openPurchaseDialog(*h.window);
    QMap<QString, QComboBox*> found;
    QTRY_VERIFY(!(found = shownEditableLists()).isEmpty());
    QCOMPARE(found.keys(), lists);
    int typedInto = 0;
    for (QComboBox* list : found) {
        const QString entry = longerEntry(list);
        // A list where every first character is an entry of its own (months 1 to 12) shows
        // nothing yet: it must not complete either once its entries change.
        if (entry.isEmpty()) {
            QVERIFY2(!list->completer(), qPrintable(list->objectName()));
            continue;
        }
        ++typedInto;
        // Completion follows the focus, which a window has only while it is active.
        QWidget* shown = list->window();
        shown->activateWindow();
        QVERIFY(QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }));
        list->lineEdit()->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), entry.left(1));
        QVERIFY2(list->currentText() == entry.left(1),
                 qPrintable(list->objectName() + " reads " + list->currentText()));
    }
    QVERIFY(typedInto > 0);
}

VH_QT_TEST(EditableListsTest)
#include "editable_lists_test.moc"
