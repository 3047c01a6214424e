// Instruction: opened by F1, the Help menu and the toolbar, one instance, below the main
// window's centre; its texts exactly as the program gives them; OK, Enter and Escape close it.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "gui/help/instruction_window.h"
#include "tests/gui/help/help_windows.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::openWindows;
using vh::test::UiHarness;
using vh::ui::Instruction;

namespace {

// Sends F1 to the main window, then counts the visible top-level Instruction windows and returns
// null unless there is exactly one, so both "none opened" and "a second copy opened" fail the
// caller's QVERIFY. The window is passed to activate before it is returned, because
// closedByOkEnterAndEscape sends its keys to whichever widget has application focus.
Instruction* pressF1(UiHarness& h) {
    QTest::keyClick(h.window.get(), Qt::Key_F1);
    const auto found = openWindows<Instruction>();
    if (found.size() != 1) return nullptr;
    vh::test::activate(found.front());
    return found.front();
}

// A missing label gives the text "<no Note1>" for the name "Note1" instead of a null dereference,
// so the QCOMPARE in texts fails and prints which label is absent.
QString labelText(const QWidget* window, const QString& name) {
    const auto* l = window->findChild<QLabel*>(name);
    return l ? l->text() : "<no " + name + ">";
}

}  // namespace

// Each slot builds its own UiHarness or a standalone Instruction, so no window or focus state
// carries from one test to the next.
class InstructionTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensOneWindowBelowTheMainWindowsCentre();
    void menuAndToolbarBringTheSameWindowForward();
    void texts_data();
    void texts();
    void notesInBlueAndEverythingBold();
    void fixedDialogWithNothingCutOff();
    void closedByOkEnterAndEscape_data();
    void closedByOkEnterAndEscape();
};

// Focus must start on the OK button Command1, so the keyboard is inside the dialog as soon as it
// opens.
void InstructionTest::f1OpensOneWindowBelowTheMainWindowsCentre() {
    UiHarness h;
    Instruction* w = pressF1(h);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Vardenholt Instruction"));
    QCOMPARE(vh::test::placementFault(*h.window, *w, 1200), QString());
    QCOMPARE(w->focusWidget(), w->findChild<QWidget*>("Command1"));
}

// The main window is made active again first; the later wait for w to become active can then pass
// only if the toolbar action raised the existing window. Comparing the whole list with {w} proves
// that no second instance was created.
void InstructionTest::menuAndToolbarBringTheSameWindowForward() {
    UiHarness h;
    Instruction* w = pressF1(h);
    QVERIFY(w);
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    h.window->action("Help")->trigger();  // the toolbar's button
    QCOMPARE(openWindows<Instruction>(), QList<Instruction*>({w}));
    QVERIFY(QTest::qWaitForWindowActive(w));
    h.window->action("MInstruction")->trigger();
    QCOMPARE(openWindows<Instruction>(), QList<Instruction*>({w}));
}

// Each row's name equals the label's object name. The expected strings are compared exactly, so
// every newline, the blank line inside Steps1, the double space and the four-space indents must
// match character for character.
void InstructionTest::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Heading1") << "Heading1" << "How To Do A Fixed Rate or Biweekly Loan Calculation";
    QTest::newRow("Steps1") << "Steps1"
                            << "1. Select \"Fixed Rate\" or \"Biweekly\" in the Loan Type box.\n"
                               "2. Input Amount of Loan, Starting Interest Rate, Starting Date, and Term.\n"
                               "\n"
                               "3. Input any other information in Loan Description for you to identify the loan.\n"
                               "4. Do the calculation by click the <New Loan Calculation> button.\n"
                               "5. You can now view amortization table by clicking a numeric button.";
    QTest::newRow("Note1") << "Note1" << "Note: Double click in the Starting Date box will put today's date in the box.";
    QTest::newRow("Heading2") << "Heading2" << "How to Do An Adjustable Rate Loan Calculation";
    QTest::newRow("Steps2") << "Steps2"
                            << "1. Do the same as in a fixed rate loan calculation, but select \"Adjustable Rate\".\n"
                               "2. Go to the amortiztion table of a particular year by clicking a numeric button.\n"
                               "3. Change the interest rate.  If your monthly is different from what it calculated "
                               "for you,\n"
                               "    you may manually input the new monthly payment.";
    QTest::newRow("Heading3") << "Heading3" << "How To Do A Loan With Extra Payments";
    QTest::newRow("Steps3") << "Steps3"
                            << "1. Go to the amortization table of a particular year by clicking a numeric button.\n"
                               "2. Input extra payments in the amortization table or through the Extra Principal\n"
                               "    Payment Option button.\n"
                               "3. You should see how much interest you would save with the extra payment.";
    QTest::newRow("Remark1") << "Remark1"
                             << "\"Interest Saved\" is calculated by comparing the interests with and without extra "
                                "payment.";
    QTest::newRow("Remark2") << "Remark2"
                             << "\"Monthly Payment\" in this program only include regular interest and principle "
                                "payments and does not include extra payment and escrow payment.";
}

