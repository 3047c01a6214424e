// The year table's commands: Update, Undo, Save and the extra-payment dialog.

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include "engine/recompute.h"
#include "engine/undo.h"
#include "ui/base/app_state.h"
#include "ui/base/layout_units.h"
#include "ui/yeartable/extra_payment_dialog.h"
#include "ui/yeartable/month_display.h"
#include "ui/yeartable/year_table_host.h"

namespace vh::ui {

// Unsaved changes are tracked only by whether Save is enabled, which applyExtraPaymentRange turns
// on and markSaved turns off.
bool MonthDisplay::hasUnsavedChanges() const { return cmdSave_->isEnabled(); }

void MonthDisplay::markSaved() {
    // A table in calendar mode goes back to Financial Year before Save and Undo are disabled.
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
    // Qualified with the namespace so the engine's function is called, not this member of the same
    // name.
    const RecomputeResult result = vh::cmdUpdate_Click(state_.WorkingFilePath.toStdString(), inputs);
    // A failed recomputation leaves the file as it was and the edits pending.
    if (!result.ok()) {
        emit updateFailed(QString::fromStdString(result.error));
        return;
    }
    // On success Undo opens, Update closes and the visible rows are redrawn at the new scroll
    // range; Save is left as it was, so the edits still count as unsaved.
    host_.enableYearButtons(result.enabledYearButtons);
    setScrollMaximum(result.scrollMax);
    showEntireLoanLabels(result.labels);
    cmdUndo_->setEnabled(true);
    cmdUpdate_->setEnabled(false);
    VScroll1_Change();
    emit updated();
}

void MonthDisplay::cmdUndo_Click() {
    const UndoResult result =
        undoEdits(state_.WorkingFilePath.toStdString(), state_.UndoCopyPath.toStdString(),
                  host_.loanTypeText().toStdString(), state_.CurrentLoanAmount, state_.PaymentsPerYear);
    // A failed undo leaves the labels, year buttons and Undo button as they were.
    if (!result.ok) return;
    showEntireLoanLabels(result.labels);
    host_.enableYearButtons(result.enabledYearButtons);
    setScrollMaximum(result.scrollMax);
    // Outside calendar mode, scrolling to the current position redraws the rows from the restored
    // file.
    if (calendarMode())
        selectMode("Financial Year");
    else
        scrollTo(vscroll1_->value());
    comboTotal_->setFocus();
    cmdUndo_->setEnabled(false);
}

void MonthDisplay::cmdSave_Click() {
    // The save result is not used here; focus returns to the total box either way.
    host_.Save1();
    comboTotal_->setFocus();
}

ExtraPaymentRangeResult MonthDisplay::applyExtraPaymentRange(ExtraPaymentRequest request) {
    // The shown year and payments per year always come from the shared state, whatever the caller
    // set.
    request.shownYear = state_.ShownYear;
    request.paymentsPerYear = state_.PaymentsPerYear;
    const ExtraPaymentRangeResult result = ApplyExtraPaymentRange(
        state_.WorkingFilePath.toStdString(), request, updatePending(), state_.UndoCopyPath.toStdString());
    // An applied range enables Update and Save, and the immediate recomputation disables Update
    // again and enables Undo.
    if (result.outcome == ExtraPaymentOutcome::Applied) {
        cmdUpdate_->setEnabled(true);
        cmdSave_->setEnabled(true);
        cmdUpdate_Click();
    }
    return result;
}

void MonthDisplay::showExtraPaymentDialog() {
    // No dialog in calendar mode, for a reverse loan, or while its option is disabled.
    if (calendarMode() || reverse_ || !cmdExtraPayOption_->isEnabled()) return;
    // Only one dialog at a time; asking again brings the open one forward.
    if (extraPaymentDialog_) {
        extraPaymentDialog_->raise();
        extraPaymentDialog_->activateWindow();
        return;
    }
    auto* dialog = new frmExtraPayment(*this);
    // A child window of the main window, beside the table.
    QMdiSubWindow* holder = nullptr;
    // The dialog becomes a sub-window only when the table itself sits in a sub-window of an MDI
    // area.
    if (auto* mine = qobject_cast<QMdiSubWindow*>(parentWidget()); mine && mine->mdiArea())
        holder = mine->mdiArea()->addSubWindow(
            dialog, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (holder) {
        holder->setObjectName("frmExtraPaymentWindow");
        holder->setAttribute(Qt::WA_DeleteOnClose);
        holder->setWindowTitle(dialog->windowTitle());
        holder->adjustSize();
        holder->setFixedSize(holder->sizeHint());
        // At its usual place, or as far right as the area lets it be seen whole.
        const int room = holder->mdiArea()->viewport()->width() - holder->width();
        // The x position is the usual place unless the room is smaller; with 300 pixels of room
        // and a usual place further right, x is 300, and a holder wider than the viewport gives
        // negative room and x of 0.
        holder->move(std::max(0, std::min(twips(7050), room)), 0);
        extraPaymentDialog_ = holder;
    } else {
        // Without an MDI area the dialog is a tool window over the top-level window and is deleted
        // when it closes.
        dialog->setParent(window(), Qt::Tool);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        extraPaymentDialog_ = dialog;
    }
    extraPaymentDialog_->show();
    // Focus goes to the amount only after the window is shown.
    dialog->focusAmount();
}

}  // namespace vh::ui
