#pragma once
// Start-up's small rules: where the main window goes and which loan file the command line names.

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

// One edge of the main window from the stored value: kept when the window then lies on the
// screen, else centred ((screen - window) / 2). All in the same unit.
int placeWindowEdge(int stored, int screenSize, int windowSize);

// The loan file named on the command line (the arguments after the program's name, joined by
// spaces as the command line held them); a leading double quote drops the first and the last
// character. Empty when no file is named.
std::string commandLinePath(const std::vector<std::string>& arguments);

// The resolution message's rule: a screen narrower than 11,900 twips or lower than 9,000.
bool screenTooSmall(int widthTwips, int heightTwips);

// A window edge in pixels as the configuration stores it: twips in a 16-bit integer, clamped.
std::int16_t edgeInTwips(int pixels);

}  // namespace vh
