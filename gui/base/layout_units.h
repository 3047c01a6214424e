#pragma once
// Layout sizes and colours shared by the windows: positions are drawn up in twips, 15 to a pixel.

#include <QColor>

namespace vh::ui {

constexpr int twips(int t) { return (t + 7) / 15; }

inline const QColor kLockedGrey(192, 192, 192);     // &H00C0C0C0&
inline const QColor kHighlightCyan(0, 255, 255);
inline const QColor kEvenYearBlue(0, 0, 192);       // &H00C00000&
inline const QColor kCalendarRed(128, 0, 0);        // &H00000080&
inline const QColor kPanelBlue(0, 0, 128);          // labels of the loan panel
inline const QColor kFieldBlue(0, 0, 192);          // text of the loan panel's fields

}  // namespace vh::ui
