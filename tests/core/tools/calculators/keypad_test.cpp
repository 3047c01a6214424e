/*
 * Presses calculator buttons by caption: each caption is mapped to a key by keypadKeyFromCaption,
 * and pressKey returns the state that is passed to the next press, together with an optional
 * message. Helpers record the readout after every key, and the tests check the final displays for
 * a table of key sequences, the step-by-step readouts around equals, the divide-by-zero message,
 * Clear's reset of every state field, and captions that name no key.
 */
#include "core/tools/calculators/keypad.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace vh {
namespace {

// The readout after each key in order, and every message in the order it appeared.
struct KeyRun {
    std::vector<std::string> displays;
    std::vector<std::string> messages;
};

// Presses the space-separated button captions in order from a fresh keypad.
KeyRun press(const std::string& keys) {
    KeyRun run;
    KeypadState state;
    std::istringstream in(keys);
    std::string caption;
    while (in >> caption) {
        const auto key = keypadKeyFromCaption(caption);
        EXPECT_TRUE(key.has_value()) << caption;
        // An unknown caption fails the test but is skipped, so the keys after it still run.
        if (!key) continue;
        const KeypadOutcome out = pressKey(state, *key);
        state = out.state;
        run.displays.push_back(state.Readout);
        if (out.message) run.messages.push_back(*out.message);
    }
    return run;
}

struct KeypadCase {
    const char* keys;
    const char* display;  // after the last key
};

TEST(Keypad, DisplaysAfterTheLastKey) {
    // While a number is being typed the readout ends with "."; a result does not. An operator
    // pressed right after another replaces it ("2 + X 3" gives 6), while minus after X makes the
    // operand negative. 10^7 × 10^9 shows as "1E+16", and 1 / 3 shows 15 digits.
    const KeypadCase cases[] = {
        {"Clear", "0."},
        {"Clear 7 . 2 5", "7.25"},
        {"1 2 3", "123."},
        {"Clear - 5 =", "-5."},
        {"2 + 3 X 4 =", "20"},
        {"2 + X 3 =", "6"},
        {"2 X - 3 =", "-6"},
        {"200 X 10 % =", "20"},
        {"200 + 10 % =", "20"},
        {"50 %", "0.5"},
        {"2 + 3 = + 4 =", "9"},
        {"2 + 3 = 5 + 1 =", "6"},
        {"1 + 2 Del 4 =", "5"},
        {"0 . 1 + 0 . 2 =", "0.3"},
        {"1 / 3 =", "0.333333333333333"},
        {". 5", "0.5"},
        {"1 . 5 . 2", "1.52"},
        {"- . 5", "-0.5"},
        {"9 X 9 =", "81"},
        {"1 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 0 0 =", "1E+16"},
        {"0 - 0 =", "0"},
    };
    for (const KeypadCase& c : cases) {
        std::string keys;
        // "200" in the table stands for the keys 2 0 0.
        std::istringstream in(c.keys);
        std::string word;
        while (in >> word) {
            // Only words longer than one character that begin with a digit are split into single
            // digit keys, so "Clear" and "Del" pass through whole.
            if (word.size() > 1 && std::isdigit(static_cast<unsigned char>(word[0]))) {
                for (char d : word) keys += std::string(1, d) + " ";
            } else {
                keys += word + " ";
            }
        }
        const KeyRun run = press(keys);
        EXPECT_EQ(run.displays.back(), c.display) << c.keys;
        EXPECT_TRUE(run.messages.empty()) << c.keys;
    }
}

TEST(Keypad, EqualsContinuesAndADigitStartsAfresh) {
    // After "=" the readout "5" has no dot, and "+" leaves it as it is. A digit typed next starts
    // a new entry ("5.") instead of appending to the result.
    EXPECT_EQ(press("2 + 3 = + 4 =").displays, (std::vector<std::string>{"2.", "2.", "3.", "5", "5", "4.", "9"}));
    EXPECT_EQ(press("2 + 3 = 5 + 1 =").displays, (std::vector<std::string>{"2.", "2.", "3.", "5", "5.", "5", "1.", "6"}));
}

// Dividing by zero shows the message and keeps 9 as the running value, so "+ 1 =" then gives 10.
TEST(Keypad, DivisionByZeroKeepsTheRunningResult) {
    const KeyRun run = press("9 / 0 =");
    EXPECT_EQ(run.displays.back(), "9.");
    EXPECT_EQ(run.messages, std::vector<std::string>{"Can't divide by zero"});
    // The calculation goes on from the kept operand.
    const KeyRun after = press("9 / 0 = + 1 =");
    EXPECT_EQ(after.displays.back(), "10");
}

TEST(Keypad, ClearResetsEverything) {
    KeypadState state;
    for (const char* caption : {"5", "+", "3", "Clear"}) state = pressKey(state, *keypadKeyFromCaption(caption)).state;
    EXPECT_EQ(state.Readout, "0.");
    EXPECT_EQ(state.operationCount, 0);
    EXPECT_EQ(state.pendingOperator, ' ');
    EXPECT_EQ(state.lastInput, "NONE");
    EXPECT_FALSE(state.decimalEntered);
}

TEST(Keypad, UnknownCaptions) {
    // Each caption is one button, so "12" is no key. That is why the display table splits
    // multi-digit words.
    EXPECT_FALSE(keypadKeyFromCaption("x").has_value());
    EXPECT_FALSE(keypadKeyFromCaption("*").has_value());
    EXPECT_FALSE(keypadKeyFromCaption("12").has_value());
    EXPECT_FALSE(keypadKeyFromCaption("").has_value());
}

}  // namespace
}  // namespace vh
