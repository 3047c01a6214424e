/*
 * Holds an exclusive flock on a lock file in a folder for as long as the descriptor stays open, so
 * another process acquiring it in that folder fails at once instead of waiting.
 */
#include "core/common/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "core/common/file_ops.h"

namespace vh {

InstanceLock::~InstanceLock() { release(); }

bool InstanceLock::acquire(const std::string& folder) {
    release();
    const std::string path = joinPath(folder, kInstanceLockName);
    // O_NOFOLLOW refuses a symbolic link in place of the lock file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

}  // namespace vh
