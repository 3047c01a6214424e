#pragma once
// Whole-file operations. Every replacement of a file goes through a temporary file in the same
// folder and a rename, so the old content stays intact until the new one is complete.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vh {

// The whole file, or nullopt when it cannot be read or is larger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path,
                                                       std::uint64_t maxBytes = 1ULL << 30);
// The first `maxBytes` bytes of a file (all of a shorter one); nullopt when it cannot be read or
// is no regular file.
std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::uint64_t maxBytes);

// Flushed: the new content is on disk before the rename (the user's files). Scratch: the rename
// alone keeps the file whole when the program dies, without waiting for the disk (the working
// file and its undo copy, rewritten at every edit and deleted at exit).
enum class Durability { Flushed, Scratch };

// A new content for `path` written in full to a temporary file beside it, which commit() renames
// over `path` (keeping its permission bits); removed when never committed. When `path` is a
// symbolic link, the file it points to is replaced (beside that file) and the link stays. Several
// staged files committed one after another replace their targets together or, when a write fails
// first, not at all.
class StagedFile {
public:
    StagedFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
               Durability durability = Durability::Flushed);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool written() const { return error_.empty(); }
    // False (and the target untouched) when the file was not written or cannot be renamed.
    bool commit();
    // The step that failed with the system's reason ("cannot create a file in /x: Permission
    // denied"); empty while nothing failed.
    const std::string& error() const { return error_; }

private:
    std::string target_;
    std::string temp_;
    std::string error_;
};

// Writes `bytes` to a new file beside `path` and renames it over `path` (a StagedFile committed).
// False (and `path` untouched) when any step fails; `why` then gets the step and the system's reason.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         Durability durability = Durability::Flushed, std::string* why = nullptr);

// Byte-for-byte copy of `from` onto `to`, replacing `to` atomically.
bool copyFileAtomically(const std::string& from, const std::string& to, Durability durability = Durability::Flushed);

// The file a chain of symbolic links ends at (`path` itself when it is none; a dangling link
// gives the path it points to).
std::string resolveSymbolicLinks(const std::string& path);

bool fileExists(const std::string& path);
// A regular file, or a link to one: no folder, device, pipe or socket.
bool isRegularFile(const std::string& path);
std::optional<std::uint64_t> fileSize(const std::string& path);
// Removes a file; true when it is gone afterwards (also when it never existed).
bool removeFile(const std::string& path);
// `folder` joined with a file name.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace vh
