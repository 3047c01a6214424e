/*
 * Names the program's working file and undo copy and replaces both with a new loan.
 * StagedWorkingFile writes the two files beside the live ones, and commit puts the undo copy in
 * place first and the working file second. installWorkingFile is that sequence in one call,
 * turning a failure into the staged step's message.
 */
#include "core/formats/working_files.h"

#include "core/common/file_ops.h"

namespace vh {

std::string workingFilePath(const std::string& programFolder) { return joinPath(programFolder, kWorkingFileName); }
std::string undoCopyPath(const std::string& programFolder) { return joinPath(programFolder, kUndoCopyName); }

StagedWorkingFile::StagedWorkingFile(const std::string& programFolder, const std::vector<std::uint8_t>& records)
    : folder_(programFolder),
      working_(workingFilePath(programFolder), records, Durability::Scratch),
      undo_(undoCopyPath(programFolder), records, Durability::Scratch) {}

bool StagedWorkingFile::commit() {
    // If the undo copy cannot be replaced, nothing is changed and false is returned.
    if (!written() || !undo_.commit()) return false;
    if (working_.commit()) return true;
    // The undo copy belongs to the working file that stays: it is taken from it again.
    copyFileAtomically(workingFilePath(folder_), undoCopyPath(folder_), Durability::Scratch);
    return false;
}

bool installWorkingFile(const std::string& programFolder, const std::vector<std::uint8_t>& records,
                        std::string* why) {
    StagedWorkingFile staged(programFolder, records);
    // The staged files are written while staged is being constructed, so a write failure shows up
    // here as a failed commit.
    if (staged.commit()) return true;
    if (why) *why = staged.error();
    return false;
}

}  // namespace vh
