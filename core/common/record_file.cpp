/*
 * RecordImage keeps a record file as one byte vector, while RecordFile reaches the same layout
 * with pread and pwrite on an open descriptor. Neither stores a count: recordCount divides the
 * byte length by 100, so a trailing partial record is never counted. On a closed RecordFile, read,
 * write and recordCount give nullopt, false and 0.
 */
#include "core/common/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vh {

std::optional<Record> RecordImage::read(long number) const {
    if (number < 1 || number > recordCount()) return std::nullopt;
    Record r;
    const auto offset = static_cast<std::size_t>(number - 1) * kRecordSize;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), kRecordSize, r.begin());
    return r;
}

void RecordImage::write(long number, const Record& record) {
    if (number < 1) return;
    const auto offset = static_cast<std::size_t>(number - 1) * kRecordSize;
    // A schedule grows a record at a time: appended without zeroing it first.
    if (bytes_.size() == offset) {
        bytes_.insert(bytes_.end(), record.begin(), record.end());
        return;
    }
    // A gap is filled with zeros: writing record 5 into an image of 2 records leaves records 3 and
    // 4 all zeros.
    if (bytes_.size() < offset + kRecordSize) bytes_.resize(offset + kRecordSize, 0);
    std::copy(record.begin(), record.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}

RecordImage RecordImage::firstRecords(std::vector<std::uint8_t> bytes, long count) {
    RecordImage image(std::move(bytes));
    // The truncation also drops any partial tail, because recordCount counts whole records only; a
    // negative count leaves no records.
    image.truncate(std::min(image.recordCount(), count));
    return image;
}

void RecordImage::truncate(long count) {
    if (count < 0) count = 0;
    const auto size = static_cast<std::size_t>(count) * kRecordSize;
    // Never grows the image.
    if (size < bytes_.size()) bytes_.resize(size);
}

RecordFile::~RecordFile() { close(); }

// The source is reset to −1 so its destructor does not close the descriptor it handed over.
RecordFile::RecordFile(RecordFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool RecordFile::open(const std::string& path, bool readOnly) {
    close();
    // A read-only open never creates the file, and O_CLOEXEC keeps the descriptor out of child
    // processes.
    fd_ = ::open(path.c_str(), readOnly ? (O_RDONLY | O_CLOEXEC) : (O_RDWR | O_CREAT | O_CLOEXEC), 0666);
    return fd_ >= 0;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::optional<Record> RecordFile::read(long number) const {
    if (fd_ < 0 || number < 1) return std::nullopt;
    Record r;
    const off_t offset = static_cast<off_t>(number - 1) * static_cast<off_t>(kRecordSize);
    std::size_t done = 0;
    while (done < kRecordSize) {
        const ssize_t n = ::pread(fd_, r.data() + done, kRecordSize - done, offset + static_cast<off_t>(done));
        // An interrupted call is retried. A zero return means end of file, so a record only partly
        // present yields nullopt.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        done += static_cast<std::size_t>(n);
    }
    return r;
}

bool RecordFile::write(long number, const Record& record) {
    if (fd_ < 0 || number < 1) return false;
    const off_t offset = static_cast<off_t>(number - 1) * static_cast<off_t>(kRecordSize);
    std::size_t done = 0;
    while (done < kRecordSize) {
        const ssize_t n = ::pwrite(fd_, record.data() + done, kRecordSize - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure rather than being retried forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

long RecordFile::recordCount() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    // Integer division leaves a trailing partial record uncounted.
    return static_cast<long>(st.st_size / static_cast<off_t>(kRecordSize));
}

}  // namespace vh
