#pragma once
// The main window over a temporary program folder with Buy vs. Rent opened by its shortcut, and
// the typing of its fields and of the purchase dialog's, as a user does it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/tools/buyrent/buyrent_file.h"
#include "gui/tools/buyrent/purchase_loan_dialog.h"
#include "gui/tools/buyrent/rent_vs_buy_window.h"
#include "tests/gui/support/ui_harness.h"
#include "tests/gui/support/window_activation.h"

namespace vh::test {

inline ui::frmRentVsBuy* buyRentOf(ui::MDIForm1& main) { return main.findChild<ui::frmRentVsBuy*>("frmRentVsBuy"); }

inline bool waitUntilActive(QWidget* window) { return becameActive(window); }

// Ctrl+R in the main window, as the user opens Buy vs. Rent.
inline ui::frmRentVsBuy* openBuyRent(ui::MDIForm1& main) {
    activate(&main);
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    ui::frmRentVsBuy* w = buyRentOf(main);
    if (w) activate(w);
    return w;
}

template <class T = QLineEdit>
T* control(const QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

inline QString textOf(const QWidget* window, const QString& name) {
    if (auto* l = control<QLabel>(window, name)) return l->text();
    if (auto* e = control<QLineEdit>(window, name)) return e->text();
    if (auto* c = control<QComboBox>(window, name)) return c->currentText();
    return "<no " + name + ">";
}

// Focus the field (its text is selected) and type; the keys are pressed and released. An empty
// text deletes the field's text with one key.
inline void typeKeys(QWidget* field, const QString& text) {
    activate(field->window());
    field->setFocus(Qt::TabFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->selectAll();
    if (auto* c = qobject_cast<QComboBox*>(field)) c->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// Leave the field with Tab.
inline void leave(QWidget* field) { QTest::keyClick(field, Qt::Key_Tab); }

inline void typeAndLeave(const QWidget* window, const QString& name, const QString& text) {
    QWidget* field = control<QWidget>(window, name);
    if (!field) {
        qWarning("no field %s", qPrintable(name));
        return;
    }
    typeKeys(field, text);
    leave(field);
}

// The mortgage's amount, rate and years, each typed and left.
inline void enterLoanTerms(const QWidget* dialog, const QString& amount, const QString& rate, const QString& years) {
    typeAndLeave(dialog, "txtP", amount);
    typeAndLeave(dialog, "txtR", rate);
    typeAndLeave(dialog, "txtY", years);
}

inline ui::frmBRNewLoanC* purchaseDialog(const ui::frmRentVsBuy* w) { return w ? w->purchaseDialog() : nullptr; }

// The purchase of 200,000 with a 160,000 loan at 6% for 30 years, closing costs of 3,000 (one
// discount point of them), appreciation 4%, selling cost 6%, federal 28%, state 5%, local 0.
inline void enterExamplePurchase(ui::frmRentVsBuy* w) {
    QTest::mouseClick(control<QPushButton>(w, "cmdNewLoanCal"), Qt::LeftButton);
    ui::frmBRNewLoanC* d = purchaseDialog(w);
    if (!d) return;
    enterLoanTerms(d, "160000", "6", "30");
    typeAndLeave(d, "txtPurchasingPrice", "200000");
    typeAndLeave(d, "txtARate", "4");
    typeAndLeave(d, "txtSellingCostRate", "6");
    typeAndLeave(d, "comboFederalTax", "28");
    typeAndLeave(d, "txtStateTax", "5");
    typeAndLeave(d, "txtLocalTax", "0");
    typeAndLeave(d, "txtclosecost(0)", "1");
    typeAndLeave(d, "txtclosecost(8)", "1400");
}

// The owning and renting inputs of the example: taxes 3,000 and insurance 800 a year; a rent of
// 1,200 rising 3% a year.
inline void enterExampleInputs(ui::frmRentVsBuy* w) {
    typeAndLeave(w, "txtPropertyTax", "3000");
    typeAndLeave(w, "txtHomeInsurance", "800");
    typeAndLeave(w, "txtRent", "1200");
    typeAndLeave(w, "txtRRate", "3");
}

inline std::optional<vh::buyrent::BuyRentInfo> storedInfo(const UiHarness& h) {
    return vh::buyrent::BuyRentImage::load(h.folder.path()).info();
}

}  // namespace vh::test
