#pragma once
// Where the tests find the command line and the source tree's files. ctest hands both over in the
// environment rather than as compiled-in paths, so that a clone elsewhere builds the same objects
// (and ccache serves them).

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vh::test {

inline std::string fromEnvironment(const char* name) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
    std::fprintf(stderr, "%s is not set: run the tests through ctest, or set it by hand\n", name);
    std::abort();
}

// The vardenholt-cli program of the build.
inline std::string cliProgram() { return fromEnvironment("VARDENHOLT_CLI"); }

// A file of the source tree, by its path from the tree's root ("tests/fixtures/…", "docs/…").
inline std::string sourceFile(const std::string& relative) {
    return fromEnvironment("VARDENHOLT_SOURCE") + "/" + relative;
}

}  // namespace vh::test
