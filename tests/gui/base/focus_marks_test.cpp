/*
 * Checks that the application draws a ring in the palette's highlight colour around the control
 * that has the focus, and only while it has it. The test case first requires FocusMarkStyle to be
 * the application's style. Each data row then builds one kind of control in a Form beside a second
 * field, moves the focus onto the control and away again, and samples the control's rendered edge
 * pixels. A second pass builds the same controls under FocusMarkStyle and under its base style and
 * requires equal size hints and contents rectangles. A last test checks that a boxed label's frame
 * takes the application palette's text colour.
 */
#include "gui/base/focus_marks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <functional>

#include "gui/base/editable_list.h"
#include "tests/gui/support/qt_test_registry.h"

using vh::ui::FocusMarkStyle;

namespace {

using Maker = std::function<QWidget*(QWidget*)>;

// One control of each kind that takes the focus, in a window of its own beside a field that
// takes the focus away from it.
struct Form {
    explicit Form(const Maker& make) {
        window.resize(260, 160);
        control = make(&window);
        // The control keeps its own preferred height. The other field sits at y 120, clear of the
        // tallest control, the 80-pixel text box.
        control->setGeometry(10, 10, 180, control->sizeHint().height());
        other = new QLineEdit(&window);
        other->setGeometry(10, 120, 100, 22);
        window.show();
        window.activateWindow();
        // The tests need an active window before focus changes can show as hasFocus.
        QVERIFY2(QTest::qWaitForWindowActive(&window), "form not active");
    }
    QColor pixel(int x, int y) const { return control->grab().toImage().pixelColor(x, y); }
    QColor highlight() const { return control->palette().color(QPalette::Active, QPalette::Highlight); }
    // The two outermost pixels of each edge, halfway along it (a text box's one pixel of frame).
    bool marked() const {
        const int w = control->width();
        const int h = control->height();
        // For a 180 × 22 control the ring is (0, 11), (179, 11), (90, 0) and (90, 21); controls
        // that are not scroll areas add the four points one pixel further in.
        QList<QPoint> ring = {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)};
        if (!qobject_cast<QAbstractScrollArea*>(control))
            ring << QPoint(1, h / 2) << QPoint(w - 2, h / 2) << QPoint(w / 2, 1) << QPoint(w / 2, h - 2);
        for (const QPoint p : ring)
            if (pixel(p.x(), p.y()) != highlight()) return false;
        return true;
    }

    QWidget window;
    QWidget* control = nullptr;
    QLineEdit* other = nullptr;
};

}  // namespace

class FocusMarksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theFocusedControlIsFramed_data();
    void theFocusedControlIsFramed();
    void marksMoveAndGrowNothing_data() { theFocusedControlIsFramed_data(); }
    void marksMoveAndGrowNothing();
    void aBorderedLabelIsBoxedInTheTextColourOfTheWindow();
};

void FocusMarksTest::initTestCase() {
    QVERIFY2(dynamic_cast<FocusMarkStyle*>(QApplication::style()), "the windows do not draw with the focus marks");
}

void FocusMarksTest::theFocusedControlIsFramed_data() {
    QTest::addColumn<Maker>("make");
    QTest::newRow("entry field") << Maker([](QWidget* p) { return new QLineEdit("150000", p); });
    QTest::newRow("read-only field") << Maker([](QWidget* p) {
        auto* e = new QLineEdit("$0.00", p);
        e->setReadOnly(true);
        return e;
    });
    QTest::newRow("button") << Maker([](QWidget* p) { return new QPushButton("Calculate", p); });
    QTest::newRow("option") << Maker([](QWidget* p) { return new QRadioButton("Years", p); });
    QTest::newRow("check box") << Maker([](QWidget* p) { return new QCheckBox("Compact", p); });
    QTest::newRow("list") << Maker([](QWidget* p) {
        auto* c = new QComboBox(p);
        c->addItems({"Fixed Rate", "Biweekly"});
        return c;
    });
    QTest::newRow("list typed into") << Maker([](QWidget* p) {
        QComboBox* c = vh::ui::editableList(p, "cmb1");
        c->addItems({"28", "29"});
        return c;
    });
    QTest::newRow("text") << Maker([](QWidget* p) {
        auto* t = new QPlainTextEdit("read me", p);
        t->setReadOnly(true);
        t->setFixedHeight(80);
        return t;
    });
    QTest::newRow("scroll bar") << Maker([](QWidget* p) {
        auto* s = new QScrollBar(Qt::Horizontal, p);
        // The scroll bar is given a strong focus policy so that the tab focus in the test can land
        // on it.
        s->setFocusPolicy(Qt::StrongFocus);
        return s;
    });
}

void FocusMarksTest::theFocusedControlIsFramed() {
    QFETCH(Maker, make);
    Form f(make);
    // The focus starts on the other field, so the first check sees the control unmarked.
    f.other->setFocus(Qt::TabFocusReason);
    QVERIFY(!f.marked());
    f.control->setFocus(Qt::TabFocusReason);
    // An editable list can pass its focus to its inner line edit, so a focused descendant also
    // counts.
    QVERIFY(f.control->hasFocus() || f.control->isAncestorOf(QApplication::focusWidget()));
    QVERIFY2(f.marked(), "the focus does not show");
    f.other->setFocus(Qt::TabFocusReason);
    QVERIFY2(!f.marked(), "the mark stays when the focus has gone");
}

void FocusMarksTest::marksMoveAndGrowNothing() {
    QFETCH(Maker, make);
    // Both given their style anew, so that neither keeps a size worked out before.
    FocusMarkStyle style;
    QWidget window;
    QWidget* marked = make(&window);
    QWidget* plain = make(&window);
    marked->setStyle(&style);
    plain->setStyle(style.baseStyle());
    QCOMPARE(marked->sizeHint(), plain->sizeHint());
    QCOMPARE(marked->minimumSizeHint(), plain->minimumSizeHint());
    QCOMPARE(marked->contentsRect(), plain->contentsRect());
}

void FocusMarksTest::aBorderedLabelIsBoxedInTheTextColourOfTheWindow() {
    // The main window's file name: blue text in a box, which must not look like a focused field.
    QWidget window;
    window.resize(300, 60);
    auto* label = new QLabel("/home/loan.vdh", &window);
    label->setFrameShape(QFrame::Box);
    label->setGeometry(10, 10, 200, 20);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    label->setPalette(blue);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = label->grab().toImage();
    // The left edge at half height and the top edge at x 100 must take the application palette's
    // WindowText, not the label's own blue (0, 0, 192).
    QCOMPARE(image.pixelColor(0, 10), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(image.pixelColor(100, 0), QApplication::palette().color(QPalette::WindowText));
}

VH_QT_TEST(FocusMarksTest)
#include "focus_marks_test.moc"
