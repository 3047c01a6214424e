// The desktop program: the main window on the real desktop.

#include <QApplication>
#include <QMessageBox>

#include "files/loan_records.h"
#include "ui/main/app_state.h"
#include "ui/main/mdi_form.h"
#include "ui/platform/qt_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vardenholt");
    QApplication::setOrganizationName("Vardenholt");

    vh::ui::AppState state;
    state.programFolder = vh::ui::resolveProgramFolder();
    if (state.programFolder.isEmpty()) {
        QMessageBox::warning(nullptr, vh::kProductName,
                             "The program's folder could not be created (set VARDENHOLT_HOME to a writable folder).");
        return 1;
    }
    vh::ui::QtPlatform platform;
    vh::ui::MDIForm1 window(state, platform.platform());
    window.show();
    return app.exec();
}
