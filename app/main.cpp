// The desktop program: its command line, then the main window on the real desktop.

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <iostream>

#include "core/formats/loan_records.h"
#include "gui/base/app_state.h"
#include "gui/base/focus_marks.h"
#include "gui/main/command_line.h"
#include "gui/main/mdi_form.h"
#include "gui/main/program.h"
#include "gui/platform/qt_platform.h"

namespace {

// Where the toolkit keeps its runtime files when the session has no runtime folder (as root
// under xvfb-run): the same folder the toolkit would take, made private beforehand so that it
// has nothing to warn about.
void provideRuntimeFolder() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
    const QString folder = QDir::tempPath() + "/runtime-" + QString::number(::getuid());
    const QByteArray path = folder.toLocal8Bit();
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", path);
}

}  // namespace

int main(int argc, char** argv) {
    vh::ui::CommandLine commandLine;
    {
        // Read before any window exists, so that --help and --version need no display.
        QCoreApplication reader(argc, argv);
        QCoreApplication::setApplicationName("vardenholt");
        commandLine = vh::ui::readCommandLine(QCoreApplication::arguments());
    }
    switch (commandLine.kind) {
        case vh::ui::CommandLine::Kind::Help:
        case vh::ui::CommandLine::Kind::Version:
            std::cout << commandLine.text.toStdString();
            return 0;
        case vh::ui::CommandLine::Kind::Error:
            std::cerr << commandLine.text.toStdString();
            return 2;
        case vh::ui::CommandLine::Kind::Run:
            break;
    }

    provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vardenholt");
    QApplication::setOrganizationName("Vardenholt");
    // The desktop matches the windows to the menu entry, and shows its icon, by this name.
    QGuiApplication::setDesktopFileName("vardenholt");
    vh::ui::useFocusMarks();

    const QString folder = vh::ui::resolveProgramFolder();
    if (folder.isEmpty()) {
        QMessageBox::warning(nullptr, vh::kProductName,
                             "The program's folder could not be created (set VARDENHOLT_HOME to a writable folder).");
        return 1;
    }
    vh::ui::QtPlatform platform;
    vh::ui::Program program(platform.platform(), folder);
    switch (program.start(commandLine.files, std::cerr)) {
        case vh::ui::Program::Start::HandedOver: return 0;
        case vh::ui::Program::Start::Refused: return 1;
        case vh::ui::Program::Start::Running: break;
    }
    QObject::connect(program.window(), &vh::ui::MDIForm1::programEnded, &app, &QApplication::quit);
    return app.exec();
}
