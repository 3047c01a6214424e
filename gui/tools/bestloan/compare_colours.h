#pragma once
// The selector window's colours: each loan's frame, the break-even row, the verdict, Calculate.

#include <QColor>

namespace vh::ui {

inline const QColor kFrame1Background(192, 255, 255);
inline const QColor kFrame1Title(255, 0, 0);
inline const QColor kFrame2Background(255, 255, 128);
inline const QColor kFrame2Title(0, 128, 0);
inline const QColor kBreakEvenBlue(192, 192, 255);
inline const QColor kVerdictBlue(0, 0, 255);
inline const QColor kCalculateGreen(0, 255, 0);

}  // namespace vh::ui
