#pragma once
// Save and Save As: the working file copied byte for byte to the user's loan file, through a
// temporary file beside the target and a rename, so the old loan file stays whole until the new
// one is complete.

#include <cstdint>
#include <string>

namespace vh {

// False (and the target untouched) when the working file cannot be read, the target is a
// read-only file or no regular file, or the copy cannot be written in full; `why` then says which,
// with the system's reason.
bool saveLoanFile(const std::string& workingFile, const std::string& target, std::string* why = nullptr);

// The largest file taken for a loan file: 32,767 payments fill 3.3 MB; the rest is room for
// records a file may carry after its schedule.
inline constexpr std::uint64_t kMaxLoanFileBytes = 64ULL << 20;

// A chosen loan file copied into the working file (atomically). False when it cannot be read,
// is larger than kMaxLoanFileBytes, or the copy cannot be written.
bool copyLoanFile(const std::string& from, const std::string& to);

}  // namespace vh
