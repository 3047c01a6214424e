// The desktop program: the main window on the real desktop.

#include <QApplication>
#include <QMessageBox>
#include <iostream>

#include "formats/loan_records.h"
#include "ui/base/app_state.h"
#include "ui/main/mdi_form.h"
#include "ui/main/program.h"
#include "ui/platform/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vardenholt");
    QApplication::setOrganizationName("Vardenholt");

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
