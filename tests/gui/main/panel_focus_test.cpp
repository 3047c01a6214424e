// The loan panel shows where the keyboard is: the term's options and the loan type are framed in
// the highlight colour when they have the focus, and the read-only file name never looks focused.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "gui/base/layout_units.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

namespace {

// The outermost pixel halfway along each edge is the highlight colour.
bool framed(QWidget* w) {
    const QImage image = w->grab().toImage();
    const QColor mark = w->palette().color(QPalette::Active, QPalette::Highlight);
    const QPoint ring[] = {{0, w->height() / 2}, {w->width() - 1, w->height() / 2}, {w->width() / 2, 0},
                           {w->width() / 2, w->height() - 1}};
    for (const QPoint p : ring)
        if (image.pixelColor(p) != mark) return false;
    return true;
}

}  // namespace

class PanelFocusTest : public QObject {
    Q_OBJECT
private slots:
    void optionsAndLoanTypeShowTheFocus_data();
    void optionsAndLoanTypeShowTheFocus();
    void theFileNameDoesNotLookFocused();
};

void PanelFocusTest::optionsAndLoanTypeShowTheFocus_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Years") << "OptionYear";
    QTest::newRow("Months") << "OptionMonth";
    QTest::newRow("loan type") << "LoanType";
}

void PanelFocusTest::optionsAndLoanTypeShowTheFocus() {
    QFETCH(QString, control);
    UiHarness h;
    auto* w = h.find<QWidget>(control);
    QVERIFY(w);
    QVERIFY(!framed(w));
    w->setFocus(Qt::TabFocusReason);
    QVERIFY2(framed(w), "the focus does not show");
    h.field("p")->setFocus(Qt::TabFocusReason);
    QVERIFY2(!framed(w), "the mark stays after the focus has gone");
}

void PanelFocusTest::theFileNameDoesNotLookFocused() {
    UiHarness h;
    h.newLoan("150000", "6", "30", "01/15/2010");
    auto* file = h.find<QLabel>("lblLoanFileName");
    const QImage image = file->grab().toImage();
    const QColor mark = file->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor fieldText = file->palette().color(QPalette::WindowText);
    // Its box is neither the focus colour nor the blue of its text; the text keeps its blue.
    for (const QPoint p : {QPoint(0, file->height() / 2), QPoint(file->width() / 2, 0)}) {
        QVERIFY(image.pixelColor(p) != mark);
        QVERIFY(image.pixelColor(p) != fieldText);
    }
    QCOMPARE(fieldText, QColor(vh::ui::kFieldBlue));
}

VH_QT_TEST(PanelFocusTest)
#include "panel_focus_test.moc"
