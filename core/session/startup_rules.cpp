/*
 * Start-up rules as pure functions: window placement, the command-line path, the minimum screen
 * size, and pixels to twips at 15 per pixel.
 */
#include "core/session/startup_rules.h"

#include <algorithm>

namespace vh {

namespace {
constexpr int kTwipsPerPixel = 15;
}

int placeWindowEdge(int stored, int screenSize, int windowSize) {
    // A stored edge is kept only within 0 to screen minus window; e.g. screen 1000 and window 400
    // turn a stored 700 into 300.
    if (stored < 0 || stored > screenSize - windowSize) return (screenSize - windowSize) / 2;
    return stored;
}

std::string commandLinePath(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& a : arguments) {
        if (!line.empty()) line += ' ';
        line += a;
    }
    // The last character is dropped whether or not it is a quote, and a lone quote gives an empty
    // path.
    if (!line.empty() && line.front() == '"') return line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
    return line;
}

bool screenTooSmall(int widthTwips, int heightTwips) { return widthTwips < 11900 || heightTwips < 9000; }

std::int16_t edgeInTwips(int pixels) {
    const long twips = static_cast<long>(pixels) * kTwipsPerPixel;
    // e.g. 3000 pixels are 45,000 twips, clamped to 32,767.
    return static_cast<std::int16_t>(std::clamp<long>(twips, INT16_MIN, INT16_MAX));
}

}  // namespace vh
