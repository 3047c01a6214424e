#pragma once
// A Loan Prequalifier window of its own, shown and active, typed into as a user does: keys go to
// the widget that has the focus, Tab moves on.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/tools/prequalifier/max_loan_window.h"
#include "tests/gui/support/scripted_platform.h"
#include "tests/gui/support/window_activation.h"

namespace vh::test {

class Prequalifier {
public:
    Prequalifier() {
        window.show();
        activate(&window);
    }

    template <class T = QWidget>
    T* find(const QString& name) const {
        return window.findChild<T*>(name);
    }
    QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }
    QComboBox* box(const QString& name) const { return find<QComboBox>(name); }
    QString text(const QString& name) const {
        if (auto* l = find<QLabel>(name)) return l->text();
        if (auto* e = field(name)) return e->text();
        if (auto* c = box(name)) return c->currentText();
        return "<no " + name + ">";
    }
    bool shown(const QString& name) const { return !find(name)->isHidden(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString focusedName() const {
        QWidget* w = focused();
        if (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
        return w ? w->objectName() : QString();
    }

    // Keys into whatever has the focus.
    void keys(const QString& text) { QTest::keyClicks(focused(), text); }
    void tab() { QTest::keyClick(focused(), Qt::Key_Tab); }
    // Text typed into the focused field, then Tab.
    void enter(const QString& text) {
        keys(text);
        tab();
    }
    // Tabs until `name` has the focus (at most once round the window).
    void tabTo(const QString& name) {
        for (int i = 0; i < 20 && focusedName() != name; ++i) tab();
    }
    // Tabs to a field, types over its text and leaves it with Tab.
    void type(const QString& name, const QString& text) {
        tabTo(name);
        enter(text);
    }
    void click(const QString& name) { QTest::mouseClick(find(name), Qt::LeftButton); }

    // The Part's main example up to the loan: income 5,000, debts 300 and 100, 30 years at 6%.
    void typeMainExample() {
        type("GrossSalary", "5000");
        type("AutomobilePayment", "300");
        type("CreditCardPayment", "100");
        type("Years", "30");
        type("Rate", "6");
    }

    ui::ScriptedPlatform platform;
    ui::MaxLoan window{platform.platform()};
};

}  // namespace vh::test
