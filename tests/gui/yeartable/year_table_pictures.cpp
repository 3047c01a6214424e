// Pictures of the main window with its year table, for scripts/screenshots.sh: an empty window, a
// loan, the extra payment dialog, calendar years and a reverse mortgage.

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

class YearTablePictures : public QObject {
    Q_OBJECT
private slots:
    void yearTable();
};

void YearTablePictures::yearTable() {
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    UiHarness h;
    h.window->grab().save(dir + "/empty.png");
    h.newLoan("150000", "6.5", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(3), Qt::LeftButton);
    h.window->grab().save(dir + "/loan.png");
    h.table()->showExtraPaymentDialog();
    QTest::mouseClick(h.find<QRadioButton>("optFromTo"), Qt::LeftButton, {}, QPoint(6, 10));
    h.window->grab().save(dir + "/extra_payment.png");
    QTest::mouseClick(h.find<QPushButton>("cmdCancel"), Qt::LeftButton);
    h.table()->selectMode("Calendar Year");
    h.window->grab().save(dir + "/calendar.png");
    UiHarness r;
    r.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
    r.window->grab().save(dir + "/reverse.png");
}

VH_QT_PICTURES(YearTablePictures)
#include "year_table_pictures.moc"
