#pragma once
// The whole command line from its arguments (without the program's name) to its exit status:
// usage, version, the command's help, and the command run with its errors reported on one line.

#include <iosfwd>
#include <string>
#include <vector>

namespace vh::cli {

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vh::cli
