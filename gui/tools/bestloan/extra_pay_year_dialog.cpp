/*
 * A three-button question dialog: whether an extra payment holds for this year only or for every
 * year. The constructor lays out a wrapped question and three buttons in one row of a fixed-size
 * window. "This Year Only" and "EveryYear" go through choose, which emits repeatChosen with false
 * or true and then closes. Cancel and the frame's close button both reach closeEvent, which emits
 * cancelled. The answered_ flag is shared by choose and closeEvent, so each dialog sends exactly
 * one of the two signals.
 */
#include "gui/tools/bestloan/extra_pay_year_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "gui/base/accessible_names.h"

namespace vh::ui {

namespace {

// The question label is 24 narrower than the window, leaving 12 on each side. The buttons at x 12,
// 128 and 244, each 104 wide, end at 348, which is 360 - 12.
constexpr int kRepeatDialogWidth = 360;
constexpr int kRepeatDialogHeight = 112;

}  // namespace

frmExtraPayYear::frmExtraPayYear(bestloan::Loan loan, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmExtraPayYear");
    setWindowTitle(loan == bestloan::Loan::A ? "LoanA: Monthly Additional Principal Payment"
                                             : "LoanB: Monthly Additional Principal Payment");
    question_ = new QLabel(
        "Do you want to pay the same amount additional principal payment just this year or every year?", this);
    question_->setObjectName("Label1");
    question_->setGeometry(12, 10, kRepeatDialogWidth - 24, 44);
    question_->setWordWrap(true);
    describeWindow(this, QString(loan == bestloan::Loan::A ? "Loan A" : "Loan B") +
                             ": the extra payment typed, for this year only or for every year.");
    // Each button sits in the same row at y 68. autoDefault lets Enter press whichever button has
    // the focus.
    auto button = [this](const char* name, const char* caption, int x) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(x, 68, 104, 28);
        b->setAutoDefault(true);
        return b;
    };
    thisYearButton_ = button("cmdThisYear", "This Year Only", 12);
    everyYearButton_ = button("cmdEveryYear", "EveryYear", 128);
    // The caption stays "EveryYear"; only the control's name gets the spaced words.
    nameField(everyYearButton_, "Every Year");
    cancelButton_ = button("cmdCancel", "Cancel", 244);
    connect(thisYearButton_, &QPushButton::clicked, this, [this] { choose(false); });
    connect(everyYearButton_, &QPushButton::clicked, this, [this] { choose(true); });
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(kRepeatDialogWidth, kRepeatDialogHeight);
}

void frmExtraPayYear::choose(bool everyYear) {
    // A second click can land before the window is gone; it must not send a second answer.
    if (answered_) return;
    answered_ = true;
    emit repeatChosen(everyYear);
    // close() runs closeEvent, which finds answered_ already set and sends no cancelled.
    close();
}

void frmExtraPayYear::closeEvent(QCloseEvent* event) {
    // Reached only by Cancel or the frame's close, since choose sets the flag before closing.
    if (!answered_) {
        answered_ = true;
        emit cancelled();
    }
    event->accept();
}

}  // namespace vh::ui
