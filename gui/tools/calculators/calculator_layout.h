#pragma once
// The Calculators window's frames side by side, drawn up in twips, and its font sizes.

namespace vh::ui {

constexpr int kFrameTop = 60;
constexpr int kFrameLeft = 120;
constexpr int kFrameGap = 120;
constexpr int kFrame2Width = 6240;
constexpr int kCalculator1Width = 3000;
constexpr int kFrameHeight = 4200;
constexpr int kWindowWidth = kFrameLeft + kFrame2Width + kFrameGap + kCalculator1Width + kFrameLeft;
constexpr int kWindowHeight = kFrameTop + kFrameHeight + 120;

// A font size in points as pixels, at 20 twips to the point.
constexpr int pointPixels(int points) { return (points * 20 + 7) / 15; }

// The window's own font and the larger one of the entry fields.
constexpr int kSmallPoints = 8;
constexpr int kFieldPoints = 10;

}  // namespace vh::ui
