#include "core/session/loan_session.h"

#include <algorithm>
#include <filesystem>

#include "core/common/file_ops.h"
#include "core/common/loan_arithmetic.h"
#include "core/common/record_file.h"
#include "core/formats/config_file.h"
#include "core/formats/loan_file_save.h"
#include "core/formats/working_files.h"
#include "core/session/old_format_conversion.h"

namespace vh {

namespace {

// Until a host is attached every question is cancelled and nothing is shown.
class NoHost : public SessionQuestions, public SessionView {
public:
    Reply askYesNoCancel(const std::string&) override { return Reply::Cancel; }
    std::string openFileName(const std::string&) override { return {}; }
    std::string saveFileName(const std::string&) override { return {}; }
    void message(const std::string&) override {}
    void warning(const std::string&) override {}
    LoanKind panelLoanKind() const override { return LoanType::FixedRate; }
    TermUnit panelTermUnit() const override { return TermUnit::Years; }
    void closeCharts() override {}
    void closeLoanWindows() override {}
    void lockPanel(bool) override {}
    void loadedChanged() override {}
    void resetPanel() override {}
    void fileNameChanged() override {}
    void editStateChanged() override {}
    void showLoadedLoan(const LoadedLoan&) override {}
    void showConvertedLoan(const ConvertedLoan&) override {}
    void showUpdate(const RecomputeResult&) override {}
    void updateRefused(const std::string&) override {}
    void showSaved() override {}
};

NoHost& noHost() {
    static NoHost host;
    return host;
}

int yearsOf(int paymentCount, int paymentsPerYear) {
    if (paymentCount <= 0 || paymentsPerYear <= 0) return 0;
    return static_cast<int>(yearOfPayment(paymentCount, paymentsPerYear));
}

// The program's working file and undo copy go at exit: a loan saved onto one of them would go
// with them.
bool isProgramOwnFile(const std::string& folder, const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path path(target);
    const std::string name = path.filename().string();
    if (name != kWorkingFileName && name != kUndoCopyName) return false;
    std::error_code ec;
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::current_path(ec);
    return fs::equivalent(parent, fs::path(folder), ec);
}

// A chosen file that passes the loan-file check, and what the window shows of it.
struct CheckedLoan {
    RecordImage image;
    LoadedLoan shown;
};

// A file with the signature but without the terms, the totals or a year to show would replace
// the loan that was open by none: it is no loan file either.
std::optional<CheckedLoan> checkedLoan(std::vector<std::uint8_t> bytes) {
    CheckedLoan loan{RecordImage(std::move(bytes)), {}};
    const RecordImage& image = loan.image;
    const auto signature = image.read(kSignatureRecord);
    if (!passesLoanFileCheck(signature ? &*signature : nullptr)) return std::nullopt;
    const auto header = image.read(kHeaderRecord);
    const auto summary = image.read(kSummaryRecord);
    if (!header || !summary) return std::nullopt;
    if (const auto r = image.read(kDescriptionRecord)) loan.shown.description = trimSpaces(getText(*r, 0, kRecordSize));
    loan.shown.header = LoanHeader::decode(*header);
    loan.shown.summary = LoanSummary::decode(*summary);
    if (loan.shown.summary->PayoffYear < 1) return std::nullopt;
    return loan;
}

}  // namespace

LoanSession::LoanSession(std::string programFolder)
    : questions_(&noHost()), view_(&noHost()), folder_(std::move(programFolder)) {}

void LoanSession::attach(SessionQuestions& questions, SessionView& view) {
    questions_ = &questions;
    view_ = &view;
}

std::string LoanSession::configurationFile() const { return configFilePath(folder_); }

void LoanSession::setLoanYears(int years) {
    years = std::max(years, 0);
    if (years == loanYears_) return;
    loanYears_ = years;
    view_->loadedChanged();
}

void LoanSession::takeLoanValues(const LoanHeader& header) {
    loanAmount_ = header.LoanAmount;
    startDate_ = header.StartDate;
}

void LoanSession::setEditState(bool unsaved, bool pending) {
    if (unsaved == unsaved_ && pending == updatePending_) return;
    unsaved_ = unsaved;
    updatePending_ = pending;
    view_->editStateChanged();
}

void LoanSession::markUnsaved() { setEditState(true, updatePending_); }

void LoanSession::markAmortizationEdited() { setEditState(true, true); }

void LoanSession::setFileName(const std::string& path) {
    fileName_ = path;
    // A loan put away without a file leaves the dialog without a proposed name too.
    if (path.empty()) dialogFileName_.clear();
    recordRecentFile(configurationFile(), path);
    view_->fileNameChanged();
}

std::string LoanSession::savePrompt() const {
    return fileName_.empty() ? std::string("Save Changes?") : "Save Changes to '" + fileName_ + "'?";
}

bool LoanSession::settleUnsavedChanges(const PromptRule& rule) {
    if (!loaded()) return true;
    if (!unsaved_ && !(rule.askWhenNameless && fileName_.empty())) return true;
    switch (questions_->askYesNoCancel(savePrompt())) {
        case Reply::Cancel:
            return false;
        case Reply::No:
            if (rule.noForgetsName) setFileName({});
            return true;
        case Reply::Yes:
            switch (save()) {
                // A save that failed keeps the loan: the user has been told and decides again.
                case SaveOutcome::Failed: return false;
                case SaveOutcome::Cancelled: return !rule.dialogCancelStops;
                default: return true;
            }
    }
    return false;
}

void LoanSession::removeWorkingFiles() {
    if (workingFile_ == vh::workingFilePath(folder_)) removeFile(workingFile_);
    workingFile_.clear();
    if (undoCopy_ == vh::undoCopyPath(folder_)) removeFile(undoCopy_);
    undoCopy_.clear();
}

RecomputeInputs LoanSession::recomputeInputs() const { return {kind_, loanAmount_, paymentsPerYear()}; }

GenerationOutcome LoanSession::newLoanCalculation(const LoanInputs& inputs, DateValue today) {
    removeWorkingFiles();
    GenerationOutcome outcome = generateLoan(inputs, today);
    if (!outcome.loan) return outcome;
    const GeneratedLoan& loan = *outcome.loan;
    setLoanYears(0);
    if (!installWorkingFile(folder_, loan.file.bytes())) {
        questions_->warning("The working file could not be written in " + folder_ + ".");
        return outcome;
    }
    workingFile_ = vh::workingFilePath(folder_);
    undoCopy_ = vh::undoCopyPath(folder_);
    loanAmount_ = loan.loanAmount;
    startDate_ = loan.startDate;
    kind_ = inputs.type;
    // A loan without a file counts as unsaved.
    setEditState(fileName_.empty(), false);
    setLoanYears(loan.financialYears);
    return outcome;
}

void LoanSession::newLoan() {
    if (loaded()) {
        if (!settleUnsavedChanges({.dialogCancelStops = true})) return;
        view_->closeLoanWindows();
        removeWorkingFiles();
    }
    setLoanYears(0);
    setEditState(false, false);
    setFileName({});
    view_->resetPanel();
    view_->lockPanel(false);
}

void LoanSession::open() {
    if (loaded()) {
        if (!settleUnsavedChanges({})) return;
        dialogFileName_.clear();
    }
    const std::string path = questions_->openFileName(dialogFileName_);
    if (path.empty() || path == "*.vdh" || path == "*.*") return;
    load(path);
}

void LoanSession::openFile(const std::string& path) {
    if (loaded() && !settleUnsavedChanges({})) return;
    load(path);
}

void LoanSession::openRecent(const std::string& path) {
    // No leaves the name to the loan that opens; a file that does not open keeps the loan and its name.
    if (!settleUnsavedChanges({})) return;
    load(path);
}

void LoanSession::load(const std::string& path) {
    // Read and checked before anything is replaced (the chosen file may be the working file itself).
    auto chosen = readWholeFile(path, kMaxLoanFileBytes);
    auto loan = chosen ? checkedLoan(std::move(*chosen)) : std::nullopt;
    if (!loan) {
        convertOldFile(path);
        return;
    }
    if (!replaceWorkingFile(loan->image.bytes())) return;
    setFileName(path);
    dialogFileName_ = path;
    showLoaded(loan->shown);
}

bool LoanSession::replaceWorkingFile(const std::vector<std::uint8_t>& records) {
    StagedWorkingFile staged(folder_, records);
    if (staged.written()) {
        // The windows go before their file is replaced: a field they leave on the way writes to
        // the loan it belongs to.
        view_->closeLoanWindows();
        if (staged.commit()) {
            workingFile_ = vh::workingFilePath(folder_);
            undoCopy_ = vh::undoCopyPath(folder_);
            view_->lockPanel(true);
            setLoanYears(0);
            setEditState(false, false);
            return true;
        }
    }
    questions_->warning("The loan could not be opened: the working file could not be written (" + staged.error() +
                        ").");
    keepShownLoan();
    return false;
}

void LoanSession::keepShownLoan() {
    // A loan that was open stays as it was; without one the panel is ready for a new loan.
    if (!loaded()) view_->lockPanel(false);
}

void LoanSession::showLoaded(const LoadedLoan& loan) {
    if (loan.header) {
        takeLoanValues(*loan.header);
        const LoanKind stored = loan.header->kind();
        kind_ = stored.isKnown() ? stored : view_->panelLoanKind();
    }
    setEditState(fileName_.empty(), false);
    setLoanYears(loan.summary ? loan.summary->PayoffYear : 0);
    view_->showLoadedLoan(loan);
}

void LoanSession::convertOldFile(const std::string& path) {
    const ConversionResult result = convertOldLoanFile(folder_, path, view_->panelTermUnit());
    if (!result.loan) {
        questions_->message(result.message);
        keepShownLoan();
        return;
    }
    if (!replaceWorkingFile(result.records)) return;
    const ConvertedLoan& loan = *result.loan;
    setFileName(path);
    dialogFileName_ = path;
    loanAmount_ = loan.loanAmount;
    startDate_ = loan.startDate;
    kind_ = loan.kind;
    setEditState(false, false);
    setLoanYears(loan.summary.PayoffYear);
    view_->showConvertedLoan(loan);
}

SaveOutcome LoanSession::save() { return saveTo(false); }

SaveOutcome LoanSession::saveAs() { return saveTo(true); }

SaveOutcome LoanSession::saveTo(bool saveAs) {
    if (!loaded()) return SaveOutcome::NothingLoaded;
    view_->closeCharts();
    std::string target = fileName_;
    if (saveAs || target.empty()) {
        target = questions_->saveFileName(saveAs ? fileName_ : std::string());
        if (target.empty()) return SaveOutcome::Cancelled;
    }
    // A reverse mortgage's Save takes no edits of the schedule along; Save As does.
    const bool reverse = !saveAs && kind_.isReverse();
    const bool takesChanges = unsaved_ && !reverse;
    if (takesChanges && !applyPendingUpdate("The loan was not saved to '" + target + "'")) return SaveOutcome::Failed;
    const bool existed = fileExists(target);
    std::string why = "it is the program's own working file, which goes at exit";
    if (isProgramOwnFile(folder_, target) || !saveLoanFile(workingFile_, target, &why)) {
        // Only a file that was there is said to stay whole; a new one was never made.
        questions_->warning("The loan could not be saved to '" + target + "': " + why + "." +
                            (existed ? "\nThat file keeps what it held before." : ""));
        return SaveOutcome::Failed;
    }
    if (takesChanges || reverse) {
        setEditState(false, false);
        view_->showSaved();
    }
    dialogFileName_ = target;
    setFileName(target);
    return SaveOutcome::Saved;
}

bool LoanSession::closeLoan() {
    // A save cancelled in its dialog keeps the loan open rather than dropping it unsaved.
    if (!settleUnsavedChanges({.askWhenNameless = true, .dialogCancelStops = true})) return false;
    removeWorkingFiles();
    view_->lockPanel(false);
    setLoanYears(0);
    setEditState(false, false);
    setFileName({});
    view_->closeLoanWindows();
    return true;
}

void LoanSession::start(const std::string& commandLinePath) {
    const Configuration config = readConfiguration(configurationFile());
    setFileName(config.lastFile);
    if (!commandLinePath.empty()) setFileName(commandLinePath);
    if (fileName_.empty()) return;
    auto chosen = readWholeFile(fileName_, kMaxLoanFileBytes);
    if (!chosen || chosen->size() < kRecordSize) {
        questions_->message(fileName_ + "\n" + kInvalidLoanFileMessage);
        keepShownLoan();
        return;
    }
    auto loan = checkedLoan(std::move(*chosen));
    if (!loan) {
        setFileName({});
        keepShownLoan();
        return;
    }
    if (!replaceWorkingFile(loan->image.bytes())) return;
    dialogFileName_ = fileName_;
    showLoaded(loan->shown);
}

bool LoanSession::exitProgram(std::int16_t leftTwips, std::int16_t topTwips) {
    view_->closeCharts();
    if (loaded()) {
        // A cancel in the save dialog lets the exit go on; a save that failed does not, as the
        // working file with the unsaved loan would go next.
        if (!settleUnsavedChanges({.askWhenNameless = true, .noForgetsName = true})) return false;
    } else {
        setFileName({});
    }
    view_->closeLoanWindows();
    removeWorkingFiles();
    writeExitRecord(configurationFile(), leftTwips, topTwips, fileName_);
    return true;
}

RecomputeResult LoanSession::update(std::string_view refusal) {
    RecomputeResult result = recomputeWorkingFile(workingFile_, recomputeInputs());
    if (!result.ok()) {
        view_->updateRefused(result.error);
        const std::string why = "could not be applied to the schedule (" + result.error + ")";
        questions_->warning(refusal.empty() ? "The changes " + why + "."
                                            : std::string(refusal) + ": the changes " + why + ".");
        return result;
    }
    setEditState(unsaved_, false);
    setLoanYears(yearsOf(result.paymentCount, paymentsPerYear()));
    view_->showUpdate(result);
    return result;
}

bool LoanSession::applyPendingUpdate(std::string_view refusal) {
    if (!updatePending_) return true;
    return update(refusal).ok();
}

UndoResult LoanSession::undo() {
    UndoResult result = undoEdits(workingFile_, undoCopy_, kind_, loanAmount_, paymentsPerYear());
    if (result.ok) setLoanYears(yearsOf(result.summary.PaymentCount, paymentsPerYear()));
    return result;
}

}  // namespace vh
