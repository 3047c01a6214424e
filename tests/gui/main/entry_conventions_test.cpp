/*
 * Each test builds a fresh Form, an activated window whose amount, number and date fields are
 * registered with an EntryConventions together with the window's default button. It then moves the
 * focus, types, pastes, clicks or drags through Qt Test and checks the text, caret, selection or
 * focused widget that results. Leaving a field is done by focusing another one, which is the
 * moment the amount and date tests check the reformatted text.
 */
#include "gui/base/entry_conventions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/window_activation.h"

using vh::ui::EntryConventions;

namespace {

// A small window with an amount, a number and a date field and its hidden default button.
struct Form {
    // The button sits at y 400, below the 300 by 120 window, so it is never seen or clicked. The
    // fields are registered only after they exist. The window is shown and activated last because
    // focus() compares against QApplication::focusWidget(), which names a widget only inside the
    // active window.
    Form() {
        window.setObjectName("form");
        window.resize(300, 120);
        amount = add("amount", 0);
        number = add("number", 1);
        date = add("date", 2);
        auto* button = new QPushButton("Tabkeys", &window);
        button->setObjectName("cmdTabKeys");
        button->setGeometry(0, 400, 10, 10);
        conventions = new EntryConventions(&window, button);
        conventions->add(amount, vh::ui::moneyField());
        conventions->add(number, vh::ui::numericField());
        conventions->add(date, vh::ui::dateField());
        window.show();
        vh::test::activate(&window);
    }
    // Rows are 30 pixels apart: row 0 at y 10, row 1 at y 40, row 2 at y 70, all inside the
    // 120-pixel window.
    QLineEdit* add(const char* name, int row) {
        auto* e = new QLineEdit(&window);
        e->setObjectName(name);
        e->setGeometry(10, 10 + 30 * row, 120, 22);
        return e;
    }
    // TabFocusReason makes the focus arrive as it would by the Tab key, which is the case the
    // click and selection tests build on.
    void focus(QLineEdit* e) {
        e->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), e);
    }

    QWidget window;
    QLineEdit* amount;
    QLineEdit* number;
    QLineEdit* date;
    EntryConventions* conventions;
};

}  // namespace

class EntryConventionsTest : public QObject {
    Q_OBJECT
private slots:
    void rejectedKeystrokeIsTakenBack();
    void aClickIntoTheFocusedFieldSelectsItsText();
    void aDragIntoAnotherFieldSelectsWhatItCovers();
    void loneDollarMayStandInAnAmount();
    void pastedTextIsReducedUntilNumeric();
    void amountOnLeave_data();
    void amountOnLeave();
    void dateOnLeave_data();
    void dateOnLeave();
    void focusSelectsTheWholeText();
    void enterMovesToTheNextField();
    void enterInTheLastFieldWrapsAround();
};

// In "12a" the letter is refused, leaving "12" with the caret after it at 2 rather than where the
// letter would have gone.
void EntryConventionsTest::rejectedKeystrokeIsTakenBack() {
    Form f;
    f.focus(f.amount);
    QTest::keyClicks(f.amount, "12a");
    QCOMPARE(f.amount->text(), QString("12"));
    QCOMPARE(f.amount->cursorPosition(), 2);
    // A letter typed between digits: the character before the caret goes.
    f.amount->setCursorPosition(1);
    QTest::keyClick(f.amount, Qt::Key_X);
    QCOMPARE(f.amount->text(), QString("12"));
    QCOMPARE(f.amount->cursorPosition(), 1);
}

// "$" alone is kept in the amount field, and digits may follow it. The number field refuses the
// same key and stays empty.
void EntryConventionsTest::loneDollarMayStandInAnAmount() {
    Form f;
    f.focus(f.amount);
    QTest::keyClicks(f.amount, "$");
    QCOMPARE(f.amount->text(), QString("$"));
    QTest::keyClicks(f.amount, "1500.5");
    QCOMPARE(f.amount->text(), QString("$1500.5"));
    f.focus(f.number);
    QTest::keyClicks(f.number, "$");
    QCOMPARE(f.number->text(), QString(""));
}

// QLineEdit::insert() does not emit textEdited, so the signal is emitted by hand as typing would.
// The conventions then cut "12ab" back to "12".
void EntryConventionsTest::pastedTextIsReducedUntilNumeric() {
    Form f;
    f.focus(f.number);
    f.number->insert("12ab");
    emit f.number->textEdited(f.number->text());
    QCOMPARE(f.number->text(), QString("12"));
}

// Halves round away from zero: 1234.565 becomes 1,234.57 and -0.005 becomes ($0.01). Negatives are
// shown in parentheses, and an empty field or a lone "$" is left untouched.
void EntryConventionsTest::amountOnLeave_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("thousands") << "150000" << "$150,000.00";
    QTest::newRow("negative") << "-25" << "($25.00)";
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("half a cent up") << "1234.565" << "$1,234.57";
    QTest::newRow("half a cent") << "0.005" << "$0.01";
    QTest::newRow("negative half a cent") << "-0.005" << "($0.01)";
    QTest::newRow("lone dollar stays") << "$" << "$";
}

