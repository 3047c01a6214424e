#pragma once
// Where a tool window opens: centred horizontally on the main window and a number of twips
// below the main window's vertical centre (negative: above), as each window's design gives it;
// and the one instance of each window.

class QWidget;

namespace vh::ui {

void placeBelowCentreOf(QWidget* window, const QWidget* mainWindow, int twipsBelowCentre);
// Shows a top-level window at that place, placed again once the desktop has drawn its frame,
// and gives it the keyboard.
void showBelowCentreOf(QWidget* window, const QWidget* mainWindow, int twipsBelowCentre);

// A window that is open already is shown and brought forward instead of opening another; true
// when there was one.
bool raiseExisting(QWidget* window);

}  // namespace vh::ui
