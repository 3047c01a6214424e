#pragma once
// The keypad calculator: a four-function calculator evaluating strictly left to right.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vh {

enum class KeypadKeyKind { Digit, Decimal, Operator, Percent, CancelEntry, Cancel };

struct KeypadKey {
    KeypadKeyKind kind = KeypadKeyKind::Cancel;
    char symbol = 0;  // the digit '0'-'9', or the operator '/', '+', 'X', '-', '='
};

// "0"-"9", ".", "+", "-", "X", "/", "=", "%", "Del", "Clear" (the buttons' captions); nullopt otherwise.
std::optional<KeypadKey> keypadKeyFromCaption(std::string_view caption);

struct KeypadState {
    std::string Readout = "0.";
    std::variant<double, std::string> firstOperand = 0.0;  // the running result, a number or a display text
    std::string secondOperand = "0";
    int operationCount = 0;
    char pendingOperator = ' ';        // ' ', '+', '-', 'X', '/', '=', '%'
    std::string lastInput = "NONE";    // "NONE", "NUMS", "NEG", "OPS", "Ops", "CE"
    bool decimalEntered = false;
};

inline constexpr const char* kDivideByZero = "Can't divide by zero";
inline constexpr const char* kKeypadMessageTitle = "Calculator";

struct KeypadOutcome {
    KeypadState state;
    std::optional<std::string> message;  // shown with the exclamation icon and kKeypadMessageTitle
};

KeypadOutcome pressKey(const KeypadState& state, KeypadKey key);

// A result as the display shows it: at most 15 significant digits, no trailing zeros ("0.3", "20").
std::string keypadNumberText(double value);

}  // namespace vh
