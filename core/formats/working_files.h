#pragma once
// Fixed names of the files the program keeps in its own folder.

#include <cstdint>
#include <string>
#include <vector>

namespace vh {

inline constexpr const char* kWorkingFileName = "Vardenholt_Working_File.tmp";
inline constexpr const char* kUndoCopyName = "Vardenholt_Original_File.tmp";

std::string workingFilePath(const std::string& programFolder);
std::string undoCopyPath(const std::string& programFolder);

// The file steps of New Loan Calculation: the working file is replaced by `records` and the undo
// copy taken from it. False when either could not be written (the old files then stay as they were).
bool installWorkingFile(const std::string& programFolder, const std::vector<std::uint8_t>& records);

}  // namespace vh
