/*
 * Implements the whole-file helpers on POSIX calls. Reads go through readRegularFile, which
 * refuses anything but a regular file and caps the size. Writes go through StagedFile, which
 * follows symbolic links, writes a temporary file beside the target and renames it over the target
 * only in commit(); its destructor removes the temporary file otherwise. writeFileAtomically and
 * copyFileAtomically build and commit a StagedFile at once.
 */
#include "core/common/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vh {

namespace {

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        // An interrupted write is retried, a short write continues where it stopped, and a write
        // of zero bytes counts as failure so the loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t modeFor(const std::string& path) {
    struct stat st {};
    // An existing target keeps its permission bits, setuid and sticky included.
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and put back at once; a new file
    // gets 0666 less the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string resolveSymbolicLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current(path);
    // A bounded walk, as the kernel bounds it: a loop of links stays a link.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec))) break;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) break;
        // A relative link target is taken from the link's own folder. A loop, or a chain longer
        // than 40, leaves current still a link, which StagedFile reports.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

namespace {

// A regular file's bytes up to `maxBytes`; a longer file gives nullopt, or its first `maxBytes`
// bytes when `cut` is set.
std::optional<std::vector<std::uint8_t>> readRegularFile(const std::string& path, std::uint64_t maxBytes, bool cut) {
    // Non-blocking, so that a FIFO given as a file name is refused instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // fstat on the open descriptor checks the very file that was opened, not whatever the name
    // points to later.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (!cut && static_cast<std::uint64_t>(st.st_size) > maxBytes)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maxBytes)));
    std::uint8_t buffer[65536];
    for (;;) {
        // At most one byte beyond maxBytes is asked for, so a file that grew after fstat is still
        // caught: with maxBytes 10 and 10 bytes read, room is 1 and any further byte means too
        // long.
        const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, maxBytes - bytes.size() + 1));
        const ssize_t n = ::read(fd, buffer, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            if (!cut) {
                ::close(fd);
                return std::nullopt;
            }
            bytes.insert(bytes.end(), buffer, buffer + (maxBytes - bytes.size()));
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path, std::uint64_t maxBytes) {
    return readRegularFile(path, maxBytes, false);
}

std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::uint64_t maxBytes) {
    return readRegularFile(path, maxBytes, true);
}

namespace {

// Reads errno when called, so it must come right after the failing call.
std::string reason(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string folderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

}  // namespace

StagedFile::StagedFile(const std::string& link, const std::vector<std::uint8_t>& bytes, Durability durability)
    // A link stays a link: the new file replaces the file it points to, beside that file.
    : target_(resolveSymbolicLinks(link)) {
    std::error_code ec;
    // Still a link after resolveSymbolicLinks means the walk gave up.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target_, ec))) {
        error_ = link + " is a loop of symbolic links";
        return;
    }
    // mkstemp fills in the X's with a unique suffix and creates the file with mode 0600, hence the
    // fchmod below; lying beside the target keeps the rename on one file system.
    std::string temp = target_ + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error_ = reason("cannot create a file in " + folderOf(target_));
        return;
    }
    // Recorded before writing, so the destructor also removes a half-written file.
    temp_ = temp;
    if (::fchmod(fd, modeFor(target_)) != 0 || !writeAll(fd, bytes.data(), bytes.size()))
        error_ = reason("cannot write " + target_);
    else if (durability == Durability::Flushed && ::fsync(fd) != 0)
        error_ = reason("cannot write " + target_ + " to the disk");
    // A failing close is reported only when nothing failed before, so the first reason is kept.
    if (::close(fd) != 0 && error_.empty()) error_ = reason("cannot write " + target_);
}

StagedFile::~StagedFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool StagedFile::commit() {
    if (!written() || temp_.empty()) return false;
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
        error_ = reason("cannot replace " + target_);
        return false;
    }
    // Cleared so the destructor removes nothing and a second commit returns false.
    temp_.clear();
    return true;
}

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, Durability durability,
                         std::string* why) {
    StagedFile staged(path, bytes, durability);
    const bool done = staged.commit();
    // staged goes out of scope after this, removing the temporary file when nothing was committed.
    if (!done && why) *why = staged.error();
    return done;
}

bool copyFileAtomically(const std::string& from, const std::string& to, Durability durability) {
    auto bytes = readWholeFile(from);
    if (!bytes) return false;
    return writeFileAtomically(to, *bytes, durability);
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::uint64_t> fileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool removeFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    return errno == ENOENT;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace vh
