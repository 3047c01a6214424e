/*
 * Tests the rules applied at start-up: where a stored window edge is placed on the screen, how a
 * file path is rebuilt from command-line arguments, when the screen counts as too small, and how a
 * pixel edge is turned into twips.
 */
#include "core/session/startup_rules.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

struct EdgeCase {
    int stored, screen, window, expected;
};

// A stored edge stays if the window still fits from it; otherwise it is centred at (screen -
// window) / 2, so 225 on 1024 with an 800 window gives 112, and -1 on 768 with a 600 window gives
// 84.
TEST(StartupRules, WindowEdgeStaysOnTheScreenOrIsCentred) {
    const EdgeCase cases[] = {
        {0, 1024, 800, 0},     {224, 1024, 800, 224}, {-200, 1024, 800, 112},
        {225, 1024, 800, 112}, {-1, 768, 600, 84},    {5000, 1920, 800, 560},
        {0, 800, 800, 0},      {10, 800, 800, 0},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(placeWindowEdge(c.stored, c.screen, c.window), c.expected) << c.stored << " on " << c.screen;
}

TEST(StartupRules, CommandLinePath) {
    EXPECT_EQ(commandLinePath({}), "");
    EXPECT_EQ(commandLinePath({"/home/me/loan.vdh"}), "/home/me/loan.vdh");
    EXPECT_EQ(commandLinePath({"/home/me/my loans/a.vdh"}), "/home/me/my loans/a.vdh");
    // An unquoted path with spaces arrives in pieces; the command line held it whole.
    EXPECT_EQ(commandLinePath({"/home/me/my", "loans/a.vdh"}), "/home/me/my loans/a.vdh");
    // Quotes around the whole path are dropped, and a lone quote leaves nothing.
    EXPECT_EQ(commandLinePath({"\"/home/me/my loans/a.vdh\""}), "/home/me/my loans/a.vdh");
    EXPECT_EQ(commandLinePath({"\"C:\\x y\\a.vdh\""}), "C:\\x y\\a.vdh");
    EXPECT_EQ(commandLinePath({"\""}), "");
}

TEST(StartupRules, ResolutionMessageBelow800By600) {
    // Sizes are in twips, 15 to a pixel, so 12000 by 9000 is 800 by 600; 11900 still passes, while
    // 11895 and 8985 do not.
    EXPECT_FALSE(screenTooSmall(12000, 9000));  // 800 x 600 pixels
    EXPECT_FALSE(screenTooSmall(11900, 9000));
    EXPECT_TRUE(screenTooSmall(11895, 9000));
    EXPECT_TRUE(screenTooSmall(12000, 8985));
    EXPECT_TRUE(screenTooSmall(9600, 7200));  // 640 x 480
}

TEST(StartupRules, EdgeInTwipsIsClampedTo16Bits) {
    // Pixels times 15, clamped to a signed 16-bit value: 3000 gives 45000, which becomes 32767.
    EXPECT_EQ(edgeInTwips(0), 0);
    EXPECT_EQ(edgeInTwips(100), 1500);
    EXPECT_EQ(edgeInTwips(-20), -300);
    EXPECT_EQ(edgeInTwips(3000), 32767);
    EXPECT_EQ(edgeInTwips(-3000), -32768);
}

}  // namespace
}  // namespace vh
