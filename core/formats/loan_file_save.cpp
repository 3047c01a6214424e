#include "core/formats/loan_file_save.h"

#include <sys/stat.h>

#include "core/common/file_ops.h"

namespace vh {

bool saveLoanFile(const std::string& workingFile, const std::string& target) {
    if (target.empty()) return false;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        // A rename would replace a read-only file all the same; the user made it read-only.
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) return false;
    }
    const auto bytes = readWholeFile(workingFile, kMaxLoanFileBytes);
    if (!bytes) return false;
    return writeFileAtomically(target, *bytes);
}

bool copyLoanFile(const std::string& from, const std::string& to) {
    const auto bytes = readWholeFile(from, kMaxLoanFileBytes);
    return bytes && writeFileAtomically(to, *bytes);
}

}  // namespace vh
