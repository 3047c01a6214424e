// The request a second start hands to the running program, read from any bytes a local client
// may send.

#include "core/session/handoff_request.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A text as the second start's stream writes it: its byte count, then UTF-16 big-endian.
Bytes streamed(const std::u16string& text) {
    // The count is in bytes, two for each UTF-16 unit, so u"/a" gives a count of 4 and the header
    // 00 00 00 04.
    const auto count = static_cast<std::uint32_t>(text.size() * 2);
    // The casts keep only the low byte of each shift, which writes the count most significant byte
    // first.
    Bytes b = {static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
               static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
    // A character beyond 16 bits is already two surrogate units in a u16string, so it goes out as
    // four bytes with no special handling here.
    for (char16_t c : text) {
        b.push_back(static_cast<std::uint8_t>(c >> 8));
        b.push_back(static_cast<std::uint8_t>(c & 0xFF));
    }
    return b;
}

// The first stream is taken by value and extended, so the caller's bytes stay as they were; this
// builds the cases with something after a complete stream.
Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the parse table: the name labels a failure through SCOPED_TRACE, and an expected
// empty path stands for a request that only brings the window forward.
struct RequestCase {
    const char* name;
    Bytes bytes;
    std::optional<std::string> path;  // nullopt: no request
};

TEST(HandOffRequest, OnlyOneAbsolutePathWithoutControlCharactersIsARequest) {
    // A count of 0xFFFFFFFF with nothing after it is what the table expects to be read as a
    // request with no text.
    const Bytes none = {0xFF, 0xFF, 0xFF, 0xFF};
    Bytes oddCount = streamed(u"/a");
    // "/a" is counted as 4 bytes; setting the low count byte to 3 claims one and a half
    // characters.
    oddCount[3] = 3;
    Bytes longer = streamed(u"/home/loan.vdh");
    // "/home/loan.vdh" is 14 units, a count of 28; adding 2 claims 30 bytes while only 28 follow.
    longer[3] += 2;
    // The path is exactly kMaxHandOffPath ASCII units, so it is the last length accepted, and one
    // more 'a' is the first length refused.
    const std::u16string longest = u"/" + std::u16string(kMaxHandOffPath - 1, u'a');
    const RequestCase cases[] = {
        {"no text: the window only", none, ""},
        {"an empty text: the window only", streamed(u""), ""},
        {"an absolute path", streamed(u"/home/anna/loan.vdh"), "/home/anna/loan.vdh"},
        {"spaces and letters beyond ASCII", streamed(u"/home/jürgen/Kredit 2€.vdh"), "/home/jürgen/Kredit 2€.vdh"},
        {"a character beyond 16 bits", streamed(u"/tmp/\U0001F3E0.vdh"), "/tmp/\U0001F3E0.vdh"},
        {"the longest path", streamed(longest), std::string(1, '/') + std::string(kMaxHandOffPath - 1, 'a')},
        {"a relative path", streamed(u"loan.vdh"), std::nullopt},
        {"a path too long", streamed(longest + u"a"), std::nullopt},
        {"a line break", streamed(u"/tmp/a\nb.vdh"), std::nullopt},
        {"a tab", streamed(u"/tmp/a\tb.vdh"), std::nullopt},
        {"a zero character", streamed(std::u16string(u"/tmp/a") + u'\0' + u"b"), std::nullopt},
        {"DEL", streamed(u"/tmp/a\x7F"), std::nullopt},
        {"a control character of Latin-1", streamed(u"/tmp/a\x85"), std::nullopt},
        {"two paths", joined(streamed(u"/a.vdh"), streamed(u"/b.vdh")), std::nullopt},
        {"a byte after the path", joined(streamed(u"/a.vdh"), {0}), std::nullopt},
        {"bytes after no text", joined(none, {0, 0}), std::nullopt},
        {"a count beyond the bytes", longer, std::nullopt},
        {"half a character", oddCount, std::nullopt},
        {"a high surrogate alone", streamed(u"/a\xD83C"), std::nullopt},
        {"a high surrogate before a letter", streamed(u"/a\xD83C" u"b"), std::nullopt},
        {"a low surrogate alone", streamed(u"/a\xDFE0"), std::nullopt},
        {"nothing", {}, std::nullopt},
        {"three bytes", {0, 0, 0}, std::nullopt},
        {"text that is no stream", Bytes{'/', 't', 'm', 'p', '/', 'a'}, std::nullopt},
    };
    // SCOPED_TRACE names the case in any failure, and ASSERT_EQ stops a case before *c.path would
    // be read for a request that was not expected.
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = parseHandOffRequest(c.bytes);
        ASSERT_EQ(request.has_value(), c.path.has_value());
        if (request) {
            EXPECT_EQ(request->path, *c.path);
        }
    }
}

TEST(HandOffRequest, OnlyARegularFileOrALinkToOneIsOpened) {
    // The folder holds one of each kind of path the action must tell apart: a regular file, a
    // directory, a link to the file, a link to nothing, a FIFO and a name never created.
    test::TempFolder folder;
    std::ofstream(folder.file("loan.vdh")) << "loan";
    std::filesystem::create_directory(folder.file("dir"));
    std::filesystem::create_symlink(folder.file("loan.vdh"), folder.file("link.vdh"));
    std::filesystem::create_symlink(folder.file("nowhere.vdh"), folder.file("dangling.vdh"));
    // Without a real FIFO the "pipe" case would only test a missing file, so the test stops if
    // mkfifo fails.
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    const struct {
        std::string path;
        HandOffAction action;
    } cases[] = {
        {"", HandOffAction::ShowWindow},
        {folder.file("loan.vdh"), HandOffAction::Open},
        {folder.file("link.vdh"), HandOffAction::Open},
        {folder.file("dir"), HandOffAction::Ignore},
        {folder.file("pipe"), HandOffAction::Ignore},
        {folder.file("dangling.vdh"), HandOffAction::Ignore},
        {folder.file("gone.vdh"), HandOffAction::Ignore},
    };
    // Each path is wrapped in a request as the parser would hand it on; the empty path stands for
    // a start that named no file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(handOffAction(HandOffRequest{c.path}), c.action);
    }
}

}  // namespace
}  // namespace vh
