// New Loan Calculation, showing a loaded loan's terms, and the description rule.

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

#include "common/date.h"
#include "common/record_file.h"
#include "engine/generation.h"
#include "formats/working_files.h"
#include "ui/base/app_state.h"
#include "ui/main/loan_panel.h"
#include "ui/main/mdi_form.h"
#include "ui/main/year_buttons.h"
#include "ui/platform/platform.h"
#include "ui/yeartable/month_display.h"

namespace vh::ui {

namespace {

class HourglassPointer {
public:
    HourglassPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassPointer() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

void MDIForm1::NewLoanCalculation() {
    if (!cmdNewLoanCalculation_->isEnabled()) return;
    closeToolWindows();
    removeWorkingFiles();
    YearButtons* years = yearButtons();
    years->resetCaptions();

    LoanInputs inputs = panel_->inputs();
    const GenerationOutcome outcome = generateLoan(inputs, todayFrom(platform_.clock));
    if (!outcome.loan) return;
    const GeneratedLoan& loan = *outcome.loan;
    panel_->setStartText(QString::fromStdString(loan.startText));

    HourglassPointer hourglass;
    years->disableAll();
    const std::string folder = state_.programFolder.toStdString();
    if (!installWorkingFile(folder, loan.file.bytes())) {
        platform_.messages.warning("The working file could not be written in " + state_.programFolder + ".",
                                   kProductName);
        return;
    }
    state_.WorkingFilePath = QString::fromStdString(workingFilePath(folder));
    state_.UndoCopyPath = QString::fromStdString(undoCopyPath(folder));
    state_.CurrentLoanAmount = loan.loanAmount;
    state_.CurrentStartDate = loan.startDate;
    state_.PaymentsPerYear = loan.paymentsPerYear;
    years->enableYears(loan.enabledYearButtons, true);
    CurrentYear();
}

void MDIForm1::ShowLoanTerms() {
    RecordFile file;
    if (!file.open(state_.WorkingFilePath.toStdString(), true)) return;
    if (const auto r = file.read(kHeaderRecord)) {
        const LoanHeader header = LoanHeader::decode(*r);
        panel_->showTerms(header);
        state_.CurrentLoanAmount = header.LoanAmount;
        state_.CurrentStartDate = header.StartDate;
    }
    state_.PaymentsPerYear = panel_->paymentsPerYear();
    const auto r = file.read(kSummaryRecord);
    if (!r) return;
    const LoanSummary summary = LoanSummary::decode(*r);
    const int p = state_.PaymentsPerYear;
    if (table_) table_->setScrollMaximum(p * ((summary.PaymentCount + p - 1) / p) - 12);
    yearButtons()->enableYears(summary.PayoffYear, true);
}

void MDIForm1::descriptionChanged(const QString& text) {
    if (!loanLoaded() || state_.WorkingFilePath.isEmpty()) return;
    RecordFile file;
    if (!file.open(state_.WorkingFilePath.toStdString())) return;
    file.write(kDescriptionRecord, textRecord(text.toStdString()));
    if (table_) table_->markUnsaved();
}

void MDIForm1::datePanelClicked() {
    panel_->setStartText(QString::fromStdString(formatDate(todayFrom(platform_.clock))));
}

}  // namespace vh::ui
