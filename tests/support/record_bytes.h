#pragma once
// Reads a field straight from a record's bytes, to check a layout independently of its codec.

#include <cstddef>
#include <cstring>

#include "core/common/record.h"

namespace vh::test {

template <typename T>
T at(const Record& r, std::size_t offset) {
    T value;
    std::memcpy(&value, r.data() + offset, sizeof(T));
    return value;
}

}  // namespace vh::test
