/*
 * Draws a line edit's text wrapped and centred when it holds a line break or is wider than its
 * contents area, and leaves any other text to QLineEdit's own painting. showsWrapped makes the
 * choice and paintEvent acts on it. Both measure the same contents rectangle less kTextMargin on
 * each side, so the text judged too wide is the text that gets wrapped.
 */
#include "gui/tools/calculators/term_field.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vh::ui {

namespace {

// The margin is in pixels and applies to each side.
constexpr int kTextMargin = 2;

}  // namespace

TermField::TermField(QWidget* parent) : QLineEdit(parent) {}

bool TermField::showsWrapped() const {
    const QString t = text();
    if (t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) return true;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // For example, with contents 100 pixels wide, any text wider than 96 pixels is drawn wrapped.
    return fontMetrics().horizontalAdvance(t) > contents.width() - 2 * kTextMargin;
}

void TermField::paintEvent(QPaintEvent* event) {
    if (!showsWrapped()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .adjusted(kTextMargin, 0, -kTextMargin, 0);
    QString shown = text();
    // "\r\n" is folded first so that it gives one break, not two. A lone "\r" then becomes "\n"
    // too.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Focus selects the whole text, so that typing replaces it: show that as a selection.
    const bool selected = hasSelectedText() && selectedText().size() == text().size();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    if (selected) {
        // Only the box the wrapped text takes is highlighted, not the whole field.
        const QRect used = painter.boundingRect(contents, flags, shown);
        painter.fillRect(used, palette().brush(group, QPalette::Highlight));
        painter.setPen(palette().color(group, QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(group, QPalette::Text));
    }
    // Text taller than the field is clipped to the contents area instead of spilling over the
    // frame.
    painter.setClipRect(contents);
    painter.drawText(contents, flags, shown);
}

}  // namespace vh::ui
