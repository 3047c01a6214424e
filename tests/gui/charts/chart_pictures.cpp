// Pictures of the chart windows inside the main window, for scripts/screenshots.sh.

#include <QtTest>

#include "gui/charts/chart.h"
#include "gui/charts/sum_chart.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

// Saves screenshots of the chart windows inside the main window to files; it checks next to
// nothing and exists to produce the pictures.
class ChartPictures : public QObject {
    Q_OBJECT
private slots:
    void charts();
};

void ChartPictures::charts() {
    // An unset variable gives an empty string, and the pictures are then saved under "/".
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    UiHarness h;
    // Three harnesses, each with its own main window: a 30-year loan with 300 typed into MEP(0), a
    // reverse mortgage, and a two-year loan.
    h.newLoan("160000", "6", "30", "01/15/2004");
    h.type("MEP(0)", "300");
    h.window->action("Loanchart")->trigger();
    h.window->grab().save(dir + "/loan_chart.png");
    auto* chart = h.find<vh::ui::Chart>("Chart");
    QVERIFY(chart);
    // fullImage is saved next to the grab of the main window, which shows only the part of the
    // chart that fits in the area.
    chart->fullImage().save(dir + "/loan_chart_full.png");
    h.window->action("SumChart1")->trigger();
    h.window->grab().save(dir + "/summary_chart.png");
    UiHarness r;
    r.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
    r.window->action("Loanchart")->trigger();
    r.window->grab().save(dir + "/reverse_chart.png");
    r.window->action("SumChart1")->trigger();
    r.window->grab().save(dir + "/reverse_summary.png");
    UiHarness b;
    b.newLoan("100000", "6", "2", "01/15/2004");
    // The two-year loan's chart is opened by the toolbar's "Chart" action rather than the menu's
    // "Loanchart".
    b.window->action("Chart")->trigger();
    b.window->grab().save(dir + "/two_year_chart.png");
}

VH_QT_PICTURES(ChartPictures)
#include "chart_pictures.moc"
