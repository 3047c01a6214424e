/*
 * Reads and writes the configuration file, a fixed run of records. Record 1 holds the window
 * position and the last file, and the next kRecentFileCount records hold the recent-file list.
 * Each writer loads the whole file into a RecordImage sized to exactly kRecords, changes only its
 * own records and writes the image back atomically, so the other records survive. Paths are
 * compared in the form a record stores them: cut to kConfigPathWidth and trimmed.
 */
#include "formats/config_file.h"

#include "common/file_ops.h"
#include "common/record_file.h"

namespace vh {

namespace {

constexpr long kPositionRecord = 1;
constexpr long kFirstRecentRecord = 2;
// The number of the last recent-file record; the image never holds more records than this.
constexpr long kRecords = kFirstRecentRecord + kRecentFileCount - 1;
// Nine records are all the file means; anything larger is not ours to read whole.
constexpr std::uint64_t kMaxConfigBytes = 1 << 20;

Record blankRecord() {
    ConfigRecord empty;
    return empty.encode();
}

// When readWholeFile returns nothing, the image starts empty and the loop fills it with blank
// records; records beyond kRecords are dropped.
RecordImage loadImage(const std::string& path) {
    auto bytes = readWholeFile(path, kMaxConfigBytes);
    RecordImage image(bytes ? std::move(*bytes) : std::vector<std::uint8_t>());
    image.truncate(std::min(image.recordCount(), kRecords));
    // Every record present, so that rewriting one never leaves gaps of zero bytes.
    for (long n = image.recordCount() + 1; n <= kRecords; ++n) image.write(n, blankRecord());
    return image;
}

}  // namespace

namespace {

const RecordLayout<ConfigRecord>& configLayout() {
    static const RecordLayout<ConfigRecord> layout{
        field<&ConfigRecord::Left>("Left", 0),
        field<&ConfigRecord::Top>("Top", 2),
        field<&ConfigRecord::Path>("Path", 4, kConfigPathWidth),
    };
    return layout;
}

}  // namespace

const RecordLayout<ConfigRecord>& ConfigRecord::layout() { return configLayout(); }

Record ConfigRecord::encode() const { return configLayout().encode(*this); }

ConfigRecord ConfigRecord::decode(const Record& r) {
    ConfigRecord c = configLayout().decode(r);
    c.Path = trimSpaces(c.Path);
    return c;
}

std::string configFilePath(const std::string& programFolder) { return joinPath(programFolder, kConfigFileName); }

// Round-trips a path through a record so it comes back cut and trimmed exactly as a stored one
// would be.
std::string storedPath(const std::string& path) {
    ConfigRecord c;
    c.Path = path;
    return ConfigRecord::decode(c.encode()).Path;
}

Configuration parseConfiguration(const std::vector<std::uint8_t>& bytes) {
    const RecordImage image(bytes);
    Configuration config;
    if (const auto r = image.read(kPositionRecord)) {
        const ConfigRecord first = ConfigRecord::decode(*r);
        config.left = first.Left;
        config.top = first.Top;
        config.lastFile = first.Path;
    }
    for (int k = 0; k < kRecentFileCount; ++k)
        if (const auto r = image.read(kFirstRecentRecord + k)) config.recent[k] = ConfigRecord::decode(*r).Path;
    return config;
}

Configuration readConfiguration(const std::string& path) {
    const auto bytes = readWholeFile(path, kMaxConfigBytes);
    return bytes ? parseConfiguration(*bytes) : Configuration{};
}

// Puts fileName first and shifts the other entries down, skipping its earlier place; the last
// entry drops off when the list is full. For example, A,B,C with name B gives B,A,C. Returns
// nullopt, meaning nothing to change, when the name is empty or already first.
std::optional<RecentFiles> SaveRecentFileName(const RecentFiles& recent, const std::string& fileName) {
    // Compared as stored, so that a name longer than a record holds is not listed twice.
    const std::string name = storedPath(fileName);
    if (name.empty() || name == recent[0]) return std::nullopt;
    RecentFiles next = recent;
    next[0] = name;
    std::size_t slot = 1;
    for (const std::string& entry : recent) {
        if (slot == next.size()) break;
        if (entry == name) continue;
        next[slot++] = entry;
    }
    return next;
}

bool saveRecentFileName(const std::string& path, const std::string& fileName) {
    RecordImage image = loadImage(path);
    RecentFiles recent;
    // loadImage has written every record up to kRecords, so each read here finds one.
    for (int k = 0; k < kRecentFileCount; ++k) recent[k] = ConfigRecord::decode(*image.read(kFirstRecentRecord + k)).Path;
    const auto next = SaveRecentFileName(recent, fileName);
    // An unchanged list counts as success and leaves the file unwritten.
    if (!next) return true;
    for (int k = 0; k < kRecentFileCount; ++k) {
        ConfigRecord c;
        c.Path = (*next)[k];
        image.write(kFirstRecentRecord + k, c.encode());
    }
    return writeFileAtomically(path, image.bytes());
}

// Rewrites only record 1; the recent-file records go back as loadImage read them.
bool writeExitRecord(const std::string& path, std::int16_t left, std::int16_t top, const std::string& lastFile) {
    RecordImage image = loadImage(path);
    ConfigRecord first;
    first.Left = left;
    first.Top = top;
    first.Path = lastFile;
    image.write(kPositionRecord, first.encode());
    return writeFileAtomically(path, image.bytes());
}

}  // namespace vh
