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
    // Records written with these names (each cut as a record stores it), every other one holding
    // another name instead: those give the full names back, these keep their own.
    const std::string other = "/elsewhere.vdh";
    auto storedFor = [&](std::size_t k) { return k % 2 ? other : vh::recordPath(names[k]); };
    vh::Configuration stored;
    stored.lastFile = storedFor(0);
    for (std::size_t k = 0; k < vh::kRecentFileCount; ++k) stored.recent[k] = storedFor(k + 1);
    const vh::Configuration merged = vh::withFullNames(stored, names);
    auto expected = [&](std::size_t k, const std::string& entry) {
        return k % 2 || names[k].empty() ? entry : names[k];
    };
    if (merged.lastFile != expected(0, stored.lastFile)) __builtin_trap();
    for (std::size_t k = 0; k < vh::kRecentFileCount; ++k)
        if (merged.recent[k] != expected(k + 1, stored.recent[k])) __builtin_trap();
    return 0;
}
