#pragma once
// Where a window opened over the main window stands: centred across it and a number of twips
// below its centre, as the window's design places it.

#include <QString>
#include <QWidget>

#include "gui/base/layout_units.h"

namespace vh::test {

// Empty when `window` stands there; otherwise where it stands and where it should. A window
// placed before it was shown, when its frame was not known yet, may be off by the frame's width.
inline QString placementFault(const QWidget& main, const QWidget& window, int twipsBelow) {
    const QRect m = main.frameGeometry();
    const QRect own = window.frameGeometry();
    const QPoint should(m.x() + m.width() / 2 - own.width() / 2,
                        m.y() + m.height() / 2 - own.height() / 2 + ui::twips(twipsBelow));
    const int frame = own.width() - window.width();
    if (qAbs(own.x() - should.x()) <= frame && qAbs(own.y() - should.y()) <= frame) return {};
    return QString("%1 stands at (%2, %3), not at (%4, %5)")
        .arg(window.objectName())
        .arg(own.x())
        .arg(own.y())
        .arg(should.x())
        .arg(should.y());
}

inline bool placedBelowCentre(const QWidget& main, const QWidget& window, int twipsBelow) {
    return placementFault(main, window, twipsBelow).isEmpty();
}

}  // namespace vh::test
