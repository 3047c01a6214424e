/*
 * Positions tool windows relative to the main window's frame, converting twips to pixels, and
 * brings a window that is already open forward instead of opening another.
 */
#include "gui/base/window_placement.h"

#include <QWidget>

#include "gui/base/layout_units.h"

namespace vh::ui {

void placeBelowCentreOf(QWidget* window, const QWidget* mainWindow, int twipsBelowCentre) {
    if (!window || !mainWindow) return;
    const QRect main = mainWindow->frameGeometry();
    const QSize own = window->frameGeometry().size();
    // A negative offset is converted by its magnitude: twips(300) is 20, and -300 gives -20, where
    // twips(-300) would truncate to -19.
    const int below = twipsBelowCentre >= 0 ? twips(twipsBelowCentre) : -twips(-twipsBelowCentre);
    window->move(main.x() + main.width() / 2 - own.width() / 2, main.y() + main.height() / 2 - own.height() / 2 + below);
}

void showBelowCentreOf(QWidget* window, const QWidget* mainWindow, int twipsBelowCentre) {
    placeBelowCentreOf(window, mainWindow, twipsBelowCentre);
    window->show();
    // Before show() the frame size may lack the desktop's decorations, so the second placement
    // centres the size with its frame.
    placeBelowCentreOf(window, mainWindow, twipsBelowCentre);
    window->raise();
    window->activateWindow();
}

bool raiseExisting(QWidget* window) {
    if (!window) return false;
    // A minimized one comes back to its size, as the user asked to see it.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

}  // namespace vh::ui
