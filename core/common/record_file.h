#pragma once
// Random access to numbered 100-byte records (record 1 holds bytes 0 to 99), in memory or on disk.
// Reading a record that is not wholly present fails; writing past the end extends the file with
// zero bytes, so the records skipped over read as zeros.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/record.h"

namespace vh {

// A record file held in memory: loaded, edited and written back in one piece.
class RecordImage {
public:
    RecordImage() = default;
    explicit RecordImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // The whole records among `bytes`, at most `count` of them.
    static RecordImage firstRecords(std::vector<std::uint8_t> bytes, long count);

    std::optional<Record> read(long number) const;
    void write(long number, const Record& record);
    // Number of whole records present.
    long recordCount() const { return static_cast<long>(bytes_.size() / kRecordSize); }
    // Keeps the first `count` records and drops the rest.
    void truncate(long count);
    void reserve(long records) { bytes_.reserve(static_cast<std::size_t>(records) * kRecordSize); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// A record file on disk, opened for reading and writing (created when missing).
class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    // Opens (creating when missing unless readOnly) the file; false when that fails.
    bool open(const std::string& path, bool readOnly = false);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    std::optional<Record> read(long number) const;
    bool write(long number, const Record& record);
    long recordCount() const;

private:
    int fd_ = -1;
};

}  // namespace vh
