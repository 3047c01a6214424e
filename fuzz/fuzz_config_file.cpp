// The configuration file's reader alone, in memory: the window's position, the last loan file
// and the recent list, and the list as SaveRecentFileName rewrites it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/formats/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::Configuration c = vh::parseConfiguration(std::vector<std::uint8_t>(data, data + size));
    // Every entry read back is what a record can hold.
    if (c.lastFile.size() > 4 * vh::kConfigPathWidth) __builtin_trap();
    for (const std::string& entry : c.recent)
        if (entry.size() > 4 * vh::kConfigPathWidth) __builtin_trap();
    const auto next = vh::recentFilesWith(c.recent, c.lastFile);
    if (next && (*next)[0] != c.lastFile) __builtin_trap();
    return 0;
}
