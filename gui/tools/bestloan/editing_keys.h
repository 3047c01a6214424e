#pragma once
// Which key releases count as typing in the selector's fields and which key presses open the
// closing cost dialog from a fees field.

#include <Qt>

#include "gui/base/typing_keys.h"

namespace vh::ui {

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
