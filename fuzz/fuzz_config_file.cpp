// The configuration file and its companion of full names as start-up reads them, and the recent
// list rewritten from what they held.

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
    // The same bytes as the companion of full names: whatever they hold, at most nine names.
    const auto names = vh::parseFullNames(std::string(data, data + size));
    const vh::Configuration merged = vh::withFullNames(c, names);
    if (!merged.lastFile.empty() && merged.lastFile != c.lastFile && merged.lastFile != names[0]) __builtin_trap();
    return 0;
}
