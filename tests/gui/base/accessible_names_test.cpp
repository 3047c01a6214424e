/*
 * Checks the accessible-naming helpers against what Qt's accessibility layer reports for real,
 * shown widgets. captionWords turns a caption into plain words. nameByCaption names a field,
 * result or list after its caption, with an optional prefix that tells apart two halves showing
 * the same captions. nameResult, namePicture and nameChart give a result label, a picture and a
 * chart their names, roles, text access, press action or description. Most tests count the faults
 * that accessibilityFaults reports before naming and then expect none after it.
 */
#include "gui/base/accessible_names.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include "gui/base/editable_list.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"

using namespace vh::ui;
using vh::test::accessibilityFaults;
using vh::test::accessibleControl;

namespace {

// A window of two halves that show the same captions, as Buy vs. Rent does.
struct Halves {
    // Captions sit left of their fields at x 10 and x 110, and the second half repeats them 200
    // pixels further right, so both halves carry identical caption texts.
    Halves() {
        window.resize(400, 120);
        for (int i = 0; i < 2; ++i) {
            captions[i] = new QLabel("Total Monthly Payment:", &window);
            captions[i]->setGeometry(10 + 200 * i, 10, 100, 20);
            fields[i] = new QLineEdit(&window);
            fields[i]->setGeometry(110 + 200 * i, 10, 80, 20);
            results[i] = new QLabel("$0.00", &window);
            results[i]->setObjectName(QString("result%1").arg(i));
            results[i]->setGeometry(110 + 200 * i, 40, 80, 20);
            resultCaptions[i] = new QLabel("Total Annual Payment:", &window);
            resultCaptions[i]->setGeometry(10 + 200 * i, 40, 100, 20);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The prefix makes the duplicates distinct, for example "Owning: Total Monthly Payment" and
    // "Renting: Total Monthly Payment".
    void name() {
        const QString parts[] = {"Owning", "Renting"};
        for (int i = 0; i < 2; ++i) {
            nameByCaption(fields[i], captions[i], parts[i]);
            nameByCaption(results[i], resultCaptions[i], parts[i]);
        }
    }

    // The window parents every label and field, so they are deleted with it; the arrays only point
    // at them.
    QWidget window;
    QLabel* captions[2];
    QLineEdit* fields[2];
    QLabel* results[2];
    QLabel* resultCaptions[2];
};

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void captionWordsAreTheCaptionsWords_data();
    void captionWordsAreTheCaptionsWords();
    void halvesThatShowOneCaptionTwiceSayWhichHalf();
    void aResultIsNamedByItsCaptionAndReadAsText();
    void aResultNamedAfterItsTextWasPublishedIsReadAsText();
    void aListTheUserTypesIntoIsNamedWithItsEntry();
    void aPicturePressedThroughTheBusIsClicked();
    void aChartIsNamedAndDescribed();
};

// The rows cover each rewrite. A closing colon and trailing spaces are dropped, runs of spaces and
// a line break each become one space, a single & (an access key) is removed, && shows as one &,
// and a colon inside the caption is kept.
void AccessibleNamesTest::captionWordsAreTheCaptionsWords_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("words");
    QTest::newRow("closing colon and spaces") << "Gross Salary or Wages:  " << "Gross Salary or Wages";
    QTest::newRow("runs of spaces") << "    Interest Payment     Before Loan Starts ($)"
                                    << "Interest Payment Before Loan Starts ($)";
    QTest::newRow("access key") << "C&lear" << "Clear";
    QTest::newRow("a shown ampersand") << "Save && Close" << "Save & Close";
    QTest::newRow("two lines") << "Total Payment without \nEarly Principal  Payment"
                               << "Total Payment without Early Principal Payment";
    QTest::newRow("a colon inside stays") << "Monthly Affordable Mortgage Payment: Principal, Interest:"
                                          << "Monthly Affordable Mortgage Payment: Principal, Interest";
}

void AccessibleNamesTest::captionWordsAreTheCaptionsWords() {
    QFETCH(QString, caption);
    QFETCH(QString, words);
    QCOMPARE(captionWords(caption), words);
}

void AccessibleNamesTest::halvesThatShowOneCaptionTwiceSayWhichHalf() {
    Halves h;
    // Qt alone names neither the fields nor the results by their captions.
    QCOMPARE(accessibilityFaults(&h.window).size(), 4);
    // The four faults before naming are the two fields and the two results; naming all four leaves
    // no fault.
    h.name();
    QCOMPARE(accessibilityFaults(&h.window).join("; "), QString());
    QVERIFY(accessibleControl(&h.window, "Owning: Total Monthly Payment"));
    QVERIFY(accessibleControl(&h.window, "Renting: Total Monthly Payment"));
    // The lookup finds the result label itself, so the name lands on the result and not on its
    // caption.
    QCOMPARE(accessibleControl(&h.window, "Renting: Total Annual Payment")->object, h.results[1]);
    // The caption is the field's buddy, which tells a screen reader what labels it.
    QCOMPARE(h.captions[1]->buddy(), h.fields[1]);
}

void AccessibleNamesTest::aResultIsNamedByItsCaptionAndReadAsText() {
    Halves h;
    h.name();
    h.results[0]->setText("$1,234.56");
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(h.results[0]);
    QCOMPARE(result->role(), QAccessible::StaticText);
    QCOMPARE(result->text(QAccessible::Name), QString("Owning: Total Annual Payment"));
    QVERIFY(result->state().readOnly);
    QVERIFY(result->textInterface());
    QCOMPARE(result->textInterface()->text(0, -1), QString("$1,234.56"));
    // text(1, 6) takes characters 1 to 5 of "$1,234.56", skipping the dollar sign, so the text
    // interface reads the label's shown text.
    QCOMPARE(result->textInterface()->text(1, 6), QString("1,234"));
    QCOMPARE(result->text(QAccessible::Value), QString("$1,234.56"));
}

void AccessibleNamesTest::aResultNamedAfterItsTextWasPublishedIsReadAsText() {
    // A label tells the bus of its text while it is built, which makes Qt's own interface for it.
    Halves h;
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(h.results[0]);
    QVERIFY(!before->textInterface());
    nameResult(h.results[0], "Maximum Home Loan");
    // The interface is queried again after naming, because the one taken before is Qt's own and
    // lacks text access.
    QAccessibleInterface* after = QAccessible::queryAccessibleInterface(h.results[0]);
    QVERIFY(after->textInterface());
    QCOMPARE(after->text(QAccessible::Name), QString("Maximum Home Loan"));
    QCOMPARE(after->textInterface()->text(0, -1), QString("$0.00"));
}

void AccessibleNamesTest::aListTheUserTypesIntoIsNamedWithItsEntry() {
    QWidget window;
    auto* caption = new QLabel("Front Ratio(%):", &window);
    caption->setGeometry(10, 10, 100, 20);
    // An editable list from the helper is set beside a fixed list, so that both kinds of list get
    // named.
    QComboBox* list = editableList(&window, "cmb1");
    list->addItems({"28", "29"});
    list->setGeometry(120, 10, 60, 22);
    QComboBox* fixed = new QComboBox(&window);
    fixed->addItems({"Default", "Compact"});
    fixed->setGeometry(120, 40, 80, 22);
    auto* fixedCaption = new QLabel("Printing Format", &window);
    fixedCaption->setGeometry(10, 40, 100, 20);
    window.resize(220, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // On this desktop a list's own name is the entry it shows.
    QCOMPARE(accessibilityFaults(&window).size(), 2);
    nameByCaption(list, caption);
    nameByCaption(fixed, fixedCaption);
    QCOMPARE(accessibilityFaults(&window).join("; "), QString());
    // An editable list's name is read from its line edit.
    QCOMPARE(QAccessible::queryAccessibleInterface(list->lineEdit())->text(QAccessible::Name),
             QString("Front Ratio(%)"));
    QCOMPARE(accessibleControl(&window, "Printing Format")->object, fixed);
}

void AccessibleNamesTest::aPicturePressedThroughTheBusIsClicked() {
    QWidget window;
    auto* picture = new QLabel(&window);
    picture->setGeometry(10, 10, 30, 38);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int releases = 0;
    // The filter counts mouse releases and returns false, so the label still receives each event.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonRelease) ++*count;
            return false;
        }
    } counter(&releases);
    picture->installEventFilter(&counter);
    namePicture(picture, "Calculators");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), QString("Calculators"));
    QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the action interface must deliver exactly one release to the picture.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(releases, 1);
}

void AccessibleNamesTest::aChartIsNamedAndDescribed() {
    QWidget window;
    auto* chart = new QWidget(&window);
    chart->setGeometry(0, 0, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The description carries the chart's figures in words, and once the chart is named it leaves
    // no fault.
    nameChart(chart, "Remaining Principal chart", "From $100.00 to $0.00");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(chart);
    QCOMPARE(a->role(), QAccessible::Chart);
    QCOMPARE(a->text(QAccessible::Description), QString("From $100.00 to $0.00"));
    QCOMPARE(accessibilityFaults(&window).join("; "), QString());
}

VH_QT_TEST(AccessibleNamesTest)
#include "accessible_names_test.moc"
