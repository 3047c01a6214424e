// The year table's commands: Update, Undo, Save and the extra-payment dialog.

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include "gui/base/app_state.h"
#include "gui/base/layout_units.h"
#include "gui/yeartable/extra_payment_dialog.h"
#include "gui/yeartable/month_display.h"
#include "gui/yeartable/year_table_host.h"

namespace vh::ui {

bool MonthDisplay::hasUnsavedChanges() const { return state_.session.unsaved(); }

bool MonthDisplay::updatePending() const { return state_.session.updatePending(); }

// Both buttons mirror the loan session rather than anything the table holds, so this has to run
// again after any step that changes the session's pending or unsaved state; load calls it last.
void MonthDisplay::syncEditState() {
    cmdSave_->setEnabled(state_.session.unsaved());
    cmdUpdate_->setEnabled(state_.session.updatePending());
}

// Leaving Calendar Year goes through selectMode, which runs the same mode switch as a click on the
// combo, so the grid is refilled for the financial year before Undo is turned off.
void MonthDisplay::showSaved() {
    if (calendarMode()) selectMode("Financial Year");
    cmdUndo_->setEnabled(false);
}

void MonthDisplay::showEntireLoanLabels(const EntireLoanLabels& labels) {
    lblInterestPayment_->setText(QString::fromStdString(labels.interestPayment));
    lblTotalPayment_->setText(QString::fromStdString(labels.totalPayment));
    lblInterestSaved_->setText(QString::fromStdString(labels.interestSaved));
    lblTermReduction_->setText(QString::fromStdString(labels.termReduction));
}

// Returns without touching the table; the table changes only when the session calls back with a
// result or a refusal.
void MonthDisplay::cmdUpdate_Click() { state_.session.update(); }

// The scroll maximum is set before the fill so that VScroll1_Change reads a value within the new
// range. Undo is enabled here and nowhere else in these files, so it stays off until an Update has
// been shown.
void MonthDisplay::showUpdate(const RecomputeResult& result) {
    setScrollMaximum(result.scrollMax);
    showEntireLoanLabels(result.labels);
    cmdUndo_->setEnabled(true);
    VScroll1_Change();
    emit updated();
}

void MonthDisplay::showUpdateRefused(const QString& error) { emit updateFailed(error); }

// A refused undo leaves the table exactly as it was. Otherwise the grid is refilled: through the
// mode switch in Calendar Year, or else through scrollTo with the current value, which fills even
// though that value does not change.
void MonthDisplay::cmdUndo_Click() {
    const UndoResult result = state_.session.undo();
    if (!result.ok) return;
    showEntireLoanLabels(result.labels);
    setScrollMaximum(result.scrollMax);
    if (calendarMode())
        selectMode("Financial Year");
    else
        scrollTo(vscroll1_->value());
    comboTotal_->setFocus();
    cmdUndo_->setEnabled(false);
}

// Saving is left to the host; the focus goes back to the mode combo afterwards.
void MonthDisplay::cmdSave_Click() {
    host_.Save1();
    comboTotal_->setFocus();
}

// The Update runs only for an Applied outcome. Any other outcome goes back to the dialog with
// nothing recomputed.
ExtraPaymentRangeResult MonthDisplay::applyExtraPaymentRange(ExtraPaymentRequest request) {
    const ExtraPaymentRangeResult result = editor_.applyExtraPaymentRange(std::move(request));
    if (result.outcome == ExtraPaymentOutcome::Applied) cmdUpdate_Click();
    return result;
}

void MonthDisplay::showExtraPaymentDialog() {
    // Refused while the button is disabled, which comboTotal_Click does in Calendar Year mode, or
    // when the editor offers no extra-payment options.
    if (!editor_.extraPaymentOptionsAvailable() || !cmdExtraPayOption_->isEnabled()) return;
    // The QPointer turns null once its window is deleted. Because both branches set
    // WA_DeleteOnClose, a dialog that was closed is created anew.
    if (extraPaymentDialog_) {
        extraPaymentDialog_->raise();
        extraPaymentDialog_->activateWindow();
        return;
    }
    auto* dialog = new frmExtraPayment(*this);
    // A child window of the main window, beside the table.
    QMdiSubWindow* holder = nullptr;
    // Inside an MDI area the dialog gets its own subwindow there. Without one it becomes a tool
    // window of the top-level window.
    if (auto* mine = qobject_cast<QMdiSubWindow*>(parentWidget()); mine && mine->mdiArea())
        holder = mine->mdiArea()->addSubWindow(
            dialog, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (holder) {
        holder->setObjectName("frmExtraPaymentWindow");
        holder->setAttribute(Qt::WA_DeleteOnClose);
        holder->setWindowTitle(dialog->windowTitle());
        holder->setAccessibleDescription(dialog->accessibleDescription());
        holder->adjustSize();
        // Fixed at its size hint, so the subwindow cannot be resized.
        holder->setFixedSize(holder->sizeHint());
        // At its usual place, or as far right as the area lets it be seen whole.
        const int room = holder->mdiArea()->viewport()->width() - holder->width();
        // If room is, say, 50 pixels less than twips(7050), the window goes to x = room and is
        // seen whole. A negative room clamps to 0, the area's left edge.
        holder->move(std::max(0, std::min(twips(7050), room)), 0);
        // The pointer holds the subwindow, not the dialog, so a later raise brings the whole
        // window forward.
        extraPaymentDialog_ = holder;
    } else {
        dialog->setParent(window(), Qt::Tool);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        extraPaymentDialog_ = dialog;
    }
    extraPaymentDialog_->show();
    dialog->focusAmount();
}

}  // namespace vh::ui
