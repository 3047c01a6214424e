#pragma once
// The desktop program from start to end: one running program per program folder, the main
// window created, placed and loaded from the configuration and the command line.

#include <QStringList>
#include <iosfwd>
#include <memory>

#include "core/common/instance_lock.h"
#include "gui/base/app_state.h"

namespace vh::ui {

struct Platform;
class HandOffQueue;
class HandOffServer;
class MDIForm1;

inline constexpr const char* kAlreadyRunningMessage = "Vardenholt is already running.";

class Program {
public:
    Program(Platform& platform, const QString& programFolder);
    ~Program();

    enum class Start {
        Running,     // this program runs with its window
        HandedOver,  // another program runs on the folder and took the command line's file
        Refused,     // another program holds the folder and could not be reached
    };
    // Starts with the command line's arguments (after the program's name). When another running
    // program holds the folder, the loan file named (or only the wish to see the window) is
    // handed to it; when that is not possible the refusal goes to `err` and a message box. No
    // file is touched unless the program runs.
    Start start(const QStringList& arguments, std::ostream& err);
    MDIForm1* window() const { return window_.get(); }
    AppState& state() { return state_; }
    // Requests of second starts received and not yet handled.
    int handOffsWaiting() const;

private:
    Platform& platform_;
    AppState state_;
    InstanceLock lock_;
    std::unique_ptr<MDIForm1> window_;
    std::unique_ptr<HandOffServer> handOff_;
    std::unique_ptr<HandOffQueue> handOffs_;
};

}  // namespace vh::ui
