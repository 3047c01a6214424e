// New Loan Calculation and the description rule.

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

#include "common/date.h"
#include "common/record_file.h"
#include "engine/generation.h"
#include "ui/base/app_state.h"
#include "ui/base/hourglass_pointer.h"
#include "ui/main/loan_panel.h"
#include "ui/main/mdi_form.h"
#include "ui/main/year_buttons.h"
#include "ui/platform/platform.h"
#include "ui/yeartable/month_display.h"

namespace vh::ui {

// Does nothing while the New Loan Calculation button is disabled, so every caller follows the
// button's state.
void MDIForm1::NewLoanCalculation() {
    if (!cmdNewLoanCalculation_->isEnabled()) return;
    closeToolWindows();
    yearButtons()->resetCaptions();
    // The busy pointer lasts until the function returns, including the early return when no loan
    // comes out.
    HourglassPointer hourglass;
    const GenerationOutcome outcome =
        state_.session.newLoanCalculation(panel_->inputs(), todayFrom(platform_.clock));
    // With no loan generated, the start text and the year table keep what they showed.
    if (!outcome.loan) return;
    panel_->setStartText(QString::fromStdString(outcome.loan->startText));
    CurrentYear();
}

void MDIForm1::descriptionChanged(const QString& text) {
    const std::string& working = state_.session.workingFilePath();
    // The description is written only into an open loan's working file, and the loan then counts
    // as unsaved.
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
