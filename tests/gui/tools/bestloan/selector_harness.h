#pragma once
// The best loan selector opened from a main window with Ctrl+B, driven through its real widgets.

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/tools/bestloan/selector_file.h"
#include "gui/tools/bestloan/close_cost_window.h"
#include "gui/tools/bestloan/compare_window.h"
#include "gui/tools/bestloan/extra_pay_year_dialog.h"
#include "tests/gui/support/typing.h"
#include "tests/gui/support/ui_harness.h"

namespace vh::test {

// What the verdict box shows for the comparison of 200,000 at 6% for 30 years without fees (A)
// against 5.5% for 30 years with $5,000 of fees (B).
inline const QString kBreakEvenAt60 =
    "Loan A is better than B, if you intend to stay in the house for 60 months or less. --- Year(5).\n"
    "Loan B is better than A, if you stay in the house for more than 60 months.  Your total saving for the "
    "entire loan is $17,871.00.";

class SelectorHarness {
public:
    explicit SelectorHarness(ui::MDIForm1& main) : main_(main) {}

    // Ctrl+B in the main window; the selector, active.
    ui::frmCompare* open() {
        activate(&main_);
        QTest::keyClick(&main_, Qt::Key_B, Qt::ControlModifier);
        window = main_.findChild<ui::frmCompare*>("frmCompare");
        if (window) activate(window);
        return window;
    }
    // Closes the selector as its window frame does and lets it go.
    void close() {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The selector's widgets and dialogs first (the main window has its own Frame1, Label1, ...).
    template <class T = QWidget>
    T* find(const QString& name) const {
        if (window)
            if (T* mine = window->findChild<T*>(name)) return mine;
        return main_.findChild<T*>(name);
    }
    QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }
    QString text(const QString& name) const {
        QLineEdit* f = field(name);
        return f ? f->text() : "<no " + name + ">";
    }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QPushButton* year(int k) const { return button(QString("cmdYear(%1)").arg(k)); }
    QString verdict() const { return find<QPlainTextEdit>("txtBestChoice")->toPlainText(); }
    QString frameTitle(const char* frame) const { return find<QGroupBox>(frame)->title(); }
    QColor cellColour(const QString& name) const { return field(name)->palette().color(QPalette::Base); }

    void type(const QString& name, const QString& text) { typeInto(field(name), text); }
    // Tab out of the field that has the focus.
    void tab() {
        if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Tab);
    }
    void typeAndLeave(const QString& name, const QString& text) {
        type(name, text);
        tab();
    }
    void click(const QString& name) { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }

    // The closing cost dialog of a fees field, opened by a click.
    ui::frmCloseCost* openCloseCost(const char* feesField) {
        click(feesField);
        auto* dialog = find<ui::frmCloseCost>("frmCloseCost");
        if (dialog) activate(dialog);
        return dialog;
    }
    // OK of the closing cost dialog; the selector active again.
    void closeCostOk() {
        click("cmdOK");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        activate(window);
    }

    // The loans of the usual comparison typed in: 200,000 from 01/15/2004.
    void typeLoans(const QString& rateA, const QString& termA, const QString& rateB, const QString& termB) {
        typeAndLeave("txtStartDate", "01/15/2004");
        typeAndLeave("txtLoan", "200000");
        type("txtRate1", rateA);
        type("txtTerm1", termA);
        type("txtRate2", rateB);
        type("txtTerm2", termB);
        tab();
    }
    void setFees(const char* feesField, int entry, const QString& amount) {
        openCloseCost(feesField);
        type(QString("txtclosecost(%1)").arg(entry), amount);
        closeCostOk();
    }
    void calculate() { QTest::mouseClick(button("cmdNewLoan"), Qt::LeftButton); }

    std::string selectorFile(const std::string& folder) const { return bestloan::selectorPath(folder); }

    static void activate(QWidget* w) { vh::test::activate(w); }

    ui::frmCompare* window = nullptr;

private:
    ui::MDIForm1& main_;
};

// The usual comparison computed: A 6% for 30 years, B 5.5% for 30 years with $5,000 of fees.
inline void computeBreakEvenComparison(SelectorHarness& s) {
    s.typeLoans("6", "30", "5.5", "30");
    s.setFees("txtCloseCost2", 8, "5000");
    s.calculate();
}

// What the selector file holds of a loan.
inline bestloan::SelectorRow rowOf(const UiHarness& h, bestloan::Loan loan, int n) {
    return bestloan::SelectorImage::load(h.folder.path()).row(loan, n).value_or(bestloan::SelectorRow{});
}
inline int countOf(const UiHarness& h, bestloan::Loan loan) {
    return bestloan::SelectorImage::load(h.folder.path()).header().of(loan).Count;
}

}  // namespace vh::test
