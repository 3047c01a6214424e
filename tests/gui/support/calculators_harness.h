#pragma once
// The Calculators window on its own over a scripted platform, shown and active, driven through
// its real widgets.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui/base/app_state.h"
#include "gui/tools/calculators/loan_calculator_window.h"
#include "tests/gui/support/scripted_platform.h"
#include "tests/gui/support/typing.h"
#include "tests/gui/support/window_activation.h"

namespace vh::test {

class CalculatorsHarness {
public:
    CalculatorsHarness() : window(state, platform.platform()) {
        window.show();
        activate(&window);
    }

    template <class T = QWidget>
    T* find(const QString& name) const {
        T* w = window.findChild<T*>(name);
        if (!w) qWarning("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }

    // Types into a field as the user does: focus it, select all, type.
    void type(const QString& name, const QString& text) { typeInto(field(name), text); }
    // Empties a field as the user does: select all, Delete.
    void erase(const QString& name) {
        typeInto(field(name), {});
        QTest::keyClick(field(name), Qt::Key_Delete);
    }
    // Types the known ones of amount, rate, term and payment (empty: left as it is) and presses
    // Calculate.
    void calculate(const QString& P, const QString& R, const QString& Y, const QString& M) {
        for (const auto& [name, value] : {std::pair{"P", P}, {"R", R}, {"Y", Y}, {"M", M}})
            if (!value.isEmpty()) type(name, value);
        click("cmdCal");
    }
    void click(const QString& name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void choose(const QString& option) {
        QTest::mouseClick(find<QRadioButton>(option), Qt::LeftButton, {}, QPoint(6, 8));
    }
    QString text(const QString& name) const {
        if (auto* l = window.findChild<QLabel*>(name)) return l->text();
        if (auto* e = window.findChild<QLineEdit*>(name)) return e->text();
        if (auto* b = window.findChild<QAbstractButton*>(name)) return b->text();
        return "<no " + name + ">";
    }
    QString focusName() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

    ui::ScriptedPlatform platform;
    ui::AppState state;
    ui::frmLoanCalculator window;
};

}  // namespace vh::test
