#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/gui/support/qt_test_registry.h"

int main(int argc, char** argv) {
    // A screen larger than the main window, as on a real desktop, so that placing the window
    // at start-up has room to show.
    QTemporaryDir screenConfig;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == "offscreen" && screenConfig.isValid()) {
        const QString path = screenConfig.filePath("screen.json");
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280, "height": 1024,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            f.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
        }
    }
    return vh::test::runQtTests(argc, argv);
}
