#pragma once
// Several Qt Test classes in one test program: each file registers its class, main() runs all.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "gui/base/focus_marks.h"

namespace vh::test {

using QtTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<QtTestFactory>& qtTests() {
    static std::vector<QtTestFactory> tests;
    return tests;
}

struct RegisterQtTest {
    explicit RegisterQtTest(QtTestFactory factory) { qtTests().push_back(std::move(factory)); }
};

// Runs every registered class. Offscreen, the screen is given a desktop's size, larger than the
// main window, so that placing windows relative to it has room as on a real desktop.
inline int runQtTests(int argc, char** argv) {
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
    QApplication app(argc, argv);
    // The windows draw as in the program, focus marks included.
    vh::ui::useFocusMarks();
    int failed = 0;
    for (const auto& make : qtTests()) {
        const auto test = make();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace vh::test

#define VH_QT_TEST(Class) \
    static const vh::test::RegisterQtTest registered##Class([] { return std::make_unique<Class>(); });
