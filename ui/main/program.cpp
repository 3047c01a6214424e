/*
 * Program::start takes the program folder's lock before anything else. If another running program
 * holds it, the refusal goes to the error stream and a message box, and no window is made.
 * Otherwise the arguments become plain strings, commandLinePath picks the path from them, and the
 * main window reloads with that path before it is shown.
 */
#include "ui/main/program.h"

#include <ostream>

#include "formats/loan_records.h"
#include "session/startup_rules.h"
#include "ui/main/mdi_form.h"
#include "ui/platform/platform.h"

namespace vh::ui {

Program::Program(Platform& platform, const QString& programFolder) : platform_(platform) {
    state_.programFolder = programFolder;
}

Program::~Program() = default;

bool Program::start(const QStringList& arguments, std::ostream& err) {
    if (!lock_.acquire(state_.programFolder.toStdString())) {
        err << kAlreadyRunningMessage << std::endl;
        platform_.messages.message(kAlreadyRunningMessage, kProductName);
        return false;
    }
    std::vector<std::string> args;
    for (const QString& a : arguments) args.push_back(a.toStdString());
    window_ = std::make_unique<MDIForm1>(state_, platform_);
    window_->ReloadMDIForm1(QString::fromStdString(commandLinePath(args)));
    window_->show();
    return true;
}

}  // namespace vh::ui
