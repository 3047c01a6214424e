#pragma once
// Giving a window the keyboard and waiting until it has it. A window that does not become active
// stops the test program at once with the window's name, rather than letting the keys that
// follow go elsewhere and fail far from the cause.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace vh::test {

// Waits until `window` is the active window itself: a window owned by another reports the
// owner's activation as its own, so qWaitForWindowActive does not wait for it. Activation events
// of windows shown earlier are handled first, so that none arrives after.
inline bool becameActive(QWidget* window) {
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != window) window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }) &&
           QTest::qWaitForWindowExposed(window);
}

inline void activate(QWidget* window) {
    if (becameActive(window)) return;
    const QString title = window->windowTitle();
    qFatal("the window %s did not become active", qPrintable(title.isEmpty() ? window->objectName() : "\"" + title + "\""));
}

}  // namespace vh::test
