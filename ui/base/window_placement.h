#pragma once
// Where a tool window opens: centred horizontally on the main window and a number of twips
// below the main window's vertical centre (negative: above), as each window's design gives it.

class QWidget;

namespace vh::ui {

void placeBelowCentreOf(QWidget* window, const QWidget* mainWindow, int twipsBelowCentre);
// Shows a top-level window at that place, placed again once the desktop has drawn its frame,
// and gives it the keyboard.
void showBelowCentreOf(QWidget* window, const QWidget* mainWindow, int twipsBelowCentre);

}  // namespace vh::ui
