#pragma once
// The desktop program from start to end: one running program per program folder, the main
// window created, placed and loaded from the configuration and the command line.

#include <QStringList>
#include <iosfwd>
#include <memory>

#include "common/instance_lock.h"
#include "ui/base/app_state.h"

namespace vh::ui {

struct Platform;
class MDIForm1;

inline constexpr const char* kAlreadyRunningMessage = "Vardenholt is already running.";

class Program {
public:
    Program(Platform& platform, const QString& programFolder);
    ~Program();

    // Starts with the command line's arguments (after the program's name). False when another
    // running program holds the folder: the refusal goes to `err` and a message box, and no file
    // is touched.
    bool start(const QStringList& arguments, std::ostream& err);
    MDIForm1* window() const { return window_.get(); }
    AppState& state() { return state_; }

private:
    Platform& platform_;
    AppState state_;
    InstanceLock lock_;
    std::unique_ptr<MDIForm1> window_;
};

}  // namespace vh::ui
