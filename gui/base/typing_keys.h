#pragma once
// Keys that move between fields or only modify others: their release types nothing into a field.
// Tab and Enter arrive from the field the user left.

#include <Qt>

namespace vh::ui {

inline bool movesOrModifies(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
    }
}

}  // namespace vh::ui
