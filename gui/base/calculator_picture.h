#pragma once
// The small calculator picture that tool windows show as their way to the Calculators window.

#include <QPixmap>

namespace vh::ui {

// Drawn, so that it looks the same on every desktop.
QPixmap calculatorPicture();

}  // namespace vh::ui
