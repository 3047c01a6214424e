#pragma once
// The program's own icon, the drawing the desktop shows in its menu, built into the program at
// the sizes a window's title bar and task switcher ask for.

#include <QIcon>

namespace vh::ui {

QIcon programIcon();

}  // namespace vh::ui
