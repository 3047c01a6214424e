#include "gui/base/offscreen_application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace vh::ui {

OffscreenApplication::OffscreenApplication() {
    // The platform's notes (no runtime folder, no window manager) are no concern of a command.
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    if (QCoreApplication::instance()) return;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "vardenholt-cli";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
}

OffscreenApplication::~OffscreenApplication() {
    app_.reset();
    qInstallMessageHandler(previous_);
}

}  // namespace vh::ui
