#pragma once
// What the old-format targets check of the item reader: any bytes give items that lie within
// them, and no more items than bytes and one.

#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "core/formats/old_format_parser.h"

namespace vh::fuzz {

inline void checkItems(std::string_view text) {
    DelimitedTextReader reader(text);
    std::size_t items = 0;
    while (auto item = reader.next()) {
        if (item->size() > text.size() || ++items > text.size() + 1) std::abort();
    }
}

}  // namespace vh::fuzz
