#include "gui/base/entry_conventions.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh::ui {

FieldRules numericField() {
    FieldRules r;
    r.numeric = true;
    return r;
}

FieldRules moneyField() {
    FieldRules r;
    r.numeric = true;
    r.acceptLoneDollar = true;
    r.moneyOnLeave = true;
    return r;
}

FieldRules dateField() {
    FieldRules r;
    r.dateOnLeave = true;
    return r;
}

EntryConventions::EntryConventions(QWidget* window, QPushButton* defaultButton)
    : QObject(window), window_(window), defaultButton_(defaultButton) {
    window_->installEventFilter(this);
    if (defaultButton_) {
        defaultButton_->setFocusPolicy(Qt::NoFocus);
        // Out of sight, yet a screen reader lists it: say what it does, not its design caption.
        defaultButton_->setAccessibleName("Next field");
        defaultButton_->setAccessibleDescription("Enter presses it: the focus moves to the next field");
        connect(defaultButton_, &QPushButton::clicked, this, [] { sendTab(); });
    }
}

void EntryConventions::add(QLineEdit* field, FieldRules rules) {
    fields_.insert(field, rules);
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this, [this, field] { fields_.remove(field); });
    if (rules.numeric)
        connect(field, &QLineEdit::textEdited, this, [field, rules] { filterNumeric(field, rules); });
}

void EntryConventions::sendKey(int key, bool shift) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    const auto mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
    const int k = (shift && key == Qt::Key_Tab) ? Qt::Key_Backtab : key;
    QKeyEvent press(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(target, &press);
    // The release goes to whichever widget holds the focus now, as a typed key's would.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, k, mods);
        QApplication::sendEvent(now, &release);
    }
}

bool EntryConventions::acceptsText(const QString& text, const FieldRules& rules) {
    if (text.isEmpty()) return true;
    if (rules.acceptLoneDollar && text == QStringLiteral("$")) return true;
    if (rules.acceptLoneMinus && text == QStringLiteral("-")) return true;
    if (!isNumeric(text.toStdString())) return false;
    if (!rules.allowsValue) return true;
    const auto value = parseNumber(text.toStdString());
    return value && rules.allowsValue(*value);
}

void EntryConventions::filterNumeric(QLineEdit* field, const FieldRules& rules) {
    takeBackUntil(field, [&rules](const QString& text) { return acceptsText(text, rules); }, rules.emptyShortRejects);
}

void EntryConventions::takeBackUntil(QLineEdit* field, const std::function<bool(const QString&)>& acceptable,
                                     bool emptyShortRejects) {
    // backspace() emits textEdited again; the loop below does the repeated filtering instead.
    static bool busy = false;
    if (busy) return;
    busy = true;
    for (qsizetype guard = field->text().size() + 1; guard > 0; --guard) {
        const QString text = field->text();
        if (acceptable(text)) break;
        if (emptyShortRejects && text.size() < 2) {
            field->clear();
            break;
        }
        field->backspace();
        if (field->text() == text) field->setText(text.left(text.size() - 1));  // caret at the start
    }
    busy = false;
}

void EntryConventions::pressDefaultButton() {
    if (defaultButton_) defaultButton_->click();
}

bool EntryConventions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A focused command button takes Enter as its own click, as a default button would.
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
                button && button != defaultButton_ && window_->isAncestorOf(button)) {
                button->click();
            } else {
                pressDefaultButton();
            }
            return true;
        }
        return false;
    }
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !fields_.contains(field)) return false;
    auto selectWhole = [f = QPointer<QLineEdit>(field)] {
        if (f) f->setSelection(static_cast<int>(f->text().size()), -static_cast<int>(f->text().size()));
    };
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A mouse press places the caret after the focus arrives: the whole text is selected
        // when the button is released, unless the press went on into a drag that selected
        // something of its own.
        if (reason != Qt::MouseFocusReason) selectWhole();
        // The first click into a field the focus reached another way (Tab, the program, the
        // window coming back) enters it as well: the text is selected again, not a caret set
        // inside it, so what is typed replaces it.
        clickEnters_ = field;
    } else if (event->type() == QEvent::MouseButtonRelease && clickEnters_ == field) {
        clickEnters_ = nullptr;
        if (!field->hasSelectedText() || field->selectedText() == field->text()) QTimer::singleShot(0, field, selectWhole);
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        const FieldRules rules = fields_.value(field);
        if (rules.moneyOnLeave) {
            const QString shown = QString::fromStdString(formatMoneyText(field->text().toStdString()));
            if (shown != field->text()) field->setText(shown);
        }
        if (rules.dateOnLeave) {
            const QString shown = QString::fromStdString(formatDateText(field->text().toStdString()));
            if (shown != field->text()) field->setText(shown);
        }
        emit fieldLeft(field);
    }
    return false;
}

}  // namespace vh::ui
