/*
 * Maps a field type to its record width: 2, 4 or 8 bytes for numbers and dates, otherwise the
 * width passed in.
 */
#include "core/common/record_layout.h"

namespace vh {

std::size_t fieldWidth(FieldType type, std::size_t textWidth) {
    switch (type) {
        case FieldType::Int16: return 2;
        case FieldType::Single: return 4;
        case FieldType::Currency:
        case FieldType::Date: return 8;
        default: return textWidth;
    }
}

}  // namespace vh
