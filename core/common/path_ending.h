#pragma once
// Whether a file name ends in an extension, as a user may type it in any case ("REPORT.PDF").

#include <cctype>
#include <string>
#include <string_view>

namespace vh {

// `ending` in lower case, e.g. ".pdf".
inline bool hasEnding(const std::string& path, std::string_view ending) {
    if (path.size() < ending.size()) return false;
    const std::size_t start = path.size() - ending.size();
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[start + i])) != ending[i]) return false;
    return true;
}

}  // namespace vh
