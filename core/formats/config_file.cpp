/*
 * Reads and writes the program configuration. One record holds the window position and last file,
 * then one record follows per recent file, each with a fixed-width Path. A name that the field
 * cannot return unchanged is stored with an empty Path, and every name is also kept whole in a
 * companion ".names" text file, one escaped line each. Reading merges a companion line back only
 * where its record matches it. Updates load the padded records, merge the names, change the
 * Configuration, then write the companion and then the records, each atomically.
 */
#include "core/formats/config_file.h"

#include <string_view>

#include "core/common/file_ops.h"
#include "core/common/record_file.h"

namespace vh {

namespace {

constexpr long kPositionRecord = 1;
constexpr long kFirstRecentRecord = 2;
constexpr long kRecords = kFirstRecentRecord + kRecentFileCount - 1;
// Nine records are all the file means; anything larger is not ours to read whole.
constexpr std::uint64_t kMaxConfigBytes = 1 << 20;

Record blankRecord() {
    ConfigRecord empty;
    return empty.encode();
}

constexpr std::uint64_t kMaxNamesBytes = 1 << 20;

// A line of the companion: the path with "%", line feed and carriage return escaped.
std::string escapeLine(const std::string& path) {
    // Escaping keeps every name on one line: "a%b", a line feed and "c" become "a%25b%0Ac".
    std::string out;
    for (char c : path) {
        if (c == '%') out += "%25";
        else if (c == '\n') out += "%0A";
        else if (c == '\r') out += "%0D";
        else out += c;
    }
    return out;
}

std::string unescapeLine(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Near the end, substr returns fewer than three characters; these match no code and are
        // copied as they are.
        const std::string_view code = line.substr(i, 3);
        if (code == "%25") out += '%';
        else if (code == "%0A") out += '\n';
        else if (code == "%0D") out += '\r';
        else {
            out += line[i];
            continue;
        }
        // Together with the loop's ++i, this skips the whole three-character code, so its output
        // is never read again: "%2541" gives "%41".
        i += 2;
    }
    return out;
}

using FullNames = std::array<std::string, 1 + kRecentFileCount>;

FullNames readFullNames(const std::string& configPath) {
    const auto bytes = readWholeFile(fullNamesPath(configPath), kMaxNamesBytes);
    // A missing or oversized companion gives all names empty, and withFullNames ignores empty
    // names.
    return bytes ? parseFullNames(std::string(bytes->begin(), bytes->end())) : FullNames{};
}

// The configuration (full names) written out: the records with what they can hold, the
// companion with the names themselves.
bool writeConfiguration(const std::string& path, RecordImage& image, const Configuration& config) {
    // Record 1 exists because loadImage padded the image. Only its Left, Top and Path are changed.
    ConfigRecord first = ConfigRecord::decode(*image.read(kPositionRecord));
    first.Left = config.left;
    first.Top = config.top;
    first.Path = recordPath(config.lastFile);
    image.write(kPositionRecord, first.encode());
    std::string names = escapeLine(config.lastFile) + "\n";
    for (int k = 0; k < kRecentFileCount; ++k) {
        ConfigRecord c;
        c.Path = recordPath(config.recent[k]);
        image.write(kFirstRecentRecord + k, c.encode());
        names += escapeLine(config.recent[k]) + "\n";
    }
    // The companion is written first; if that write fails, the records are not written.
    return writeFileAtomically(fullNamesPath(path), std::vector<std::uint8_t>(names.begin(), names.end())) &&
           writeFileAtomically(path, image.bytes());
}

RecordImage loadImage(const std::string& path) {
    auto bytes = readWholeFile(path, kMaxConfigBytes);
    RecordImage image(bytes ? std::move(*bytes) : std::vector<std::uint8_t>());
    // Records past the expected count are cut off and missing ones are appended blank, so a
    // missing file yields all blank records.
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
    // Trimming changes names that have leading or trailing spaces, and storedPath and recordPath
    // rely on that change to detect them.
    c.Path = trimSpaces(c.Path);
    return c;
}

std::string configFilePath(const std::string& programFolder) { return joinPath(programFolder, kConfigFileName); }

std::string storedPath(const std::string& path) {
    ConfigRecord c;
    c.Path = path;
    return ConfigRecord::decode(c.encode()).Path;
}

// The result is empty unless the round trip returns the path unchanged. For example, " a.loan"
// comes back trimmed, so its record holds an empty Path and the whole name lives only in the
// companion.
std::string recordPath(const std::string& path) { return storedPath(path) == path ? path : std::string(); }

std::string fullNamesPath(const std::string& configPath) { return configPath + ".names"; }

FullNames parseFullNames(const std::string& text) {
    FullNames names;
    std::size_t start = 0;
    for (std::string& name : names) {
        // Names past the end of the text stay empty. With a final line feed the loop stops
        // cleanly: "a\n\nb\n" gives "a", "", "b", then empties.
        if (start >= text.size()) break;
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        name = unescapeLine(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    return names;
}

Configuration withFullNames(Configuration config, const FullNames& names) {
    auto take = [](std::string& entry, const std::string& full) {
        // A companion name is taken only when its record holds exactly what writing it would
        // store: the name itself, or empty for a name that does not fit. A line that no longer
        // matches its record is ignored.
        if (!full.empty() && entry == recordPath(full)) entry = full;
    };
    take(config.lastFile, names[0]);
    for (int k = 0; k < kRecentFileCount; ++k) take(config.recent[k], names[k + 1]);
    return config;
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
    return withFullNames(bytes ? parseConfiguration(*bytes) : Configuration{}, readFullNames(path));
}

std::optional<RecentFiles> recentFilesWith(const RecentFiles& recent, const std::string& fileName) {
    const std::string& name = fileName;
    // A blank name, or a name that is already first, changes nothing and gives nullopt.
    if (trimSpaces(name).empty() || name == recent[0]) return std::nullopt;
    RecentFiles next = recent;
    next[0] = name;
    std::size_t slot = 1;
    // The name moves to the front, its earlier entry is skipped, and the rest shift down, dropping
    // the last. Example: [A, B, C, D…] with C gives [C, A, B, D…].
    for (const std::string& entry : recent) {
        if (slot == next.size()) break;
        if (entry == name) continue;
        next[slot++] = entry;
    }
    return next;
}

bool recordRecentFile(const std::string& path, const std::string& fileName) {
    RecordImage image = loadImage(path);
    Configuration config = withFullNames(parseConfiguration(image.bytes()), readFullNames(path));
    const auto next = recentFilesWith(config.recent, fileName);
    // When the list does not change, nothing is written and the call counts as success.
    if (!next) return true;
    config.recent = *next;
    return writeConfiguration(path, image, config);
}

bool writeExitRecord(const std::string& path, std::int16_t left, std::int16_t top, const std::string& lastFile) {
    RecordImage image = loadImage(path);
    // Merging the full names first keeps long recent names that the records alone hold as empty.
    Configuration config = withFullNames(parseConfiguration(image.bytes()), readFullNames(path));
    config.left = left;
    config.top = top;
    config.lastFile = lastFile;
    return writeConfiguration(path, image, config);
}

}  // namespace vh
