// The repeat dialog of a double-clicked extra payment: the rest of the year, every later
// payment, or nothing; and pictures of the selector for checking by eye.

#include <QLabel>
#include <QtTest>

#include "core/tools/bestloan/selector_file.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/bestloan/selector_harness.h"

using vh::test::SelectorHarness;
using vh::test::UiHarness;
namespace bl = vh::bestloan;

// Tests the dialog that opens when an extra payment cell is double-clicked. It offers to repeat
// the amount for the rest of that year or for every later payment, or to drop the request. Three
// helpers drive it: doubleClick opens and activates the dialog, answer clicks a button and gives
// the focus back to the selector, and extraOf reads a payment's stored extra payment from the
// selector file. The tests cover both loans, the dialog's position, the selector being disabled
// while the dialog is up, Cancel, closing the dialog from its window frame, and a main window
// calculation while the dialog is open.
class RepeatDialogTest : public QObject {
    Q_OBJECT
private slots:
    void everyYearFromADoubleClickedCell();
    void thisYearOnlyForLoanB();
    void cancelStoresNothing();
    void newLoanCalculationWhileOpenKeepsTheTypedPayment();
};

namespace {

vh::Currency extraOf(const UiHarness& h, bl::Loan loan, int n) {
    // A payment with no stored row reads as a zero extra payment, through the default SelectorRow.
    return bl::SelectorImage::load(h.folder.path()).row(loan, n).value_or(bl::SelectorRow{}).ExtraPayment;
}

vh::ui::frmExtraPayYear* doubleClick(SelectorHarness& s, const QString& cell) {
    QTest::mouseDClick(s.field(cell), Qt::LeftButton);
    auto* dialog = s.find<vh::ui::frmExtraPayYear>("frmExtraPayYear");
    // Returns null when the double-click opened no dialog; callers check this with QVERIFY.
    if (dialog) SelectorHarness::activate(dialog);
    return dialog;
}

void answer(SelectorHarness& s, const char* button) {
    s.click(button);
    // Deferred deletes run so that the dialog is gone before the selector is activated and checked
    // again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SelectorHarness::activate(s.window);
}

}  // namespace

void RepeatDialogTest::everyYearFromADoubleClickedCell() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "", "");
    s.calculate();
    s.type("e1(0)", "100");
    auto* dialog = doubleClick(s, "e1(0)");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("LoanA: Monthly Additional Principal Payment"));
    QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(),
             QString("Do you want to pay the same amount additional principal payment just this year or every year?"));
    // The selector stays disabled while the dialog is open.
    QVERIFY(!s.window->isEnabled());
    // Loan A's dialog: a sixth of its width left of the selector's centre, at the selector's middle.
    const QRect own = s.window->frameGeometry();
    // With the selector at x 100 and 600 wide, and a dialog 300 wide, the dialog's left edge is
    // 100 + 300 − 50 = 350.
    QCOMPARE(dialog->frameGeometry().topLeft(),
             QPoint(own.x() + own.width() / 2 - dialog->frameGeometry().width() / 6, own.y() + own.height() / 2));
    answer(s, "cmdEveryYear");
    QVERIFY(s.window->isEnabled());
    // Cells 1 to 11 of year 1 show the repeated $100, as do the later payments checked in the
    // file.
    for (int i = 1; i < 12; ++i) QCOMPARE(s.text(QString("e1(%1)").arg(i)), QString("$100.00"));
    for (int n : {2, 13, 200, 360}) QCOMPARE(extraOf(h, bl::Loan::A, n), vh::Currency::fromWhole(100));
    QVERIFY(s.button("cmdNewLoan")->isEnabled());
    // The cell typed into keeps the focus; Calculate stores it and recomputes.
    QCOMPARE(QApplication::focusWidget(), s.field("e1(0)"));
    s.calculate();
    QCOMPARE(extraOf(h, bl::Loan::A, 1), vh::Currency::fromWhole(100));
    // $100 a month more ends the loan at payment 295, which is 24 × 12 + 7, so year index 24 is
    // the last enabled button.
    QCOMPARE(bl::SelectorImage::load(h.folder.path()).header().of(bl::Loan::A).Count, 295);
    QVERIFY(s.year(24)->isEnabled());
    QVERIFY(!s.year(25)->isEnabled());
}

