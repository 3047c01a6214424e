#pragma once
// Fixed names of the files the program keeps in its own folder, and a loan put into them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/file_ops.h"

namespace vh {

inline constexpr const char* kWorkingFileName = "Vardenholt_Working_File.tmp";
inline constexpr const char* kUndoCopyName = "Vardenholt_Original_File.tmp";

std::string workingFilePath(const std::string& programFolder);
std::string undoCopyPath(const std::string& programFolder);

// A loan about to become the working file: the new working file and its undo copy written in full
// beside the program's, which commit() replaces, both or (when a write failed) neither.
class StagedWorkingFile {
public:
    StagedWorkingFile(const std::string& programFolder, const std::vector<std::uint8_t>& records);
    bool written() const { return working_.written() && undo_.written(); }
    // False when the files could not be replaced; the old working file and undo copy then stay.
    bool commit();
    // The step that failed and the system's reason.
    std::string error() const { return working_.error().empty() ? undo_.error() : working_.error(); }

private:
    std::string folder_;
    StagedFile working_;
    StagedFile undo_;
};

// The working file replaced by `records` and the undo copy taken from it (a StagedWorkingFile
// committed). False when either could not be written; `why` gets the step and the system's reason.
bool installWorkingFile(const std::string& programFolder, const std::vector<std::uint8_t>& records,
                        std::string* why = nullptr);

}  // namespace vh
