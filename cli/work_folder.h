#pragma once
// A folder of the command's own under the system's temporary folder, removed when done; or the
// folder the user named, kept.

#include <string>

namespace vh::cli {

class WorkFolder {
public:
    // `named` empty: a fresh private folder under TMPDIR (else /tmp). Otherwise that folder, which
    // must exist (UsageError).
    explicit WorkFolder(const std::string& named);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& path() const { return path_; }
    // False when the private folder could not be created.
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
    bool owned_ = false;
};

// A fresh private folder that the command cannot do without: WriteError, naming the folder it
// could not be made in, when it cannot be created.
class ScratchFolder : public WorkFolder {
public:
    ScratchFolder();
};

}  // namespace vh::cli
