/*
 * Factory helpers that place the buy-vs-rent windows' captions, entry fields, figures and notes at
 * given rectangles, each with a fixed alignment and look. The CaptionedRow overloads forward to
 * the rectangle versions and then name the new control after its caption label. moneyOrZero and
 * numberOrZero turn a field's text into what it shows once it is left. The setText overloads write
 * only changed text.
 */
#include "gui/tools/buyrent/buyrent_widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "gui/base/accessible_names.h"
#include "gui/base/typing_keys.h"

namespace vh::ui::buyrent {

namespace {

// Dark red, the colour of every note's text.
const QColor kNoteColour(128, 0, 0);

}  // namespace

QLabel* caption(QWidget* parent, const QString& text, const QRect& at) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLineEdit* entry(QWidget* parent, const char* name, const QRect& at) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(at);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QLabel* figure(QWidget* parent, const char* name, const QRect& at, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setBackgroundRole(QPalette::Base);
    l->setAutoFillBackground(true);
    l->setMargin(2);
    return l;
}

QLineEdit* entry(QWidget* parent, const char* name, const CaptionedRow& row) {
    QLineEdit* e = entry(parent, name, row.at);
    nameByCaption(e, row.caption);
    return e;
}

QLabel* figure(QWidget* parent, const char* name, const CaptionedRow& row) {
    QLabel* l = figure(parent, name, row.at);
    nameByCaption(l, row.caption);
    return l;
}

QLabel* note(QWidget* parent, const char* name, const QString& text, const QRect& at, bool shown) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kNoteColour);
    l->setPalette(p);
    l->setVisible(shown);
    return l;
}

QString moneyOrZero(const QString& text) {
    const auto value = parseNumber(text.toStdString());
    // Both a text that does not parse and one for which roundToCents gives zero show as "$0.00".
    // Any other text is reformatted as money.
    if (!value || !roundToCents(*value)) return QStringLiteral("$0.00");
    return QString::fromStdString(formatMoney(*value));
}

// A numeric text is kept exactly as typed, not reformatted; anything else becomes "0".
QString numberOrZero(const QString& text) { return isNumeric(text.toStdString()) ? text : QStringLiteral("0"); }

// Only the key code is checked, so Tab or Enter arriving in the field does not count as typing.
bool isTypingRelease(const QKeyEvent* event) { return !movesOrModifies(event->key()); }

void setText(QLineEdit* field, const QString& text) {
    // Leaving equal text alone avoids a textChanged signal and keeps the cursor and selection
    // where they are.
    if (field->text() != text) field->setText(text);
}

void setText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

}  // namespace vh::ui::buyrent
