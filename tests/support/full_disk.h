#pragma once
// A disk that fills up, for tests of writes that fail half-way: no file of this process may grow
// past a few records while an action runs.

#include <sys/resource.h>

#include <csignal>

namespace vh::test {

template <class Action>
void withAFullDisk(Action action) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    action();
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace vh::test
