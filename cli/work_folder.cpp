#include "cli/work_folder.h"

#include <cstdlib>
#include <filesystem>

#include "cli/args.h"

namespace vh::cli {

WorkFolder::WorkFolder(const std::string& named) {
    std::error_code ec;
    if (!named.empty()) {
        if (!std::filesystem::is_directory(named, ec)) throw UsageError("--folder: no such folder '" + named + "'");
        path_ = named;
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "vardenholt-cli-XXXXXX").string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    owned_ = true;
}

WorkFolder::~WorkFolder() {
    if (!owned_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vh::cli
