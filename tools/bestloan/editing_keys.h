#pragma once
// Which key releases count as typing in the selector's fields and which key presses open the
// closing cost dialog from a fees field. Tab and Enter arrive from the field the user left, and
// a modifier alone types nothing.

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

// A key whose release may have changed the field's text.
inline bool changesText(int key) {
    if (movesOrModifies(key)) return false;
    switch (key) {
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return false;
        default:
            return true;
    }
}

// Any other key pressed in a fees field opens its closing cost dialog.
inline bool opensDialog(int key) { return !movesOrModifies(key); }

}  // namespace vh::ui
