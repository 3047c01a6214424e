// Start-up (ReloadMDIForm1) and exit (CloseVardenholt): the window where it was left, the last
// loan file or the command line's reopened, and the configuration written at the end.

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "core/formats/config_file.h"
#include "core/session/startup_rules.h"
#include "gui/base/app_state.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/platform/platform.h"

namespace vh::ui {

namespace {

constexpr int kTwips = 15;

QRect screenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, MDIForm1::kWidth, MDIForm1::kHeight);
}

}  // namespace

void MDIForm1::ReloadMDIForm1(const QString& commandLinePath) {
    const Configuration config = readConfiguration(configurationFile().toStdString());
    const QRect screen = screenRect();
    const int left = placeWindowEdge(config.left, screen.width() * kTwips, kWidth * kTwips) / kTwips;
    const int top = placeWindowEdge(config.top, screen.height() * kTwips, kHeight * kTwips) / kTwips;
    move(screen.x() + left, screen.y() + top);
    // The window first, so that a message about the last loan stands in front of it.
    show();

    state_.session.start(commandLinePath.toStdString());
    RecentOpenedFileName();
    // Typing starts in the loan panel when no loan opened.
    if (!loanLoaded()) panel_->focusFirstField();
    if (screenTooSmall(screen.width() * kTwips, screen.height() * kTwips))
        platform_.messages.message("You Must Set Your Screen Resolution to 800x600 or Higher.", kProductName);
}

bool MDIForm1::CloseVardenholt() {
    const QPoint at = pos();
    return !state_.session.exitProgram(edgeInTwips(at.x()), edgeInTwips(at.y()));
}

void MDIForm1::exitCommand() {
    if (CloseVardenholt()) return;
    exitConfirmed_ = true;
    close();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    if (!exitConfirmed_ && CloseVardenholt()) {
        event->ignore();
        return;
    }
    exitConfirmed_ = false;
    closeToolWindows();
    closeHelpWindows();
    state_.session.removeWorkingFiles();
    QMainWindow::closeEvent(event);
    emit programEnded();
}

}  // namespace vh::ui
