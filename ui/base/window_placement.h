#pragma once
// Where a tool window opens: centred horizontally on the main window and a number of twips
// below the main window's vertical centre (negative: above), as each window's design gives it.

class QWidget;

namespace vh::ui {

void placeBelowCentreOf(QWidget* window, const QWidget* mainWindow, int twipsBelowCentre);

}  // namespace vh::ui
