#pragma once
// Runs the real vardenholt-cli binary, capturing its output and exit status.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace vh::test {

// A bad command line and the words its one-line error must hold.
struct CliErrorCase {
    std::vector<std::string> args;
    const char* message;
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Standard error goes through a file in `folder`. `environment` ("NAME=value ...") is set for the
// command alone.
inline RunResult runCli(const std::vector<std::string>& args, const TempFolder& folder,
                        const std::string& environment = {}) {
    std::string command = environment.empty() ? std::string() : "env " + environment + " ";
    command += shellQuote(cliProgram());
    for (const auto& a : args) command += " " + shellQuote(a);
    const std::string errPath = folder.file("stderr.txt");
    command += " 2>" + shellQuote(errPath);
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errPath);
    std::stringstream ss;
    ss << err.rdbuf();
    result.err = ss.str();
    return result;
}

}  // namespace vh::test
