/*
 * Draws a small calculator icon in code and puts it on a label that opens the calculators on a
 * click or on Ctrl+L. addCalculatorPicture builds the label, names it for screen readers as a
 * pressable picture, and connects a window-wide shortcut and a PictureClicks event filter to the
 * same callback.
 */
#include "gui/base/calculator_picture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include "gui/base/accessible_names.h"

namespace vh::ui {

namespace {

// A click is the left button let go over the picture.
class PictureClicks : public QObject {
public:
    // Parented to the picture, so the filter is deleted along with the label.
    PictureClicks(QLabel* picture, std::function<void()> open) : QObject(picture), open_(std::move(open)) {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any left release over the label triggers, including the synthetic one sent by the
        // accessible press action.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            open_();
        // Does not swallow the event, so the label still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> open_;
};

}  // namespace

QPixmap calculatorPicture() {
    constexpr int kWidth = 30;
    constexpr int kHeight = 38;
    QPixmap pix(kWidth, kHeight);
    // Transparent fill lets the window show through the rounded corners.
    pix.fill(Qt::transparent);
    QPainter painter(&pix);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(120, 120, 130));
    // Offsets of 0.5 put the one-pixel pen on pixel centres, keeping the outline sharp under
    // antialiasing.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 3, 3);
    // The display.
    painter.setPen(QColor(40, 60, 40));
    painter.setBrush(QColor(190, 220, 180));
    painter.drawRect(QRectF(4.5, 4.5, kWidth - 9, 8));
    // Four rows of four keys, the last column in the operators' colour.
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            painter.setBrush(column == 3 ? QColor(230, 150, 60) : QColor(240, 240, 240));
            // Keys 4.5 wide at 6-pixel steps from x=4: column 3 spans 22 to 26.5 and row 3 ends at
            // 36.5, both inside the border.
            painter.drawRect(QRectF(4 + column * 6, 16 + row * 5.5, 4.5, 4));
        }
    return pix;
}

QLabel* addCalculatorPicture(QWidget* parent, const char* name, const QRect& at, std::function<void()> open) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(calculatorPicture());
    picture->setGeometry(at);
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip("Calculators (Ctrl+L)");
    namePicture(picture, "Calculators");
    picture->setAccessibleDescription("Opens the Calculators window (Ctrl+L)");
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), picture);
    // Active anywhere within the picture's window, not only when the picture has focus.
    key->setContext(Qt::WindowShortcut);
    // open is copied into this connection first; PictureClicks takes it by move only afterwards,
    // so these two steps must stay in this order.
    QObject::connect(key, &QShortcut::activated, picture, open);
    new PictureClicks(picture, std::move(open));
    return picture;
}

}  // namespace vh::ui
