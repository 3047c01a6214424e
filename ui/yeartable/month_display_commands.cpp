// The year table's commands: Update, Undo, Save and the extra-payment dialog.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "engine/recompute.h"
#include "engine/undo.h"
#include "ui/main/app_state.h"
#include "ui/yeartable/month_display.h"
#include "ui/yeartable/year_table_host.h"

namespace vh::ui {

bool MonthDisplay::hasUnsavedChanges() const { return cmdSave_->isEnabled(); }

void MonthDisplay::markSaved() {
    if (calendarMode()) selectMode("Financial Year");
    cmdSave_->setEnabled(false);
    cmdUndo_->setEnabled(false);
}

void MonthDisplay::showEntireLoanLabels(const EntireLoanLabels& labels) {
    lblInterestPayment_->setText(QString::fromStdString(labels.interestPayment));
    lblTotalPayment_->setText(QString::fromStdString(labels.totalPayment));
    lblInterestSaved_->setText(QString::fromStdString(labels.interestSaved));
    lblTermReduction_->setText(QString::fromStdString(labels.termReduction));
}

void MonthDisplay::cmdUpdate_Click() {
    const RecomputeInputs inputs{host_.loanTypeText().toStdString(), state_.CurrentLoanAmount,
                                 state_.PaymentsPerYear};
    const RecomputeResult result = vh::cmdUpdate_Click(state_.WorkingFilePath.toStdString(), inputs);
    // A failed recomputation leaves the file as it was and the edits pending.
    if (!result.ok()) return;
    host_.enableYearButtons(result.enabledYearButtons);
    setScrollMaximum(result.scrollMax);
    showEntireLoanLabels(result.labels);
    cmdUndo_->setEnabled(true);
    cmdUpdate_->setEnabled(false);
    VScroll1_Change();
}

void MonthDisplay::showExtraPaymentDialog() {}

}  // namespace vh::ui