void RepeatDialogTest::thisYearOnlyForLoanB() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("", "", "5.5", "15");
    s.calculate();
    s.click("cmdYear(14)");
    auto* dialog = doubleClick(s, "e2(3)");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("LoanB: Monthly Additional Principal Payment"));
    // Loan B's dialog sits one dialog width to the right of the selector's left edge.
    QCOMPARE(dialog->frameGeometry().x(), s.window->frameGeometry().x() + dialog->frameGeometry().width());
    answer(s, "cmdThisYear");
    // Payments 173 to 180: the rest of the last year, no further.
    for (int i = 4; i < 12; ++i) QCOMPARE(s.text(QString("e2(%1)").arg(i)), QString("$0.00"));
    for (int n = 172; n <= 180; ++n) QCOMPARE(extraOf(h, bl::Loan::B, n), vh::Currency());
    s.type("e2(3)", "250");
    doubleClick(s, "e2(3)");
    answer(s, "cmdThisYear");
    for (int i = 4; i < 12; ++i) QCOMPARE(s.text(QString("e2(%1)").arg(i)), QString("$250.00"));
    // The answer writes only the following payments, so payment 172, typed but never left, still
    // reads zero.
    for (int n = 172; n <= 180; ++n) QCOMPARE(extraOf(h, bl::Loan::B, n), vh::Currency::fromWhole(n == 172 ? 0 : 250));
}

void RepeatDialogTest::cancelStoresNothing() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "", "");
    s.calculate();
    s.type("e1(5)", "75");
    QVERIFY(doubleClick(s, "e1(5)"));
    answer(s, "cmdCancel");
    QVERIFY(s.window->isEnabled());
    // Cell e1(6) is payment 7, the first that a repeat of payment 6 would have filled.
    QCOMPARE(s.text("e1(6)"), QString("$0.00"));
    QCOMPARE(extraOf(h, bl::Loan::A, 7), vh::Currency());
    // Closed by its window frame, the same.
    QVERIFY(doubleClick(s, "e1(5)"));
    // Closing the dialog from its frame must re-enable the selector just as Cancel does.
    s.find<vh::ui::frmExtraPayYear>("frmExtraPayYear")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(s.window->isEnabled());
    QCOMPARE(extraOf(h, bl::Loan::A, 7), vh::Currency());
}

void RepeatDialogTest::newLoanCalculationWhileOpenKeepsTheTypedPayment() {
    UiHarness h;
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.typeLoans("6", "30", "", "");
    s.calculate();
    s.type("e1(0)", "300");
    QVERIFY(doubleClick(s, "e1(0)"));
    h.newLoan("100000", "6", "30", "01/15/2004");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!h.window->findChild<vh::ui::frmCompare*>());
    QVERIFY(!h.window->findChild<vh::ui::frmExtraPayYear*>());
    // The closing selector stores the typed 300 for payment 1 only; the open dialog's repeat is
    // dropped with it.
    QCOMPARE(extraOf(h, bl::Loan::A, 1), vh::Currency::fromWhole(300));
    QCOMPARE(extraOf(h, bl::Loan::A, 2), vh::Currency());
}

VH_QT_TEST(RepeatDialogTest)

// Pictures of the selector and its dialogs for scripts/screenshots.sh.
class SelectorPictures : public QObject {
    Q_OBJECT
private slots:
    void selector();
};

void SelectorPictures::selector() {
    // The folder for the saved pictures comes from the environment.
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    UiHarness h;
    h.newLoan("200000", "6", "30", "01/15/2004");
    SelectorHarness s(*h.window);
    QVERIFY(s.open());
    s.window->grab().save(dir + "/selector_taken_over.png");
    s.type("txtRate2", "5.5");
    s.type("txtTerm2", "30");
    s.setFees("txtCloseCost2", 8, "5000");
    s.calculate();
    s.click("int2(3)");
    s.window->grab().save(dir + "/selector_comparison.png");
    s.openCloseCost("txtCloseCost2");
    s.type("txtclosecost(0)", "1.5");
    s.type("txtclosecost(2)", "350");
    s.find<vh::ui::frmCloseCost>("frmCloseCost")->grab().save(dir + "/close_cost_dialog.png");
    s.window->grab().save(dir + "/selector_disabled.png");
    s.closeCostOk();
    s.click("cmdYear(0)");
    doubleClick(s, "e1(2)");
    s.find<vh::ui::frmExtraPayYear>("frmExtraPayYear")->grab().save(dir + "/repeat_dialog.png");
    answer(s, "cmdCancel");
}

VH_QT_PICTURES(SelectorPictures)
#include "repeat_dialog_test.moc"
