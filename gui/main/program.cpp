/*
 * Starts the program once per program folder. The folder lock decides whether this process becomes
 * the program. If it does, it creates the main window, listens for later starts, and queues each
 * path they send for the window to open. If not, it hands its file to the running program or
 * reports the refusal.
 */
#include "gui/main/program.h"

#include <QFileInfo>
#include <ostream>

#include "core/formats/loan_records.h"
#include "core/session/startup_rules.h"
#include "gui/main/handoff_queue.h"
#include "gui/main/instance_handoff.h"
#include "gui/main/mdi_form.h"
#include "gui/platform/platform.h"

namespace vh::ui {

Program::Program(Platform& platform, const QString& programFolder) : platform_(platform) {
    state_.programFolder = programFolder;
}

Program::~Program() = default;

int Program::handOffsWaiting() const { return handOffs_ ? handOffs_->waiting() : 0; }

// The lock is tried before the window, server or queue exist. A refused or handed-over start
// therefore creates none of them, and ReloadMDIForm1, which opens files, runs only after the lock
// is held.
Program::Start Program::start(const QStringList& arguments, std::ostream& err) {
    std::vector<std::string> args;
    for (const QString& a : arguments) args.push_back(a.toStdString());
    const QString path = QString::fromStdString(commandLinePath(args));
    if (!lock_.acquire(state_.programFolder.toStdString())) {
        // Relative to where this start was made, not where the running program was.
        const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        if (handOver(state_.programFolder, absolute)) return Start::HandedOver;
        err << kAlreadyRunningMessage << std::endl;
        platform_.messages.message(kAlreadyRunningMessage, kProductName);
        return Start::Refused;
    }
    window_ = std::make_unique<MDIForm1>(state_, platform_);
    handOff_ = std::make_unique<HandOffServer>();
    handOff_->listen(state_.programFolder);
    MDIForm1* window = window_.get();
    // The queue holds a raw window pointer. Members are destroyed in reverse order, so handOffs_
    // goes before window_ and never outlives it.
    handOffs_ = std::make_unique<HandOffQueue>([window](const QString& path) { window->openHandedOverFile(path); });
    QObject::connect(handOff_.get(), &HandOffServer::handedOver, handOffs_.get(), &HandOffQueue::add);
    window_->ReloadMDIForm1(path);
    return Start::Running;
}

}  // namespace vh::ui
