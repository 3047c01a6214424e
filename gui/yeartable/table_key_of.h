#pragma once
// A Qt key as one of the year table's keys.

#include <Qt>

#include "core/yeartable/table_keys.h"

namespace vh::ui {

inline TableKey tableKeyOf(int key) {
    switch (key) {
        case Qt::Key_PageDown: return TableKey::PageDown;
        case Qt::Key_PageUp: return TableKey::PageUp;
        case Qt::Key_Down: return TableKey::Down;
        case Qt::Key_Up: return TableKey::Up;
        case Qt::Key_Home: return TableKey::Home;
        case Qt::Key_End: return TableKey::End;
        case Qt::Key_F12: return TableKey::ThisYear;
        default: return TableKey::Other;
    }
}

}  // namespace vh::ui
