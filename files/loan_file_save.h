#pragma once
// Save and Save As: the working file copied byte for byte to the user's loan file, through a
// temporary file beside the target and a rename, so the old loan file stays whole until the new
// one is complete.

#include <string>

namespace vh {

// False (and the target untouched) when the working file cannot be read, the target is a
// read-only file or no regular file, or the copy cannot be written in full.
bool saveLoanFile(const std::string& workingFile, const std::string& target);

}  // namespace vh
