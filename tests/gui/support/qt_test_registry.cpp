#include "tests/gui/support/qt_test_registry.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace vh::test {

std::vector<QtTestClass>& qtTestClasses() {
    static std::vector<QtTestClass> classes;
    return classes;
}

namespace {

// Offscreen, the screen is given a desktop's size, larger than the main window, so that placing
// windows relative to it has room as on a real desktop.
void giveTheOffscreenScreenADesktopsSize(QTemporaryDir& config) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != "offscreen" || !config.isValid()) return;
    const QString path = config.filePath("screen.json");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280, "height": 1024,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
}

}  // namespace

int runQtTests(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    // Listed before Qt starts, so that the build can ask without a display.
    if (first == "--classes") {
        for (const QtTestClass& c : qtTestClasses())
            if (!c.pictures) std::printf("%s\n", c.name);
        return 0;
    }
    const bool pictures = first == "--pictures";
    if (pictures && qEnvironmentVariable("VARDENHOLT_SCREENSHOTS").isEmpty()) {
        std::fprintf(stderr, "%s: set VARDENHOLT_SCREENSHOTS to the folder for the pictures\n", argv[0]);
        return 2;
    }
    // A class's name comes first; what follows it is Qt Test's.
    const bool named = !first.empty() && first[0] != '-';
    std::vector<const QtTestClass*> chosen;
    for (const QtTestClass& c : qtTestClasses())
        if (pictures ? c.pictures : !c.pictures && (!named || c.name == first)) chosen.push_back(&c);
    if (named && chosen.empty()) {
        std::fprintf(stderr, "%s: no test class %s (--classes lists them)\n", argv[0], first.c_str());
        return 2;
    }
    std::vector<char*> args(argv, argv + argc);
    if (named || pictures) args.erase(args.begin() + 1);
    int count = static_cast<int>(args.size());

    QTemporaryDir screenConfig;
    giveTheOffscreenScreenADesktopsSize(screenConfig);
    QApplication app(count, args.data());
    int failed = 0;
    for (const QtTestClass* c : chosen) {
        const auto test = c->make();
        failed += QTest::qExec(test.get(), count, args.data());
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace vh::test
