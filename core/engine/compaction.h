#pragma once
// DeleteEmptyData: the working file cut down to its header records and rows 1 to N.

#include <string>

#include "core/common/record_file.h"

namespace vh {

// Name of the copy an interrupted compaction of the legacy program may have left in the folder.
inline constexpr const char* kCompactionCopyName = "tempDeleteData._dh";

// Keeps records 1, 2, 3, 6, 7 and rows 11 to paymentCount + 10; records 4, 5 and 8 to 10 become
// zero bytes and everything after the last row is dropped.
void DeleteEmptyData(RecordImage& image, long paymentCount);

// Removes a stale compaction copy from `folder`; true when none is left.
bool removeStaleCompactionCopy(const std::string& folder);

}  // namespace vh