// setText bypasses the keystroke filter, so only the formatting on leave is tested. Moving the
// focus to the number field is what triggers it.
void EntryConventionsTest::amountOnLeave() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Form f;
    f.focus(f.amount);
    f.amount->setText(typed);
    f.focus(f.number);
    QCOMPARE(f.amount->text(), shown);
}

// A two-digit year such as 04 becomes 2004, dashes become slashes and a month name becomes its
// number. Text that is no real date, such as February 30, is left as typed.
void EntryConventionsTest::dateOnLeave_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short year") << "1/5/04" << "01/05/2004";
    QTest::newRow("dashes") << "12-25-1999" << "12/25/1999";
    QTest::newRow("month name") << "January 5, 2004" << "01/05/2004";
    QTest::newRow("no date stays") << "hello" << "hello";
    QTest::newRow("no such day stays") << "2/30/2004" << "2/30/2004";
}

void EntryConventionsTest::dateOnLeave() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Form f;
    f.focus(f.date);
    QTest::keyClicks(f.date, typed);
    f.focus(f.amount);
    QCOMPARE(f.date->text(), shown);
}

// Tab from amount must select all of "7.25" in the number field, so typing "6" replaces it.
// QTRY_COMPARE is used for the mouse case because the selection may only appear once later events
// have run.
void EntryConventionsTest::focusSelectsTheWholeText() {
    Form f;
    f.number->setText("7.25");
    f.focus(f.amount);
    QTest::keyClick(f.amount, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.number);
    QCOMPARE(f.number->selectedText(), QString("7.25"));
    QTest::keyClicks(f.number, "6");
    QCOMPARE(f.number->text(), QString("6"));
    // Also when the mouse puts the focus there.
    f.amount->setText("$12.00");
    QTest::mouseClick(f.amount, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(f.amount->selectedText(), QString("$12.00"));
}

// Return also formats the field being left, so 150000 shows as $150,000.00. Keypad Enter, which
// carries KeypadModifier, moves on the same way.
void EntryConventionsTest::enterMovesToTheNextField() {
    Form f;
    f.focus(f.amount);
    QTest::keyClicks(f.amount, "150000");
    QTest::keyClick(f.amount, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.number);
    QCOMPARE(f.amount->text(), QString("$150,000.00"));
    QTest::keyClick(f.number, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), f.date);
}

// Enter in the date field, the last registered, returns the focus to the amount field, the first.
void EntryConventionsTest::enterInTheLastFieldWrapsAround() {
    Form f;
    f.focus(f.date);
    QTest::keyClick(f.date, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.amount);
}

// The focus arrived by Tab (or with the window): the first click into the field selects the
// whole text as the focus did, so a date typed next replaces the old one; a second click sets
// the caret.
void EntryConventionsTest::aClickIntoTheFocusedFieldSelectsItsText() {
    Form f;
    f.date->setText("01/15/2004");
    f.focus(f.date);
    // Clearing the selection and parking the caret at 3 means a whole selection seen after the
    // click can only have come from the click.
    f.date->deselect();
    f.date->setCursorPosition(3);
    QTest::mouseClick(f.date, Qt::LeftButton, {}, QPoint(20, 10));
    QTRY_COMPARE(f.date->selectedText(), QString("01/15/2004"));
    QTest::keyClicks(f.date, "2/1/05");
    QCOMPARE(f.date->text(), QString("2/1/05"));
    QTest::mouseClick(f.date, Qt::LeftButton, {}, QPoint(20, 10));
    QCoreApplication::processEvents();  // a selection the click asked for would be made now
    QVERIFY(!f.date->hasSelectedText());
}

// A hand holds the button a moment before it drags: the drag, not the entering click's whole
// selection, decides what is selected (and goes to the X selection for pasting elsewhere).
void EntryConventionsTest::aDragIntoAnotherFieldSelectsWhatItCovers() {
    Form f;
    f.focus(f.number);
    f.amount->setText("$1,079.19");
    // Every press, move and release happens at mid-height, so the pointer stays inside the field's
    // text line.
    const int y = f.amount->height() / 2;
    QTest::mousePress(f.amount, Qt::LeftButton, {}, QPoint(2, y));
    // Running events between press and move stands for the moment the button is held before
    // dragging.
    QCoreApplication::processEvents();
    QTest::mouseMove(f.amount, QPoint(f.amount->width() / 2, y));
    QTest::mouseMove(f.amount, QPoint(f.amount->width() - 2, y));
    QTest::mouseRelease(f.amount, Qt::LeftButton, {}, QPoint(f.amount->width() - 2, y));
    QCoreApplication::processEvents();
    QCOMPARE(f.amount->selectedText(), QString("$1,079.19"));
    // A plain click still enters the field with its whole text selected.
    f.number->setText("6.5");
    // Press and release happen at the same point, so no drag takes place and only the entering
    // click decides the selection.
    QTest::mousePress(f.number, Qt::LeftButton, {}, QPoint(2, y));
    QCoreApplication::processEvents();
    QTest::mouseRelease(f.number, Qt::LeftButton, {}, QPoint(2, y));
    QTRY_COMPARE(f.number->selectedText(), QString("6.5"));
}

VH_QT_TEST(EntryConventionsTest)
#include "entry_conventions_test.moc"
