// The desktop program: the main window on the real desktop.

#include <QApplication>
#include <QMessageBox>
#include <cstring>
#include <iostream>

#include "formats/loan_records.h"
#include "help/product_info.h"
#include "ui/base/app_state.h"
#include "ui/main/mdi_form.h"
#include "ui/main/program.h"
#include "ui/platform/qt_platform.h"

namespace {

// --help and --version answer on the terminal, without a display, and start nothing.
bool answeredOption(int argc, char** argv) {
    if (argc != 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << vh::kProductName << ", " << vh::ui::versionText().toStdString() << "\n";
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0) return false;
    std::cout << "Usage: vardenholt [LOAN-FILE]\n"
                 "The desktop home-loan manager. It opens LOAN-FILE (a .vdh loan file, or an old .dat\n"
                 "text loan file, which it converts), else the loan that was open when it last ended.\n"
                 "\n"
                 "Its working files and settings are kept in $VARDENHOLT_HOME when set, else in\n"
                 "~/.local/share/Vardenholt/Vardenholt. One program runs per folder.\n"
                 "The command line for loan files and the tools is vardenholt-cli.\n"
                 "\n"
                 "  --help     this text\n"
                 "  --version  the program's version\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (answeredOption(argc, argv)) return 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vardenholt");
    QApplication::setOrganizationName("Vardenholt");
    // The desktop matches the windows to the menu entry, and shows its icon, by this name.
    QGuiApplication::setDesktopFileName("vardenholt");

    const QString folder = vh::ui::resolveProgramFolder();
    if (folder.isEmpty()) {
        QMessageBox::warning(nullptr, vh::kProductName,
                             "The program's folder could not be created (set VARDENHOLT_HOME to a writable folder).");
        return 1;
    }
    vh::ui::QtPlatform platform;
    vh::ui::Program program(platform.platform(), folder);
    // QApplication has taken its own options out of argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (!program.start(arguments, std::cerr)) return 1;
    QObject::connect(program.window(), &vh::ui::MDIForm1::programEnded, &app, &QApplication::quit);
    return app.exec();
}
