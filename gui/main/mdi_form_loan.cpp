// New Loan Calculation and the description rule.

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

#include "core/common/date.h"
#include "core/common/record_file.h"
#include "core/engine/generation.h"
#include "gui/base/app_state.h"
#include "gui/base/hourglass_pointer.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/main/year_buttons.h"
#include "gui/platform/platform.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

// Returns at once while the button is disabled. Tool windows close and year captions reset before
// generation, and the wait pointer lasts to the end of the call. When generation yields no loan,
// the panel keeps its start text; otherwise the result's start date is shown and the current year
// follows.
void MDIForm1::newLoanCalculation() {
    if (!cmdNewLoanCalculation_->isEnabled()) return;
    closeToolWindows();
    yearButtons()->resetCaptions();
    HourglassPointer hourglass;
    const GenerationOutcome outcome =
        state_.session.newLoanCalculation(panel_->inputs(), todayFrom(platform_.clock));
    if (!outcome.loan) return;
    panel_->setStartText(QString::fromStdString(outcome.loan->startText));
    CurrentYear();
}

// Writes the new text straight into the working file's description record and then marks the
// session unsaved. Without a loan, without a working file, or when that file will not open, the
// edit is not recorded.
void MDIForm1::descriptionChanged(const QString& text) {
    const std::string& working = state_.session.workingFilePath();
    if (!loanLoaded() || working.empty()) return;
    RecordFile file;
    if (!file.open(working)) return;
    file.write(kDescriptionRecord, textRecord(text.toStdString()));
    state_.session.markUnsaved();
}

void MDIForm1::datePanelClicked() {
    panel_->setStartText(QString::fromStdString(formatDate(todayFrom(platform_.clock))));
}

}  // namespace vh::ui
