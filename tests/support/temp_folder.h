/*
 * Creates a unique folder under the system's temporary directory on construction and removes it,
 * with its contents, on destruction. Copying is deleted, so each folder has one owner.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vh::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardenholt-test-XXXXXX").string();
        // mkdtemp rewrites the Xs in place, so `pattern` becomes the created folder's path; if the
        // folder cannot be created, the test program aborts.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error code swallows failures, so the destructor never throws.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

}  // namespace vh::test
