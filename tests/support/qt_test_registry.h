#pragma once
// Several Qt Test classes in one test program: each file registers its class, main() runs all.

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace vh::test {

using QtTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<QtTestFactory>& qtTests() {
    static std::vector<QtTestFactory> tests;
    return tests;
}

struct RegisterQtTest {
    explicit RegisterQtTest(QtTestFactory factory) { qtTests().push_back(std::move(factory)); }
};

inline int runQtTests(int argc, char** argv) {
    QApplication app(argc, argv);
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
