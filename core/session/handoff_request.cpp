/*
 * Reads the bytes that a second start sends to the running program and decides what the request
 * asks for. parseHandOffRequest accepts only one UTF-16 big-endian text, turns it into UTF-8
 * through appendUtf8, and rejects anything malformed. handOffAction then looks at the resulting
 * path on disk.
 */
#include "core/session/handoff_request.h"

#include "core/common/file_ops.h"

namespace vh {

namespace {

// Picks 1 to 4 UTF-8 bytes by the code point's range; for example, U+00E9 is below 0x800 and gives
// 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Covers the C0 controls, DEL and the C1 range.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::optional<HandOffRequest> parseHandOffRequest(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const std::uint32_t count = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    const auto text = bytes.subspan(4);
    if (count == 0xFFFFFFFFu) {
        if (!text.empty()) return std::nullopt;
        return HandOffRequest{};
    }
    // A count of 0 passes and yields an empty path, the same result as the 0xFFFFFFFF form; an odd
    // count cannot hold whole UTF-16 units.
    if (count != text.size() || count % 2 != 0) return std::nullopt;
    HandOffRequest request;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        char32_t c = static_cast<char32_t>((text[i] << 8) | text[i + 1]);
        if (c >= 0xDC00 && c <= 0xDFFF) return std::nullopt;  // a low surrogate without its high one
        // A high surrogate needs a low one next; for example, D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 >= text.size()) return std::nullopt;
            const char32_t low = static_cast<char32_t>((text[i + 2] << 8) | text[i + 3]);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        if (isControl(c)) return std::nullopt;
        appendUtf8(request.path, c);
        // The limit is checked after every append, so a path of exactly kMaxHandOffPath bytes
        // passes.
        if (request.path.size() > kMaxHandOffPath) return std::nullopt;
    }
    if (!request.path.empty() && request.path.front() != '/') return std::nullopt;
    return request;
}

HandOffAction handOffAction(const HandOffRequest& request) {
    if (request.path.empty()) return HandOffAction::ShowWindow;
    // The disk is checked only now, so a path that parsed earlier may still give Ignore.
    return isRegularFile(request.path) ? HandOffAction::Open : HandOffAction::Ignore;
}

}  // namespace vh
