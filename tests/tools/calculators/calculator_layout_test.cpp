/*
 * Checks the calculators window's layout after each of several scenarios. Each data row carries a
 * lambda that drives a fresh CalculatorsHarness into some state, after which the loan frame and
 * the keypad frame are searched for faults. layoutFaults checks a frame's visible direct children
 * for containment below the caption, pairwise overlap and clipped text, and it recurses into
 * nested group boxes. All faults are reported together in one failure message.
 */
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <functional>

#include "support/qt_test_registry.h"
#include "support/calculators_harness.h"

using vh::test::CalculatorsHarness;

namespace {

// What a careful eye finds wrong with a frame: controls that overlap, stick out of the frame or
// its caption, or captions and texts cut off.
QStringList layoutFaults(const QWidget* frame) {
    QStringList faults;
    QList<const QWidget*> shown;
    for (const QObject* o : frame->children())
        if (auto* w = qobject_cast<const QWidget*>(o); w && w->isVisible()) shown << w;
    // The top inset of 14 keeps children out of the caption's band; the other sides leave 2
    // pixels.
    const QRect inside = frame->rect().adjusted(2, 14, -2, -2);  // below the frame's caption
    // Each pair is compared once, with j starting after i. A nested group box's children are
    // checked by the recursion against that box, not against this frame's controls.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* w = shown[i];
        const QString name = w->objectName();
        if (!inside.contains(w->geometry())) faults << name + " sticks out of " + frame->objectName();
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (w->geometry().intersects(shown[j]->geometry())) faults << name + " overlaps " + shown[j]->objectName();
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // A wrapping label fits when the height it needs at its own width is no more than its
            // height; a single-line label fits when its preferred width does.
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits) faults << name + " cuts off \"" + label->text() + "\"";
        } else if (auto* option = qobject_cast<const QRadioButton*>(w)) {
            if (option->sizeHint().width() > option->width()) faults << name + " cuts off its caption";
        } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
            // The mnemonic's & is not drawn, so it is removed before measuring, and the caption
            // must leave 8 pixels spare.
            if (fm.horizontalAdvance(button->text().remove('&')) + 8 > button->width())
                faults << name + " cuts off its caption";
        } else if (auto* box = qobject_cast<const QGroupBox*>(w)) {
            if (fm.horizontalAdvance(box->title()) + 16 > box->width()) faults << name + " cuts off its caption";
            faults << layoutFaults(box);
        } else if (auto* field = qobject_cast<const QLineEdit*>(w)) {
            QString text = field->text();
            // CR LF becomes LF so a break counts as one line. The text is then laid out centred
            // and wrapped in the field less 8 pixels across and 4 down, and it is cut off when
            // that layout is taller than the room.
            text.replace("\r\n", "\n");
            const QRect room(0, 0, field->width() - 8, field->height() - 4);
            const QRect used = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
            if (used.height() > room.height()) faults << name + " cuts off \"" + field->text() + "\"";
        }
    }
    return faults;
}

using Scenario = std::function<void(CalculatorsHarness&)>;

}  // namespace

// Registers the lambda type so QTest can hold it in a data column.
Q_DECLARE_METATYPE(Scenario)

class CalculatorLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void nothingOverlapsOrIsCutOff_data();
    void nothingOverlapsOrIsCutOff();
};

void CalculatorLayoutTest::nothingOverlapsOrIsCutOff_data() {
    QTest::addColumn<Scenario>("scenario");
    QTest::newRow("start") << Scenario([](CalculatorsHarness&) {});
    QTest::newRow("traditional") << Scenario([](CalculatorsHarness& c) { c.calculate("100000", "7", "30", ""); });
    QTest::newRow("term") << Scenario([](CalculatorsHarness& c) { c.calculate("100000", "7", "", "665.30"); });
    // The rows leave different fields empty or pick different options before calculating, so
    // several states of the frames are checked.
    QTest::newRow("unpayable") << Scenario([](CalculatorsHarness& c) { c.calculate("100000", "12", "", "1000"); });
    QTest::newRow("biweekly") << Scenario([](CalculatorsHarness& c) {
        c.choose("optBiweekly");
        c.choose("OptionMonth");
        c.calculate("250000", "6.5", "", "800");
    });
    QTest::newRow("reverse") << Scenario([](CalculatorsHarness& c) {
        c.choose("optRM");
        c.calculate("", "6", "10", "500");
    });
    QTest::newRow("interest") << Scenario([](CalculatorsHarness& c) {
        c.choose("optInterest");
        c.type("P", "250000");
        c.type("R", "6.25");
        c.type("txtDate1", "01/01/2004");
        c.type("txtDate2", "03/15/2004");
    });
    QTest::newRow("keypad") << Scenario([](CalculatorsHarness& c) {
        for (const char* b : {"Number(1)", "Number(2)", "Number(3)", "Number(4)", "Operator(2)", "Number(5)",
                              "Decimal", "Number(6)", "Operator(4)"})
            c.click(b);
    });
}

void CalculatorLayoutTest::nothingOverlapsOrIsCutOff() {
    QFETCH(Scenario, scenario);
    CalculatorsHarness c;
    scenario(c);
    QWidget* loan = c.find<QWidget>("Frame2");
    QWidget* keypad = c.find<QWidget>("Calculator1");
    // Both frames are checked alone, then against each other and against the window, so one
    // failure lists every fault found.
    QStringList faults = layoutFaults(loan) + layoutFaults(keypad);
    if (loan->geometry().intersects(keypad->geometry())) faults << "the frames overlap";
    for (QWidget* frame : {loan, keypad})
        if (!c.window.rect().contains(frame->geometry())) faults << frame->objectName() + " sticks out of the window";
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    // With the variable unset or empty, no picture is saved.
    if (!dir.isEmpty()) c.window.grab().save(dir + "/calculators_" + QTest::currentDataTag() + ".png");
}

VH_QT_TEST(CalculatorLayoutTest)
#include "calculator_layout_test.moc"
