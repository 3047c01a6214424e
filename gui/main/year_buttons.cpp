/*
 * Builds a fixed-size row: a back arrow, thirty bold year buttons side by side, and a forward
 * arrow, each arrow also clicked by a window-wide Ctrl+PageUp or Ctrl+PageDown shortcut. The year
 * a button stands for lives only in its caption: yearOf parses it, and applyYears enables a button
 * only while that number lies between 1 and years_. resetCaptions, shiftCaptions and enableYears
 * therefore each end by running applyYears again. Key presses on the year buttons pass through
 * eventFilter, which turns table keys into tableKey signals.
 */
#include "gui/main/year_buttons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "gui/base/accessible_names.h"
#include "gui/base/layout_units.h"

namespace vh::ui {

YearButtons::YearButtons(QWidget* parent) : QWidget(parent) {
    setObjectName("YearButtonRow");
    const int arrowWidth = 22;
    const int buttonWidth = twips(380);
    const int height = twips(375);
    back_ = new QToolButton(this);
    back_->setObjectName("ImgBack");
    back_->setArrowType(Qt::LeftArrow);
    back_->setToolTip("Previous year");
    back_->setFocusPolicy(Qt::NoFocus);
    back_->setGeometry(0, 0, arrowWidth, height);
    connect(back_, &QToolButton::clicked, this, &YearButtons::backClicked);

    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < kCount; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("YearButton(%1)").arg(i));
        b->setFont(bold);
        // Buttons start one pixel right of the back arrow and abut each other, so button i spans
        // from 23 + i * buttonWidth for buttonWidth pixels.
        b->setGeometry(arrowWidth + 1 + i * buttonWidth, 0, buttonWidth, height);
        b->installEventFilter(this);
        // The signal carries the button's index, 0 to 29, not its year; after paging the receiver
        // gets the year through yearOf.
        connect(b, &QPushButton::clicked, this, [this, i] { emit yearClicked(i); });
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    forward_ = new QToolButton(this);
    forward_->setObjectName("ImgFoward");
    forward_->setArrowType(Qt::RightArrow);
    forward_->setToolTip("Next year");
    forward_->setFocusPolicy(Qt::NoFocus);
    // Two pixels of gap in all, one on each side of the buttons, put the forward arrow at 24 + 30
    // * buttonWidth.
    forward_->setGeometry(arrowWidth + 2 + kCount * buttonWidth, 0, arrowWidth, height);
    connect(forward_, &QToolButton::clicked, this, &YearButtons::forwardClicked);

    // The arrows take no focus: their keys reach them from anywhere in the window.
    const std::pair<QToolButton*, QKeySequence> arrows[] = {{back_, QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                                                            {forward_, QKeySequence(Qt::CTRL | Qt::Key_PageDown)}};
    for (const auto& [arrow, keys] : arrows) {
        nameField(arrow, arrow->toolTip());
        arrow->setAccessibleDescription(keys.toString(QKeySequence::NativeText));
        auto* key = new QShortcut(keys, arrow);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, arrow, &QToolButton::click);
    }

    // The width is exactly the right edge of the forward arrow: two arrows, the two one-pixel gaps
    // and thirty buttons.
    setFixedSize(2 * arrowWidth + 2 + kCount * buttonWidth, height);
    // A new row starts as "no loan": captions "1" to "30", all buttons and both arrows disabled.
    disableAll();
}

int YearButtons::yearOf(int i) const {
    bool ok = false;
    const int y = button(i)->text().toInt(&ok);
    return ok ? y : 0;
}

void YearButtons::resetCaptions() {
    for (int i = 0; i < kCount; ++i) button(i)->setText(QString::number(i + 1));
    applyYears();
}

void YearButtons::shiftCaptions(int by) {
    // Each caption is read back through yearOf, so a caption that is no number becomes `by`
    // itself; a shift of 30 turns "1" into "31".
    for (int i = 0; i < kCount; ++i) button(i)->setText(QString::number(yearOf(i) + by));
    applyYears();
}

void YearButtons::applyYears() {
    for (int i = 0; i < kCount; ++i) {
        // With years_ 25, captions 1 to 30 leave buttons 26 to 30 disabled; after a shift of 30
        // the captions 31 to 60 are all disabled.
        button(i)->setEnabled(yearOf(i) >= 1 && yearOf(i) <= years_);
        // The accessible name follows the caption, so it names the year shown and not the button's
        // position.
        nameField(button(i), "Year " + button(i)->text());
    }
}

void YearButtons::enableYears(int years, bool arrows) {
    // years_ must be stored before applyYears, which reads it.
    years_ = years;
    applyYears();
    back_->setEnabled(arrows);
    forward_->setEnabled(arrows);
}

void YearButtons::disableAll() {
    // Captions are reset first and then enabled against zero years, so every button ends disabled
    // whatever years_ held before.
    resetCaptions();
    enableYears(0, false);
}

bool YearButtons::eventFilter(QObject* watched, QEvent* event) {
    // Only the year buttons install this filter; returning true swallows the table keys so the
    // focused button does not act on them, and every other key goes on to the button.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QPushButton*>(watched)) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F12:
            emit tableKey(static_cast<QKeyEvent*>(event)->key());
            return true;
        default:
            return false;
    }
}

}  // namespace vh::ui
