#include "core/formats/working_files.h"

#include "core/common/file_ops.h"

namespace vh {

std::string workingFilePath(const std::string& programFolder) { return joinPath(programFolder, kWorkingFileName); }
std::string undoCopyPath(const std::string& programFolder) { return joinPath(programFolder, kUndoCopyName); }

bool installWorkingFile(const std::string& programFolder, const std::vector<std::uint8_t>& records) {
    return writeFileAtomically(workingFilePath(programFolder), records, Durability::Scratch) &&
           writeFileAtomically(undoCopyPath(programFolder), records, Durability::Scratch);
}

}  // namespace vh
