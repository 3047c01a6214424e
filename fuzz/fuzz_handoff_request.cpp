// The request a second start hands to the running program, read from bytes in memory, and what
// the program would do with it. An input whose first byte is even is the request's bytes as any
// local client may send them: a request read from them must be exactly the bytes a second start
// writes for its path, and nothing touches the disk. An odd first byte frames one of a few names
// of a private folder (a loan file, a link to it, a folder, a pipe, a dangling link, a missing
// file, a name with a line break, a relative name, none) as the next bytes choose, whole or
// damaged: a damaged frame is no request, a whole one gives its name back, and only a regular
// file (or a link to one) is opened. No other name is ever looked up, and the folder stays as
// it was made.

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/session/handoff_request.h"
#include "fuzz/fuzz_folder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The code points of valid UTF-8 without overlong forms and surrogates; nullopt otherwise.
std::optional<std::u32string> decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int more = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (more < 0 || (more > 0 && i + static_cast<std::size_t>(more) >= text.size())) return std::nullopt;
        char32_t c = more == 0 ? b : b & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto t = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (t & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out += c;
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

// A path as the second start's stream writes it: its byte count, then UTF-16 big-endian.
Bytes streamed(const std::u32string& text) {
    Bytes units;
    auto unit = [&](char32_t u) {
        units.push_back(static_cast<std::uint8_t>(u >> 8));
        units.push_back(static_cast<std::uint8_t>(u & 0xFF));
    };
    for (char32_t c : text) {
        if (c < 0x10000) {
            unit(c);
        } else {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    const auto n = static_cast<std::uint32_t>(units.size());
    Bytes b = {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
               static_cast<std::uint8_t>(n)};
    b.insert(b.end(), units.begin(), units.end());
    return b;
}

Bytes streamed(const std::string& utf8) { return streamed(*decodeUtf8(utf8)); }

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// A request read from `bytes` is exactly what a second start writes for its path.
void checkRead(const vh::HandOffRequest& request, const Bytes& bytes) {
    if (request.path.empty()) {
        const Bytes none = {0xFF, 0xFF, 0xFF, 0xFF};
        if (bytes != none && bytes != streamed(std::u32string())) std::abort();
        return;
    }
    const auto text = decodeUtf8(request.path);
    if (!text || request.path.front() != '/' || request.path.size() > vh::kMaxHandOffPath) std::abort();
    for (char32_t c : *text)
        if (isControl(c)) std::abort();
    if (streamed(*text) != bytes) std::abort();
}

enum class Kind { Loan, Link, Folder, Pipe, Dangling, Missing, LineBreak, Relative, None };

struct Name {
    const char* name;
    Kind kind;
};

constexpr std::array kNames = {
    Name{"loan.vdh", Kind::Loan},
    Name{"link.vdh", Kind::Link},
    Name{"dir", Kind::Folder},
    Name{"pipe", Kind::Pipe},
    Name{"dangling.vdh", Kind::Dangling},
    Name{"gone.vdh", Kind::Missing},
    Name{"line\nbreak.vdh", Kind::LineBreak},
    Name{"Kredit 2\xE2\x82\xAC \xF0\x9F\x8F\xA0.vdh", Kind::Loan},
    Name{"loan.vdh", Kind::Relative},
    Name{"", Kind::None},
};

// The private folder with its few names, made once.
class Playground {
public:
    Playground() : folder_(fs::absolute(vh::fuzz::folder().fresh("handoff")).string()) {
        vh::fuzz::FuzzFolder::put(path("loan.vdh"), reinterpret_cast<const std::uint8_t*>("loan"), 4);
        vh::fuzz::FuzzFolder::put(path(kNames[7].name), reinterpret_cast<const std::uint8_t*>("loan"), 4);
        vh::fuzz::FuzzFolder::put(path("line\nbreak.vdh"), reinterpret_cast<const std::uint8_t*>("loan"), 4);
        fs::create_directory(path("dir"));
        fs::create_symlink(path("loan.vdh"), path("link.vdh"));
        fs::create_symlink(path("nowhere.vdh"), path("dangling.vdh"));
        if (::mkfifo(path("pipe").c_str(), 0600) != 0) std::abort();
        made_ = snapshot();
    }

    // The name as a client would hand it over.
    std::string handed(const Name& n) const {
        if (n.kind == Kind::None) return "";
        if (n.kind == Kind::Relative) return n.name;
        return path(n.name);
    }

    // The folder, its sub-folder and its files as they were made (a change of an entry changes
    // its folder's time).
    void expectUnchanged() const {
        if (snapshot() != made_) std::abort();
    }

private:
    std::string path(const char* name) const { return folder_ + "/" + name; }

    std::vector<std::int64_t> snapshot() const {
        std::vector<std::int64_t> marks;
        for (const char* name : {"", "dir", "loan.vdh", "line\nbreak.vdh", kNames[7].name, "pipe"}) {
            struct stat st {};
            if (::lstat(path(name).c_str(), &st) != 0) std::abort();
            marks.insert(marks.end(), {static_cast<std::int64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size),
                                       static_cast<std::int64_t>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec});
        }
        return marks;
    }

    std::string folder_;
    std::vector<std::int64_t> made_;
};

const Playground& playground() {
    static const Playground instance;
    return instance;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// One of the private names in a frame the bytes choose: whole, or with its count, length, tail or
// one character changed, or followed by a second text.
void framedName(const std::uint8_t* data, std::size_t size) {
    const Playground& ground = playground();
    if (size < 2) return;
    const Name& name = kNames[data[0] % kNames.size()];
    const std::string handed = ground.handed(name);
    const Bytes whole = name.kind == Kind::None ? Bytes{0xFF, 0xFF, 0xFF, 0xFF} : streamed(handed);
    Bytes bytes = whole;
    const std::uint8_t* rest = data + 2;
    const std::size_t restSize = size - 2;
    switch (data[1] % 6) {
        case 0:
            break;
        case 1:  // another count
            if (restSize >= 4) {
                const std::uint32_t n = bigEndian(rest);
                for (int k = 0; k < 4; ++k) bytes[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(n >> (24 - 8 * k));
            }
            break;
        case 2:  // cut short
            bytes.resize(restSize > 0 ? rest[0] % bytes.size() : 0);
            break;
        case 3:  // bytes after it
            bytes.insert(bytes.end(), rest, rest + restSize);
            break;
        case 4:  // a second text
        {
            const Bytes second = streamed(ground.handed(kNames[(restSize > 0 ? rest[0] : 0) % (kNames.size() - 1)]));
            bytes.insert(bytes.end(), second.begin(), second.end());
            break;
        }
        case 5:  // one byte of the text changed
            if (restSize >= 2 && bytes.size() > 4) bytes[4 + rest[0] % (bytes.size() - 4)] = rest[1];
            break;
    }
    const auto request = vh::parseHandOffRequest(bytes);
    const bool valid = name.kind != Kind::LineBreak && name.kind != Kind::Relative;
    if (bytes == whole && request.has_value() != valid) std::abort();
    if (request) {
        checkRead(*request, bytes);
        // A changed byte may spell another name: only the whole frame of a private name is acted on.
        if (bytes == whole) {
            if (request->path != handed) std::abort();
            const vh::HandOffAction action = vh::handOffAction(*request);
            const vh::HandOffAction expected = name.kind == Kind::None ? vh::HandOffAction::ShowWindow
                                               : name.kind == Kind::Loan || name.kind == Kind::Link
                                                   ? vh::HandOffAction::Open
                                                   : vh::HandOffAction::Ignore;
            if (action != expected) std::abort();
            ground.expectUnchanged();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        const Bytes bytes(data + 1, data + size);
        if (const auto request = vh::parseHandOffRequest(bytes)) checkRead(*request, bytes);
        return 0;
    }
    framedName(data + 1, size - 1);
    return 0;
}
