#pragma once
// A disk that fills: while a DiskFull lives, no file of this process grows past `bytes`. A write
// beyond that fails (EFBIG), as on a full disk; or, when asked, the process dies of SIGXFSZ, as
// one killed in the middle of a write.

#include <sys/resource.h>

#include <csignal>

namespace vh::test {

class DiskFull {
public:
    enum class Beyond { WriteFails, ProcessDies };

    explicit DiskFull(rlim_t bytes, Beyond beyond = Beyond::WriteFails) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, beyond == Beyond::WriteFails ? SIG_IGN : SIG_DFL);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

}  // namespace vh::test
