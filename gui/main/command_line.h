#pragma once
// The desktop program's own command line, read as Linux programs read theirs: --help, --version,
// an optional loan file to open (its words joined, as a path with spaces may come unquoted), and
// the options the Qt toolkit takes for itself passed through.

#include <QString>
#include <QStringList>

#include "core/common/version.h"

namespace vh::ui {

struct CommandLine {
    enum class Kind { Run, Help, Version, Error };
    Kind kind = Kind::Run;
    QString text;       // what --help, --version or an error prints
    QStringList files;  // the loan file's words, for start-up's command-line rule
};

// `arguments` with the program's name first. Needs a QCoreApplication for the help text.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace vh::ui
