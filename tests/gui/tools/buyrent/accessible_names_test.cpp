// Buy vs. Rent and its purchase dialog as a screen reader finds them: every control named, none
// twice, the owning and renting halves said apart, the net cost named by its caption as it
// turns into a gain, and Ctrl+L asking for the Calculators.

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include "gui/base/accessible_names.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/tools/buyrent/buy_rent_fixture.h"

using namespace vh::test;

// Each slot builds its own UiHarness, so every check starts from a main window over its own
// temporary folder, with Buy vs. Rent opened by Ctrl+R.
class BuyRentNamesTest : public QObject {
    Q_OBJECT
private slots:
    void bothWindowsNameEveryControl();
    void theHalvesAreSaidApartInEveryYear();
    void ctrlLAsksForTheCalculators();
};

// The purchase dialog is checked the same way as the main window. Its four captions must lead to
// the right widgets, and lblDiscount and lblTotalFixFee are labels that show figures.
void BuyRentNamesTest::bothWindowsNameEveryControl() {
    UiHarness h;
    vh::ui::frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // The faults are joined and compared with an empty string, so that a failure prints every
    // fault found instead of a bare false.
    QCOMPARE(accessibilityFaults(w).join("; "), QString());
    // The check is run again with the help shown, because showing it brings more controls into the
    // walk.
    QTest::mouseClick(control<QPushButton>(w, "cmdHelp"), Qt::LeftButton);
    QCOMPARE(accessibilityFaults(w).join("; "), QString());
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    vh::ui::frmBRNewLoanC* d = purchaseDialog(w);
    QVERIFY(d);
    QCOMPARE(accessibilityFaults(d).join("; "), QString());
    QCOMPARE(accessibleControl(d, "Amount of Loan ($)")->object->objectName(), QString("txtP"));
    QCOMPARE(accessibleControl(d, "Your Federal Tax Rate%")->object->objectName(), QString("comboFederalTax"));
    QCOMPARE(accessibleControl(d, "Discount Points in dollars")->object->objectName(), QString("lblDiscount"));
    QCOMPARE(accessibleControl(d, "Total Closing Costs")->object->objectName(), QString("lblTotalFixFee"));
    QVERIFY(!QAccessible::queryAccessibleInterface(d)->text(QAccessible::Description).isEmpty());
}

// The purchase is entered first, and closing the dialog keeps it, as
// closingByTheFrameSavesAsOkDoes shows. The yearly figures then hold amounts, and by year 30 the
// net cost has become a gain.
void BuyRentNamesTest::theHalvesAreSaidApartInEveryYear() {
    UiHarness h;
    vh::ui::frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    enterExamplePurchase(w);
    purchaseDialog(w)->close();
    enterExampleInputs(w);
    // BRYearButton_Click takes the zero-based index, so year 30 is button 29. The accessible
    // names, however, count from 1.
    for (int year : {1, 2, 30}) {
        w->BRYearButton_Click(year - 1);
        QCOMPARE(accessibilityFaults(w).join("; "), QString());
        QCOMPARE(accessibleControl(w, "Owning: Total Annual Payment")->text, textOf(w, "lblBuyYearly"));
        QCOMPARE(accessibleControl(w, "Renting: Total Annual Payment")->text, textOf(w, "lblRentYearly"));
        // This name is built from whatever Label15 shows now, passed through captionWords. It
        // therefore follows the caption when it changes from a cost to a gain.
        const QString net = "Owning: " + vh::ui::captionWords(textOf(w, "Label15"));
        QCOMPARE(accessibleControl(w, net)->object->objectName(), QString("lblBuyNetCost"));
        QCOMPARE(accessibleControl(w, "Year " + QString::number(year))->object->objectName(),
                 QString("BRYearButton(%1)").arg(year - 1));
    }
    // Thirty years of appreciation make the net cost a gain, and its name says so.
    QCOMPARE(textOf(w, "Label15"), QString("Total Net Gain Since Year 1:"));
    QVERIFY(accessibleControl(w, "Conclusion")->text.startsWith("If you plan to stay"));
}

void BuyRentNamesTest::ctrlLAsksForTheCalculators() {
    UiHarness h;
    vh::ui::frmRentVsBuy* w = openBuyRent(*h.window);
    QVERIFY(w);
    // The spy counts calculatorRequested emissions from the moment it is made. It must exist
    // before the key is sent.
    QSignalSpy asked(w, &vh::ui::frmRentVsBuy::calculatorRequested);
    // The key goes to whichever widget has the focus after opening. This shows that the shortcut
    // works from there, and not only when sent to the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(accessibleControl(w, "Calculators")->role, QAccessible::Button);
}

VH_QT_TEST(BuyRentNamesTest)
#include "accessible_names_test.moc"
