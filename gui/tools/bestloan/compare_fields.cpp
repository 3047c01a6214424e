// The selector's field events handed to its model, and the model's answers shown: texts, the
// focus, a disabled field, a row's colours, and the Calculate an edit runs.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "gui/tools/bestloan/compare_window.h"
#include "gui/base/qt_text.h"
#include "gui/tools/bestloan/editing_keys.h"

namespace vh::ui {

using bestloan::Entry;
using bestloan::EntryAnswer;
using bestloan::EntryRef;

// Only objects listed in fields_ are handled here, each with the EntryRef it was registered under;
// any other object goes straight to the base filter. Returning true consumes the event, so the
// line edit never sees a key that opened the closing cost dialog or a double click on an extra
// payment.
bool frmCompare::eventFilter(QObject* watched, QEvent* event) {
    const auto it = fields_.constFind(watched);
    if (it == fields_.constEnd()) return QWidget::eventFilter(watched, event);
    const EntryRef id = *it;
    auto* field = static_cast<QLineEdit*>(watched);
    LoanSide& s = side(id.loan);
    switch (event->type()) {
        case QEvent::FocusIn:
            fieldGotFocus(id, field);
            break;
        case QEvent::KeyPress:
            // The fees field is read-only, so a dialog-opening key opens the closing cost dialog
            // instead of typing, and the key is consumed.
            if (id.entry == Entry::Fees && opensDialog(static_cast<QKeyEvent*>(event)->key())) {
                openCloseCost(s);
                return true;
            }
            break;
        case QEvent::KeyRelease:
            // Only keys that can change the text send the field's new text to the model.
            if (changesText(static_cast<QKeyEvent*>(event)->key())) fieldKeyReleased(id, field);
            break;
        case QEvent::MouseButtonPress:
            if (id.entry == Entry::Shown) highlightRow(id.row);
            break;
        case QEvent::MouseButtonRelease:
            // The click counts only if the button is released inside the field, so a press dragged
            // off the fees field opens nothing.
            if (id.entry == Entry::Fees && field->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                openCloseCost(s);
            break;
        case QEvent::MouseButtonDblClick:
            // The model decides whether a double click fills in a date; when it returns one, it
            // goes into the start date field.
            if (id.entry == Entry::StartDate)
                if (const auto date = entries_.startDateDoubleClicked(today().toStdString()))
                    startDate_->setText(QString::fromStdString(*date));
            if (id.entry == Entry::Extra) {
                // Consumed, so the double click does not also select a word in the cell.
                openRepeatDialog(s, id.row);
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmCompare::fieldGotFocus(const EntryRef& id, QLineEdit* field) {
    showAnswer(entries_.gotFocus(id, str(field), str(loanAmount_)), id, field);
}

void frmCompare::fieldKeyReleased(const EntryRef& id, QLineEdit* field) {
    showAnswer(entries_.keyReleased(id, str(field)), id, field);
}

void frmCompare::fieldLeft(const EntryRef& id, QLineEdit* field) {
    // The window disabled for a dialog takes the focus away; that is no leaving.
    if (!isEnabled()) return;
    showAnswer(entries_.left(id, str(field)), id, field);
}

// Calculate's state is synced first, whatever the answer holds. Moving the focus to the loan
// amount, or disabling the field, ends the answer there, so none of its texts, highlight or
// calculation is applied. Row colours are restored last, after any Calculate this answer runs.
void frmCompare::showAnswer(const EntryAnswer& a, const EntryRef& id, QLineEdit* field) {
    syncCalculate();
    if (a.focusLoanAmount) {
        loanAmount_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (a.disable) {
        field->setEnabled(false);
        return;
    }
    if (a.text) {
        field->setText(QString::fromStdString(*a.text));
        // A money text in a narrow cell shows from its start.
        if (id.entry == Entry::Extra) field->setCursorPosition(0);
    }
    if (a.paymentText) side(id.loan).payment->setText(QString::fromStdString(*a.paymentText));
    if (a.highlightRow) highlightRow(id.row);
    if (a.calculate) calculateAfterEdit();
    if (a.restoreRow) restoreRowColours(id.row);
}

}  // namespace vh::ui
