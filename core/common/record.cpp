/*
 * Moves text in and out of records. putText converts UTF-8 to Windows-1252 and writes exactly
 * `width` bytes, padding with spaces. getText converts a field's bytes back without trimming them;
 * trimSpaces does the trimming.
 */
#include "core/common/record.h"

#include <cstring>

#include "core/common/cp1252.h"

namespace vh {

void putText(Record& r, std::size_t offset, std::size_t width, std::string_view utf8) {
    const std::string bytes = utf8ToCp1252(utf8, width);
    for (std::size_t i = 0; i < width; ++i)
        r[offset + i] = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : static_cast<std::uint8_t>(' ');
}

std::string getText(const Record& r, std::size_t offset, std::size_t width) {
    return cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(r.data() + offset), width));
}

Record textRecord(std::string_view utf8) {
    Record r{};
    putText(r, 0, kRecordSize, utf8);
    return r;
}

// Trims spaces only, not tabs, because record fields are padded with spaces.
std::string trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

}  // namespace vh
