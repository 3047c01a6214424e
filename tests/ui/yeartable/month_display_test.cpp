/*
 * Saves pictures of the main window into the folder named by VARDENHOLT_SCREENSHOTS, once empty
 * and once after a new loan is entered. The test is skipped when that variable is unset or empty.
 */
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "support/qt_test_registry.h"
#include "support/ui_harness.h"

using vh::test::UiHarness;

class MonthDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void screenshot();
};

void MonthDisplayTest::screenshot() {
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("set VARDENHOLT_SCREENSHOTS to a folder to save pictures of the window");
    UiHarness h;
    h.window->grab().save(dir + "/empty.png");
    h.newLoan("150000", "6.5", "30", "01/15/2004");
    // The short wait lets pending events run before the second picture is taken.
    QTest::qWait(20);
    h.window->grab().save(dir + "/loan.png");
}

VH_QT_TEST(MonthDisplayTest)
#include "month_display_test.moc"
