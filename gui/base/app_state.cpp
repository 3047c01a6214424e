/*
 * Picks the program's working folder from an environment variable or the per-user data location
 * and makes sure it exists.
 */
#include "gui/base/app_state.h"

#include <QDir>
#include <QStandardPaths>

namespace vh::ui {

QString resolveProgramFolder() {
    QString folder = qEnvironmentVariable("VARDENHOLT_HOME");
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return QDir(folder).absolutePath();
}

}  // namespace vh::ui
