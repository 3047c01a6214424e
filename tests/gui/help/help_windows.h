#pragma once
// Finding the help windows a test opened through the main window.

#include <QApplication>
#include <QList>
#include <QMdiArea>
#include <QWidget>

#include "gui/help/about_window.h"
#include "gui/main/mdi_form.h"
#include "tests/gui/support/placement_check.h"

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

}  // namespace vh::test
