// The print window's commands: Print, Preview and Printer Setup.

#include <QComboBox>

#include "core/engine/print_report.h"
#include "gui/base/hourglass_pointer.h"
#include "gui/platform/platform.h"
#include "gui/printing/loan_report.h"
#include "gui/printing/print_window.h"

namespace vh::ui {

namespace {

// For an editable list currentText is the typed text, which need not be one of its entries.
std::string textOf(const QComboBox* list) { return list->currentText().toStdString(); }

// setEditText writes the value into the edit field whether or not it is an entry of the list.
void showValue(QComboBox* list, int value) { list->setEditText(QString::number(value)); }

}  // namespace

// The four typed texts are checked against the loan summary, and each list then shows the value
// that will be used, so the screen matches what prints.
PrintChoices frmPrint::normaliseLists() {
    const PrintChoices c = normalisePrintChoices(
        {textOf(comboMonth_), textOf(ComboMYear_), textOf(comboAYear_), textOf(comboCYear_)}, summary_);
    showValue(comboMonth_, c.month);
    showValue(ComboMYear_, c.statementYear);
    showValue(comboAYear_, c.financialYear);
    showValue(comboCYear_, c.calendarYear);
    return c;
}

bool frmPrint::printOnto(PrintSurface& surface, ReportKind kind, const PrintChoices& choices) {
    // The format is compared by its caption; any text other than "Compact" prints the default
    // format.
    const ReportRequest request{kind, choices, Combo1_->currentText() == "Compact", loan_.loanType};
    return printLoanReport(surface, loan_.workingFile, request, chartImage_);
}

std::optional<PrintChoices> frmPrint::startCommand(const char* nothing) {
    // A typed edit the year table has not applied yet would print beside balances without it.
    if (loan_.applyPendingUpdate && !loan_.applyPendingUpdate()) return std::nullopt;
    // The loan is read again after the pending update, which may have changed the working file; an
    // unreadable file closes the window.
    if (!readLoan()) {
        close();
        return std::nullopt;
    }
    const PrintChoices choices = normaliseLists();
    // Only a statement is checked for being empty; the message is the command's own prefix, the
    // reason and a full stop, and the window stays open for another choice.
    if (selectedKind() == ReportKind::Statement && statementPrintsNothing(choices, firstPayment_)) {
        platform_.messages.message(
            QString::fromStdString(nothing + emptyStatementReason(choices, firstPayment_) + "."),
            QString::fromStdString(kProductName));
        return std::nullopt;
    }
    return choices;
}

void frmPrint::cmdPrint1_Click() {
    // A window whose loan could not be read has nothing to print and just closes.
    if (!loaded_) {
        close();
        return;
    }
    const auto started = startCommand("Nothing was printed: ");
    if (!started) return;
    const PrintChoices choices = *started;
    const ReportKind kind = selectedKind();
    Printer& printer = platform_.printer;
    // A cancelled print dialog closes the window without printing.
    if (!printer.showPrintDialog()) {
        close();
        return;
    }
    {
        // The hourglass lasts through printing and endDocument, and ends at the closing brace,
        // before the window closes.
        const HourglassPointer hourglass;
        // A report that stops early still sends what it printed.
        printOnto(printer, kind, choices);
        printer.endDocument();
    }
    close();
}

void frmPrint::cmdPrintPreview_Click() {
    if (!loaded_) return;
    const auto started = startCommand("There is nothing to preview: ");
    if (!started) return;
    const PrintChoices choices = *started;
    const ReportKind kind = selectedKind();
    // kind and choices are captured by value, as they stood when Preview was pressed; unlike
    // Print, Preview leaves the window open.
    platform_.printer.preview([this, kind, choices](PrintSurface& sheets) { printOnto(sheets, kind, choices); });
}

void frmPrint::cmdPrintSetUp_Click() {
    // setLetterPaper runs after the setup dialog, whatever the dialog changed.
    platform_.printer.showSetup();
    platform_.printer.setLetterPaper();
}

}  // namespace vh::ui
