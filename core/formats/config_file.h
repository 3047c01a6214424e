#pragma once
// The configuration file: 100-byte records in the program's folder. Record 1 holds the main
// window's position in twips and the loan file open at the last exit; records 2 to 9 the eight
// most recently used loan files, most recent first.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/common/record.h"
#include "core/common/record_layout.h"

namespace vh {

inline constexpr const char* kConfigFileName = "Vardenholt_Configuration_File.cfg";
inline constexpr int kRecentFileCount = 8;
inline constexpr std::size_t kConfigPathWidth = 96;

using RecentFiles = std::array<std::string, kRecentFileCount>;

struct ConfigRecord {
    std::int16_t Left = 0;  // twips; meaningful in record 1 only
    std::int16_t Top = 0;
    std::string Path;       // trimmed; at most 96 characters once stored

    static const RecordLayout<ConfigRecord>& layout();
    Record encode() const;
    static ConfigRecord decode(const Record& r);
};

struct Configuration {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::string lastFile;
    RecentFiles recent;
};

std::string configFilePath(const std::string& programFolder);

// The configuration held in `bytes`: records that are missing or cut short read as empty.
Configuration parseConfiguration(const std::vector<std::uint8_t>& bytes);
// The configuration file at `path` with the full names of its companion; a missing or
// unreadable file reads as empty.
Configuration readConfiguration(const std::string& path);

// A path as the file's records keep it: cut to 96 Windows-1252 characters, spaces trimmed.
std::string storedPath(const std::string& path);
// What a record stores for `path`: the path itself when it reads back as the same path, else
// nothing (a cut or mangled name could open another file). The full name lives in the
// companion file.
std::string recordPath(const std::string& path);

// The companion beside the configuration file: the full names of records 1 to 9 in UTF-8, one
// a line, so that every path a user has (any characters, any length) is found again while the
// configuration file itself keeps its format.
std::string fullNamesPath(const std::string& configPath);
// The nine full names held in the companion's text; missing lines are empty.
std::array<std::string, 1 + kRecentFileCount> parseFullNames(const std::string& text);
// The configuration with each entry replaced by its full name where the record holds what it
// would store for that name (so a record written without the companion wins).
Configuration withFullNames(Configuration config, const std::array<std::string, 1 + kRecentFileCount>& names);

// The recent list with `fileName` moved to the front: an older occurrence of it is removed and
// the eighth entry falls off. nullopt when nothing is to be written (an empty name, or the name
// already first).
std::optional<RecentFiles> recentFilesWith(const RecentFiles& recent, const std::string& fileName);

// `fileName` recorded as the most recent file in the configuration file at `path` (and its
// companion): records 2 to 9 rewritten, record 1 kept. True when nothing needed writing or the
// files were written.
bool recordRecentFile(const std::string& path, const std::string& fileName);

// The exit's record 1: position and last loan file; the recent list is kept.
bool writeExitRecord(const std::string& path, std::int16_t left, std::int16_t top, const std::string& lastFile);

}  // namespace vh
