#pragma once
// Finding the help windows a test opened through the main window.

#include <QApplication>
#include <QList>
#include <QMdiArea>
#include <QRect>
#include <QWidget>

#include "gui/base/layout_units.h"
#include "gui/help/about_window.h"
#include "gui/main/mdi_form.h"

namespace vh::test {

// The visible top-level windows of one class.
template <class Window>
QList<Window*> openWindows() {
    QList<Window*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) found << window;
    return found;
}

inline QList<ui::frmInfo*> openAboutWindows(const ui::MDIForm1& main) {
    QList<ui::frmInfo*> found;
    for (QMdiSubWindow* w : main.mdiArea()->subWindowList())
        if (auto* info = qobject_cast<ui::frmInfo*>(w); info && info->isVisible()) found << info;
    return found;
}

// Centred horizontally on the main window and `twipsBelow` below its vertical centre. Placed
// before it is shown, when its frame is not known yet: the frame's width may differ.
inline bool placedBelowCentre(const QWidget& main, const QWidget& window, int twipsBelow) {
    const QRect m = main.frameGeometry();
    const QRect own = window.frameGeometry();
    const int frame = own.width() - window.width();
    return qAbs(own.x() - (m.x() + m.width() / 2 - own.width() / 2)) <= frame &&
           qAbs(own.y() - (m.y() + m.height() / 2 - own.height() / 2 + ui::twips(twipsBelow))) <= frame;
}

}  // namespace vh::test
