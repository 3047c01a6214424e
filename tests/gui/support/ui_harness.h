#pragma once
// A main window over a fresh temporary program folder, with scripted prompts and a fixed date,
// shown offscreen and driven through its real widgets.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/formats/loan_file.h"
#include "core/formats/working_files.h"
#include "gui/base/app_state.h"
#include "gui/main/mdi_form.h"
#include "gui/main/year_buttons.h"
#include "gui/yeartable/month_display.h"
#include "tests/gui/support/scripted_platform.h"
#include "tests/gui/support/typing.h"
#include "tests/gui/support/window_activation.h"
#include "tests/support/temp_folder.h"

namespace vh::test {

class UiHarness {
public:
    // With `printer`, the window prints there instead of onto the scripted printer.
    explicit UiHarness(QDate today = QDate(2006, 6, 20), ui::Printer* printer = nullptr)
        : seams{platform.messages, platform.files, printer ? *printer : platform.printer, platform.urls, platform.clock} {
        state.programFolder = QString::fromStdString(folder.path());
        platform.clock.set(today);
        window = std::make_unique<ui::MDIForm1>(state, seams);
        window->show();
        activate(window.get());
    }

    template <class T = QWidget>
    T* find(const QString& name) const {
        return window->findChild<T*>(name);
    }
    QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }

    // Types into a field as the user does: focus it, select all, type.
    void type(const QString& name, const QString& text) { typeInto(field(name), text); }

    void chooseLoanType(const QString& type) {
        auto* combo = find<QComboBox>("LoanType");
        combo->setCurrentText(type);
    }

    // Types the terms of a loan and presses New Loan Calculation.
    void newLoan(const QString& amount, const QString& rate, const QString& term, const QString& start,
                 const QString& type = "Fixed Rate") {
        chooseLoanType(type);
        type_(amount, rate, term, start);
        QTest::mouseClick(find<QPushButton>("cmdNewLoanCalculation"), Qt::LeftButton);
    }

    ui::MonthDisplay* table() const { return window->yearTable(); }
    QString cell(const char* column, int row) const {
        auto* e = window->findChild<QLineEdit*>(QString("%1(%2)").arg(column).arg(row));
        return e ? e->text() : QString("<no cell>");
    }
    QString text(const QString& name) const {
        if (auto* l = window->findChild<QLabel*>(name)) return l->text();
        if (auto* e = window->findChild<QLineEdit*>(name)) return e->text();
        return "<no " + name + ">";
    }
    QPushButton* yearButton(int i) const { return window->yearButtons()->button(i); }

    TempFolder folder;
    ui::ScriptedPlatform platform;
    ui::Platform seams;  // the scripted platform's, or with the printer given
    ui::AppState state;
    std::unique_ptr<ui::MDIForm1> window;

private:
    void type_(const QString& amount, const QString& rate, const QString& term, const QString& start) {
        type("p", amount);
        type("r", rate);
        type("ym", term);
        type("d", start);
        field("d")->clearFocus();
    }
};

// The loan file the main window works on, as the disk holds it now.
inline LoanFileContents workingLoan(const UiHarness& h) {
    auto result = readLoanFile(workingFilePath(h.folder.path()));
    if (!result.contents) qFatal("working file unreadable: %s", result.error.c_str());
    return *result.contents;
}

}  // namespace vh::test
