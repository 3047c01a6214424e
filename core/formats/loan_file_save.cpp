/*
 * Copies a loan file byte for byte through the atomic writer in file_ops. saveLoanFile first
 * refuses targets it must not replace, then copies the working file flushed to disk. copyLoanFile
 * does the plain copy used when a file is opened.
 */
#include "core/formats/loan_file_save.h"

#include <sys/stat.h>

#include "core/common/file_ops.h"

namespace vh {

bool saveLoanFile(const std::string& workingFile, const std::string& target, std::string* why) {
    // Every refusal returns false and fills why only when the caller passed one.
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (target.empty()) return refuse("no file name was given");
    // Only an existing target is inspected; a new name goes straight to the copy.
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        // A rename would replace a read-only file all the same; the user made it read-only.
        if (!S_ISREG(st.st_mode)) return refuse("it is not a regular file");
        // 0222 tests the owner, group and other write bits. A file is refused only when none of
        // them is set.
        if ((st.st_mode & 0222) == 0) return refuse("the file is read-only");
    }
    // The size cap keeps an oversized file from being read whole into memory.
    const auto bytes = readWholeFile(workingFile, kMaxLoanFileBytes);
    if (!bytes) return refuse("cannot read the working file " + workingFile);
    return writeFileAtomically(target, *bytes, Durability::Flushed, why);
}

bool copyLoanFile(const std::string& from, const std::string& to) {
    const auto bytes = readWholeFile(from, kMaxLoanFileBytes);
    return bytes && writeFileAtomically(to, *bytes);
}

}  // namespace vh
