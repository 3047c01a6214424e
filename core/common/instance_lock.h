#pragma once
// A lock held for the life of one running program, so that a second one does not share (and
// destroy) the first one's working files. The system drops it when the holder ends, however
// it ends, so a crash never leaves a stale lock.

#include <string>

namespace vh {

inline constexpr const char* kInstanceLockName = "Vardenholt.lock";

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock file `kInstanceLockName` in `folder` (created empty when missing; never
    // written). False when another holder has it or the file cannot be opened.
    bool acquire(const std::string& folder);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

}  // namespace vh
