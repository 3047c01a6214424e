#pragma once
// The request a second start of the program sends to the running one over the local socket: the
// loan file to open, or nothing (only to see the window). Anyone on the machine who may reach the
// socket can send any bytes, so a request is read strictly and anything else is no request.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vh {

struct HandOffRequest {
    std::string path;  // UTF-8, absolute; empty: only bring the window forward
};

// The bytes of one whole request as the second start writes them: one text in Qt's stream form
// (a 32-bit big-endian byte count, 0xFFFFFFFF for none, then UTF-16 big-endian) and nothing after
// it. Nullopt unless that text is empty or one absolute path of at most kMaxHandOffPath bytes of
// UTF-8 without control characters.
std::optional<HandOffRequest> parseHandOffRequest(std::span<const std::uint8_t> bytes);

inline constexpr std::size_t kMaxHandOffPath = 4096;

// What a request asks once its turn comes: only to show the window, to open a regular file (or a
// link to one), or nothing, for a name that is no regular file now (a folder, a device, gone).
enum class HandOffAction { ShowWindow, Open, Ignore };
HandOffAction handOffAction(const HandOffRequest& request);

}  // namespace vh
