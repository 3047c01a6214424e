#pragma once
// Several Qt Test classes in one test program: each file registers its class, and main() runs
// one class by name (ctest's entry for it), or all of them. Picture classes save pictures of
// windows for scripts/screenshots.sh and assert nothing; they run only when asked for.

#include <QApplication>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace vh::test {

struct QtTestClass {
    const char* name;
    std::function<std::unique_ptr<QObject>()> make;
    bool pictures;
};

std::vector<QtTestClass>& qtTestClasses();

struct RegisterQtTest {
    explicit RegisterQtTest(QtTestClass c) { qtTestClasses().push_back(std::move(c)); }
};

// The program's main():
//   PROGRAM --classes            the test classes' names, one a line (ctest's entries)
//   PROGRAM CLASS [QTEST ARGS]   that class, with Qt Test's own options and functions
//   PROGRAM --pictures           every picture class (VARDENHOLT_SCREENSHOTS names the folder)
//   PROGRAM                      every test class
int runQtTests(int argc, char** argv);

}  // namespace vh::test

#define VH_QT_REGISTER(Class, pictures)                                                                  \
    static const vh::test::RegisterQtTest registered##Class(                                            \
        vh::test::QtTestClass{#Class, [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); }, \
                              pictures});
#define VH_QT_TEST(Class) VH_QT_REGISTER(Class, false)
#define VH_QT_PICTURES(Class) VH_QT_REGISTER(Class, true)
