#include "gui/base/calculator_picture.h"

#include <QPainter>

namespace vh::ui {

QPixmap calculatorPicture() {
    constexpr int kWidth = 30;
    constexpr int kHeight = 38;
    QPixmap pix(kWidth, kHeight);
    pix.fill(Qt::transparent);
    QPainter painter(&pix);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(120, 120, 130));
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
            painter.drawRect(QRectF(4 + column * 6, 16 + row * 5.5, 4.5, 4));
        }
    return pix;
}

}  // namespace vh::ui
