// The configuration file's companion of full names alone, in memory: the nine names, and the
// records' entries replaced by them where a record holds what it would store for the name.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/formats/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto names = vh::parseFullNames(std::string(data, data + size));
    // A name holds no more than the bytes it came from.
    for (const std::string& name : names)
        if (name.size() > size) __builtin_trap();
    // Records written with these names (each cut as a record stores it) give the full names back.
    vh::Configuration stored;
    stored.lastFile = vh::recordPath(names[0]);
    for (int k = 0; k < vh::kRecentFileCount; ++k) stored.recent[k] = vh::recordPath(names[k + 1]);
    const vh::Configuration merged = vh::withFullNames(stored, names);
    if (merged.lastFile != (names[0].empty() ? stored.lastFile : names[0])) __builtin_trap();
    for (int k = 0; k < vh::kRecentFileCount; ++k)
        if (merged.recent[k] != (names[k + 1].empty() ? stored.recent[k] : names[k + 1])) __builtin_trap();
    // A record that holds another name keeps its own.
    vh::Configuration other = stored;
    other.lastFile = "/elsewhere.vdh";
    if (names[0] != "/elsewhere.vdh" && vh::withFullNames(other, names).lastFile != "/elsewhere.vdh") __builtin_trap();
    return 0;
}
