/*
 * Implements the keypad command. Every argument is first turned into a KeypadKey, so an unknown
 * caption stops the command before any key is pressed. The keys are then pressed in order on one
 * KeypadState, which each pressKey result replaces. Plain output writes one line per key as it
 * goes. With --json the steps are collected and written as a single array at the end.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "core/tools/calculators/keypad.h"

namespace vh::cli {

const char* const kKeypadHelp =
    "Usage: vardenholt-cli keypad KEY... [--json]\n\n"
    "Presses the keypad calculator's keys in order, from a fresh calculator, and prints the key and\n"
    "the display after it, one key a line, with a message line where one is shown. The keys are\n"
    "the buttons' captions: 0-9 . + - X / = % Del Clear (one key per argument).\n"
    "With --json, a list of objects with the keys key, display and message (null when none).\n";

int runKeypad(const std::vector<std::string>& argv, std::ostream& out, std::ostream&) {
    OptionSpec options;
    options.flags = {"--json"};
    const Args args(argv, options);
    if (args.positional().empty()) throw UsageError("give at least one key");
    std::vector<KeypadKey> keys;
    for (const std::string& caption : args.positional()) {
        const auto key = keypadKeyFromCaption(caption);
        if (!key) throw UsageError("unknown key '" + caption + "' (keys: 0-9 . + - X / = % Del Clear)");
        keys.push_back(*key);
    }
    KeypadState state;
    JsonArray json;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeypadOutcome result = pressKey(state, keys[i]);
        state = result.state;
        // positional()[i] is the caption of keys[i] because keys was filled from the positional
        // arguments one for one and in the same order.
        const std::string& caption = args.positional()[i];
        if (args.has("--json")) {
            JsonObject step;
            step.add("key", caption).add("display", state.Readout).add("message", result.message);
            json.push(step);
            continue;
        }
        std::string label = caption;
        // resize pads the caption to 8 columns, and would cut a longer one to 8, so every readout
        // starts in the same column.
        label.resize(8, ' ');
        out << label << state.Readout << '\n';
        if (result.message) out << "message: " << *result.message << '\n';
    }
    if (args.has("--json")) out << json.str() << '\n';
    return 0;
}

}  // namespace vh::cli
