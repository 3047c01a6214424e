#pragma once
// What a careful eye finds wrong with a window's layout: captions and texts cut off with the
// fonts this machine has, and controls that overlap or stick out of their frame.

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStringList>
#include <QWidget>

namespace vh::test {

// "<name> cuts off ..." when the control's caption or text does not fit it; empty otherwise.
inline QString captionFault(const QWidget* w) {
    const QString name = w->objectName();
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull()) return {};
        bool fits = true;
        if (label->wordWrap()) {
            fits = label->heightForWidth(label->width()) <= label->height();
        } else {
            // The room the text has: inside the frame and margins, less the indent on its side
            // (a framed label indents by half an "x"); one pixel of a glyph's edge is no loss.
            const int indent = label->indent() >= 0 ? label->indent()
                                                    : (label->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0);
            const int room = label->contentsRect().width() - 2 * label->margin() - indent;
            // Lines broken by hand: the widest line, and all of them in the height.
            const QSize used = fm.size(0, label->text());
            fits = used.width() <= room + 1 && used.height() <= label->contentsRect().height() - 2 * label->margin() + 1;
        }
        if (!fits) return name + " cuts off \"" + label->text() + "\"";
    } else if (auto* option = qobject_cast<const QRadioButton*>(w)) {
        if (option->sizeHint().width() > option->width()) return name + " cuts off its caption";
    } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
        // The style's frame on both sides, and a pixel of air inside it.
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (fm.horizontalAdvance(button->text().remove('&')) + 2 * (frame + 1) > button->width())
            return name + " cuts off its caption";
    } else if (auto* box = qobject_cast<const QGroupBox*>(w)) {
        if (fm.horizontalAdvance(box->title()) + 16 > box->width()) return name + " cuts off its caption";
    } else if (auto* field = qobject_cast<const QLineEdit*>(w)) {
        QString text = field->text();
        text.replace("\r\n", "\n");
        const QRect room(0, 0, field->width() - 8, field->height() - 4);
        const QRect used = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (used.height() > room.height()) return name + " cuts off \"" + field->text() + "\"";
    }
    return {};
}

// Every visible control below `root` whose caption or text is cut off.
inline QStringList clippedCaptions(const QWidget* root) {
    QStringList faults;
    for (const QWidget* w : root->findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(root) || w->objectName().isEmpty()) continue;
        // Out of sight on purpose (a window's hidden default button).
        if (w->parentWidget() && !w->parentWidget()->rect().intersects(w->geometry())) continue;
        if (const QString fault = captionFault(w); !fault.isEmpty()) faults << fault;
    }
    return faults;
}

// The frame's own children: overlapping, sticking out below its caption, or cut off (and the
// same inside the frames it holds).
inline QStringList layoutFaults(const QWidget* frame) {
    QStringList faults;
    QList<const QWidget*> shown;
    for (const QObject* o : frame->children())
        if (auto* w = qobject_cast<const QWidget*>(o); w && w->isVisible()) shown << w;
    const QRect inside = frame->rect().adjusted(2, 14, -2, -2);  // below the frame's caption
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* w = shown[i];
        const QString name = w->objectName();
        if (!inside.contains(w->geometry())) faults << name + " sticks out of " + frame->objectName();
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (w->geometry().intersects(shown[j]->geometry())) faults << name + " overlaps " + shown[j]->objectName();
        if (const QString fault = captionFault(w); !fault.isEmpty()) faults << fault;
        if (auto* box = qobject_cast<const QGroupBox*>(w)) faults << layoutFaults(box);
    }
    return faults;
}

}  // namespace vh::test
