/*
 * Provides the folder a command works in. It is either a folder the user named, which must already
 * exist and is left alone, or a fresh folder under TMPDIR that the object owns and deletes when it
 * is destroyed. ScratchFolder is the variant that must get a fresh folder and throws when it
 * cannot.
 */
#include "cli/work_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "cli/args.h"

namespace vh::cli {

namespace {

// TMPDIR as the user set it, without the library's exception for a folder that is missing.
std::string temporaryBase() {
    const char* tmpdir = std::getenv("TMPDIR");
    // An empty TMPDIR is treated as if it were unset, so the base folder falls back to /tmp.
    return tmpdir && *tmpdir ? tmpdir : "/tmp";
}

}  // namespace

WorkFolder::WorkFolder(const std::string& named) {
    if (!named.empty()) {
        std::error_code ec;
        // The error_code overload means an inaccessible path is reported as "no such folder"
        // rather than raising a filesystem exception.
        if (!std::filesystem::is_directory(named, ec)) throw UsageError("--folder: no such folder '" + named + "'");
        path_ = named;
        return;
    }
    std::string pattern = (std::filesystem::path(temporaryBase()) / "vardenholt-cli-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and creates the folder with owner-only
    // access. On failure path_ stays empty, so ok() reports false instead of an exception being
    // thrown.
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    owned_ = true;
}

WorkFolder::~WorkFolder() {
    // Only a folder this object created is removed; a folder the user named is kept, along with
    // its contents.
    if (!owned_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Passing an empty name asks for a fresh owned folder; the check below turns a failed creation
// into WriteError.
ScratchFolder::ScratchFolder() : WorkFolder("") {
    if (!ok())
        throw WriteError("cannot create a temporary folder in " + temporaryBase() +
                         " (set TMPDIR to a writable folder)");
}

}  // namespace vh::cli
