#pragma once
// A file's bytes, to show that something left it as it was: none when it cannot be read.

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/file_ops.h"

namespace vh::test {

inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
    return readWholeFile(path).value_or(std::vector<std::uint8_t>{});
}

}  // namespace vh::test
