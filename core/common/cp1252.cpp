/*
 * Converts text between UTF-8 and the single-byte Windows-1252 code page. Both directions share
 * one 32-entry table for the bytes 0x80 to 0x9F, and every other byte stands for the code point of
 * the same value. utf8ToCp1252 decodes each UTF-8 sequence and maps it back with toByte, while
 * cp1252ToUtf8 copies ASCII runs and encodes each high byte with appendUtf8.
 */
#include "core/common/cp1252.h"

#include <algorithm>
#include <cstdint>

namespace vh {

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr char32_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t toCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

int toByte(char32_t cp) {
    // ASCII and 0xA0 to 0xFF map to themselves; other code points are looked up in the table, and
    // any not found gives -1, which the caller writes as '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

// Code points reaching here come from toCodePoint and are all below 0x10000, so three bytes at
// most suffice: 0xE9 gives C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string utf8ToCp1252(std::string_view utf8, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(utf8.size(), maxBytes));
    std::size_t i = 0;
    // Each pass appends exactly one byte, so the output stops at maxBytes even in the middle of
    // the input.
    while (i < utf8.size() && out.size() < maxBytes) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the length: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx 3,
        // 11110xxx 4; a stray continuation byte or 0xF8 and above gives 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t cp = 0;
        bool valid = length > 0 && i + length <= utf8.size();
        if (valid) {
            cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
            for (int k = 1; k < length; ++k) {
                const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
                if ((next & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        // A bad sequence costs one '?' and a step of one byte, so decoding resumes at the next
        // byte: "\xC3A" gives "?A".
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        const int byte = toByte(cp);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        // A run of ASCII is the same in both.
        std::size_t end = i;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
        out.append(bytes.data() + i, end - i);
        if (end < bytes.size()) appendUtf8(out, toCodePoint(static_cast<unsigned char>(bytes[end++])));
        i = end;
    }
    return out;
}

}  // namespace vh
