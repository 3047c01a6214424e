#include "gui/base/focus_marks.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

namespace vh::ui {

namespace {

constexpr int kMarkWidth = 2;

// The keyboard is in the control: in it, or in the entry field of a list.
bool hasKeyboard(const QWidget* widget) {
    if (!widget || !widget->isActiveWindow()) return false;
    if (widget->hasFocus()) return true;
    const auto* list = qobject_cast<const QComboBox*>(widget);
    return list && list->lineEdit() && list->lineEdit()->hasFocus();
}

// A field drawn inside a list or a spin box, which marks the focus itself.
bool isInnerField(const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
}

void drawMark(QPainter* painter, const QRect& rect, const QPalette& palette, int width = kMarkWidth) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(palette.color(QPalette::Active, QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen straddles a line half its width in: it covers the control's outermost pixels.
    const qreal inset = width / 2.0;
    painter->drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

}  // namespace

FocusMarkStyle::FocusMarkStyle() = default;

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && !isInnerField(widget) && hasKeyboard(widget))
        drawMark(painter, option->rect, option->palette);
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == CE_ShapedFrame && frame && qobject_cast<const QLabel*>(widget) &&
        frame->frameShape == QFrame::Box && (frame->state & State_Sunken) == 0 && (frame->state & State_Raised) == 0) {
        // A plain box takes the text colour of its label; a coloured one would pass for the focus.
        QStyleOptionFrame plain = *frame;
        plain.palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        QProxyStyle::drawControl(element, &plain, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    switch (element) {
        case CE_PushButton:
        case CE_RadioButton:
        case CE_CheckBox:
            if (hasKeyboard(widget)) drawMark(painter, option->rect, option->palette);
            break;
        case CE_ShapedFrame:
            // A text box: its content covers all but its frame, which the mark takes whole.
            if (auto* area = qobject_cast<const QAbstractScrollArea*>(widget); area && hasKeyboard(widget))
                drawMark(painter, option->rect, option->palette, qBound(1, area->frameWidth(), kMarkWidth));
            break;
        default:
            break;
    }
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    switch (control) {
        case CC_ComboBox:
        case CC_SpinBox:
        case CC_ScrollBar:
        case CC_Slider:
        case CC_ToolButton:
        case CC_GroupBox:
            if (hasKeyboard(widget)) drawMark(painter, option->rect, option->palette);
            break;
        default:
            break;
    }
}

void useFocusMarks() { QApplication::setStyle(new FocusMarkStyle); }

}  // namespace vh::ui
