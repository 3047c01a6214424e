#pragma once
// The small calculator picture that tool windows show as their way to the Calculators window.

#include <QPixmap>
#include <QRect>
#include <functional>

class QLabel;
class QWidget;

namespace vh::ui {

// Drawn, so that it looks the same on every desktop.
QPixmap calculatorPicture();

// The picture at `at` in `parent`, named `name`: a click on it, or Ctrl+L (the main window's key
// for the Calculators) anywhere in its window, runs `open`; a screen reader presses it as the
// button "Calculators".
QLabel* addCalculatorPicture(QWidget* parent, const char* name, const QRect& at, std::function<void()> open);

}  // namespace vh::ui
