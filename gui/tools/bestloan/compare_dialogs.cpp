// The selector's two dialogs: the closing cost dialog of a loan's fees field and the repeat
// dialog of a double-clicked extra payment. The selector is disabled while one is open and
// takes the focus back where it was when it closes.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "gui/base/app_state.h"
#include "gui/base/layout_units.h"
#include "gui/tools/bestloan/close_cost_window.h"
#include "gui/tools/bestloan/compare_window.h"
#include "gui/tools/bestloan/extra_pay_year_dialog.h"

namespace vh::ui {

using bestloan::Loan;

namespace {

// Moves a window to `at`, pulled back where it would leave the screen.
void placeOnScreen(QWidget* window, QPoint at) {
    if (const QScreen* screen = QGuiApplication::screenAt(at) ? QGuiApplication::screenAt(at) : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    window->move(at);
}

}  // namespace

void frmCompare::openCloseCost(LoanSide& s) {
    if (dialog_ || !s.fees->isEnabled() || !entries_.opensCloseCost(s.rate->text().toStdString())) return;
    entries_.closeCostOpened(s.loan);
    auto* dialog = new frmCloseCost(state_.programFolder, s.loan, loanAmount_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &frmCloseCost::stored, this, [this, loan = s.loan](const QString& feesText) {
        side(loan).fees->setText(feesText);
        entries_.closeCostStored();
        syncCalculate();
        resume();
    });
    suspendFor(dialog);
    // Just below the fees field.
    const QPoint field = s.fees->mapToGlobal(QPoint(0, s.fees->height()));
    placeOnScreen(dialog, QPoint(field.x() - twips(800), field.y() + 2));
}

void frmCompare::openRepeatDialog(LoanSide& s, int row) {
    QLineEdit* cell = s.extra[static_cast<std::size_t>(row)];
    if (dialog_ || !entries_.opensRepeat(s.loan) || !cell->isEnabled()) return;
    auto* dialog = new frmExtraPayYear(s.loan, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &frmExtraPayYear::repeatChosen, this,
            [this, loan = s.loan, row, amount = cell->text().toStdString()](bool everyYear) {
                const bestloan::RepeatResult r = entries_.repeatExtraPayment(loan, row, amount, everyYear);
                for (int i : r.rows) side(loan).extra[static_cast<std::size_t>(i)]->setText(QString::fromStdString(r.text));
                syncCalculate();
                resume();
            });
    connect(dialog, &frmExtraPayYear::cancelled, this, [this] { resume(); });
    suspendFor(dialog);
    // Placed once shown, when its window frame is known.
    const QRect own = frameGeometry();
    const int width = dialog->frameGeometry().width();
    const int left = s.loan == Loan::A ? own.x() + own.width() / 2 - width / 6 : own.x() + width;
    placeOnScreen(dialog, QPoint(left, own.y() + own.height() / 2));
}

void frmCompare::suspendFor(QWidget* dialog) {
    dialog_ = dialog;
    QWidget* focus = QApplication::focusWidget();
    focusBeforeDialog_ = focus && isAncestorOf(focus) ? focus : nullptr;
    setEnabled(false);
    // A window of its own, it can be enabled while this window is not; it stays in front of it.
    dialog->setEnabled(true);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void frmCompare::resume() {
    dialog_ = nullptr;
    setEnabled(true);
    if (closed_) return;
    raise();
    activateWindow();
    if (focusBeforeDialog_ && focusBeforeDialog_->isEnabled()) focusBeforeDialog_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vh::ui
