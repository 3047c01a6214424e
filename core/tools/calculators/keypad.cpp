/*
 * Runs a strictly left-to-right calculator one key at a time: pressKey copies the given state,
 * lets one handler change the copy and returns it with any message. lastInput decides what each
 * key does: digits and the point build the Readout text, and each operator key counts the numbers
 * entered, folding the pending operator into firstOperand once a second number is complete. The
 * running result stays a display text until an operation computes a number, which keypadNumberText
 * formats for the Readout.
 */
#include "core/tools/calculators/keypad.h"

#include <charconv>
#include <cmath>

#include "core/common/numeric_text.h"

namespace vh {

namespace {

std::optional<double> valueOf(const std::variant<double, std::string>& operand) {
    if (const double* number = std::get_if<double>(&operand)) return *number;
    return parseNumber(std::get<std::string>(operand));
}

std::string textOf(const std::variant<double, std::string>& operand) {
    if (const double* number = std::get_if<double>(&operand)) return keypadNumberText(*number);
    return std::get<std::string>(operand);
}

// Digits go in front of the trailing point until the point key is pressed: after a reset the
// Readout is ".", a '7' makes it "7." and a '3' makes it "73.". Once decimalEntered is set they
// are appended, so "73." and '5' give "73.5". The first digit after a lone '-' starts afresh and
// puts the sign back in front.
void pressDigit(KeypadState& s, char digit) {
    if (s.lastInput != "NUMS") {
        s.Readout = ".";
        s.decimalEntered = false;
    }
    if (s.decimalEntered) {
        s.Readout += digit;
    } else if (const auto point = s.Readout.find('.'); point != std::string::npos) {
        s.Readout = s.Readout.substr(0, point) + digit + ".";
    }
    if (s.lastInput == "NEG") s.Readout = "-" + s.Readout;
    s.lastInput = "NUMS";
}

void pressDecimal(KeypadState& s) {
    // Starts a new "0." or "-0." unless digits are being typed; in that case the existing point
    // stays and later digits follow it.
    if (s.lastInput == "NEG")
        s.Readout = "-0.";
    else if (s.lastInput != "NUMS")
        s.Readout = "0.";
    s.decimalEntered = true;
    s.lastInput = "NUMS";
}

// The percentage replaces the Readout and '%' replaces the pending operator, which applyPending
// multiplies by: 200 X 10 % = gives 200 × 0.1 = 20, and so does 200 + 10 % =.
void pressPercent(KeypadState& s) {
    if (const auto value = parseNumber(s.Readout)) s.Readout = keypadNumberText(*value / 100.0);
    s.lastInput = "Ops";
    s.pendingOperator = '%';
    ++s.operationCount;
    s.decimalEntered = true;
}

// Applies the pending operator to the two operands; a result that cannot be computed leaves the
// first operand as it was.
void applyPending(KeypadState& s, std::optional<std::string>& message) {
    const auto first = valueOf(s.firstOperand);
    const auto second = parseNumber(s.secondOperand);
    std::optional<double> result;
    switch (s.pendingOperator) {
        case '+':
            if (first && second) result = *first + *second;
            break;
        case '-':
            if (first && second) result = *first - *second;
            break;
        case 'X':
        case '%':
            if (first && second) result = *first * *second;
            break;
        case '/':
            if (second && *second == 0.0)
                message = kDivideByZero;
            else if (first && second)
                result = *first / *second;
            break;
        // After '=', the next operator key starts from the number then on display and drops the
        // earlier result.
        case '=':
            result = second;
            break;
        default:
            break;
    }
    if (result && std::isfinite(*result)) s.firstOperand = *result;
}

void pressOperator(KeypadState& s, char op, std::optional<std::string>& message) {
    const std::string candidate = s.Readout;
    if (s.lastInput == "NUMS") ++s.operationCount;
    switch (s.operationCount) {
        case 0:
            // With no number entered yet, '-' marks the coming number negative; any other operator
            // only becomes the pending one.
            if (op == '-' && s.lastInput != "NEG") {
                s.Readout = "-" + s.Readout;
                s.lastInput = "NEG";
            }
            break;
        case 1:
            s.firstOperand = s.Readout;
            // A '-' straight after another operator starts a negative second operand and keeps the
            // pending operator, so 5 X - 3 = gives -15; after '=' it becomes the operator as
            // usual.
            if (op == '-' && s.lastInput != "NUMS" && s.pendingOperator != '=') {
                s.Readout = "-";
                s.lastInput = "NEG";
            }
            break;
        // The second number completes a pair: the pending operator folds it into firstOperand and
        // the display shows the running result, so 2 + 3 X 4 = gives 20, not 14.
        case 2:
            s.secondOperand = candidate;
            applyPending(s, message);
            s.Readout = textOf(s.firstOperand);
            s.operationCount = 1;
            break;
        default:
            break;
    }
    // Returning here keeps the earlier pending operator while a minus sign waits for its digits.
    if (s.lastInput == "NEG") return;
    s.lastInput = "OPS";
    s.pendingOperator = op;
}

}  // namespace

std::optional<KeypadKey> keypadKeyFromCaption(std::string_view caption) {
    if (caption.size() == 1) {
        const char c = caption[0];
        if (c >= '0' && c <= '9') return KeypadKey{KeypadKeyKind::Digit, c};
        if (c == '.') return KeypadKey{KeypadKeyKind::Decimal, c};
        if (c == '%') return KeypadKey{KeypadKeyKind::Percent, c};
        if (c == '/' || c == '+' || c == 'X' || c == '-' || c == '=') return KeypadKey{KeypadKeyKind::Operator, c};
    }
    if (caption == "Del") return KeypadKey{KeypadKeyKind::CancelEntry, 0};
    if (caption == "Clear") return KeypadKey{KeypadKeyKind::Cancel, 0};
    return std::nullopt;
}

KeypadOutcome pressKey(const KeypadState& state, KeypadKey key) {
    KeypadOutcome out{state, std::nullopt};
    KeypadState& s = out.state;
    switch (key.kind) {
        case KeypadKeyKind::Digit: pressDigit(s, key.symbol); break;
        case KeypadKeyKind::Decimal: pressDecimal(s); break;
        case KeypadKeyKind::Percent: pressPercent(s); break;
        case KeypadKeyKind::Operator: pressOperator(s, key.symbol, out.message); break;
        // Only the entry is cleared: the operands, the count and the pending operator stay, so the
        // pending operation continues with the next number.
        case KeypadKeyKind::CancelEntry:
            s.Readout = "0.";
            s.decimalEntered = false;
            s.lastInput = "CE";
            break;
        case KeypadKeyKind::Cancel: s = KeypadState{}; break;
    }
    return out;
}

std::string keypadNumberText(double value) {
    if (value == 0.0) return "0";  // no "-0"
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    std::string result(text, end);
    for (char& c : result)
        if (c == 'e') c = 'E';
    return result;
}

}  // namespace vh