// A bare Instruction with no harness is enough here, because only its child labels are read and it
// never has to be shown.
void InstructionTest::texts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    Instruction w;
    QCOMPARE(labelText(&w, name), text);
    // Shown as written: "<New Loan Calculation>" is no markup.
    QCOMPARE(w.findChild<QLabel*>(name)->textFormat(), Qt::PlainText);
}

// Blue is the exact colour (0, 0, 255). The Steps1 check guards against the blue coming from the
// whole window's palette instead of from the three note labels.
void InstructionTest::notesInBlueAndEverythingBold() {
    Instruction w;
    const QColor blue(0, 0, 255);
    for (const char* name : {"Note1", "Remark1", "Remark2"})
        QCOMPARE(w.findChild<QLabel*>(name)->palette().color(QPalette::WindowText), blue);
    QVERIFY(w.findChild<QLabel*>("Steps1")->palette().color(QPalette::WindowText) != blue);
    for (QLabel* l : w.findChildren<QLabel*>()) QVERIFY2(l->font().bold(), qPrintable(l->objectName()));
    // Three bordered sections with a line between each two.
    for (const char* name : {"Frame1", "Frame2", "Frame3"})
        QCOMPARE(w.findChild<QFrame*>(name)->frameShape(), QFrame::Box);
    for (const char* name : {"Line1", "Line2"}) QCOMPARE(w.findChild<QFrame*>(name)->frameShape(), QFrame::HLine);
}

// The size is fixed because minimumSize equals maximumSize. Each label must fit at its current
// geometry, and its rectangle, mapped into window coordinates, must lie inside w.rect().
void InstructionTest::fixedDialogWithNothingCutOff() {
    Instruction w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    for (QLabel* l : w.findChildren<QLabel*>()) {
        // A word-wrapped label needs heightForWidth at its present width; for example, if its text
        // takes three lines at that width, it must be three lines tall. An unwrapped label needs
        // its full sizeHint height, and its full sizeHint width as well.
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        QVERIFY2(l->height() >= needed, qPrintable(l->objectName()));
        if (!l->wordWrap()) QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
        QVERIFY2(w.rect().contains(QRect(l->mapTo(&w, QPoint(0, 0)), l->size())), qPrintable(l->objectName()));
    }
    // The longer remark wraps within the sections' width.
    QVERIFY(w.findChild<QLabel*>("Remark2")->width() < w.width());
}

// The three ways of closing the window share one test body and differ only in this row value.
void InstructionTest::closedByOkEnterAndEscape_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Escape") << "Escape";
}

void InstructionTest::closedByOkEnterAndEscape() {
    QFETCH(QString, how);
    UiHarness h;
    // QPointer turns null when the window is destroyed, so QTRY_VERIFY(!w) waits for deletion
    // rather than just hiding. The openWindows check after it also rules out a hidden copy that is
    // still visible somewhere.
    QPointer<Instruction> w = pressF1(h);
    QVERIFY(w);
    if (how == "OK")
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(!w);
    QVERIFY(openWindows<Instruction>().isEmpty());
    // A new one opens next time.
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    QVERIFY(pressF1(h));
}

VH_QT_TEST(InstructionTest)
#include "instruction_test.moc"
