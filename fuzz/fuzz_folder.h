#pragma once
// A private folder for the fuzz targets that work on files: made once per process under the
// system's temporary folder, emptied between inputs and removed at exit. After each input the
// target checks that only the files it expects were left in it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>

namespace vh::fuzz {

class FuzzFolder {
public:
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardenholt-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // A sub-folder, made fresh and empty.
    std::string fresh(const std::string& name) const {
        const auto dir = root_ / name;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir);
        return dir.string();
    }

    static void put(const std::string& path, const std::uint8_t* data, std::size_t size) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }

    // Aborts when anything but the named entries (paths relative to the root) is left.
    void expectOnly(std::initializer_list<const char*> allowed) const {
        const std::set<std::string> names(allowed.begin(), allowed.end());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
            const std::string rel = std::filesystem::relative(entry.path(), root_).string();
            if (!names.count(rel)) {
                std::fprintf(stderr, "unexpected file left behind: %s\n", rel.c_str());
                std::abort();
            }
        }
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The folder of this process; made on first use.
inline const FuzzFolder& folder() {
    static const FuzzFolder instance;
    return instance;
}

}  // namespace vh::fuzz
