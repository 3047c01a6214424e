#pragma once
// frmPrint, the print window: the report kind, the month and years it covers and the format,
// then Print, Preview, Printer Setup or Cancel. It is made for one print command and closes
// after it; the chart windows' print buttons run that command on a window never shown.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/common/date.h"
#include "core/engine/print_choices.h"
#include "core/formats/loan_records.h"
#include "gui/printing/loan_report.h"

class QComboBox;
class QKeyEvent;
class QRadioButton;
class QPushButton;

namespace vh::ui {

struct Platform;
class PrintSurface;

// What the print window takes from the main window.
struct PrintWindowLoan {
    std::string workingFile;
    std::string loanType;   // the loan panel's loan type: chooses the columns and the captions
    // Applies what the year table holds unapplied, as each command reads the working file after
    // it; false when that failed (the user was told why) and nothing is to be printed.
    std::function<bool()> applyPendingUpdate;
};

class frmPrint : public QWidget {
    Q_OBJECT
public:
    frmPrint(Platform& platform, PrintWindowLoan loan, ChartPrintImage chartImage, QWidget* parent = nullptr);

    void selectKind(ReportKind kind);
    ReportKind selectedKind() const;

    // The print command: ends by closing the window, except where nothing is to be printed (a
    // pending Update that failed, a statement of a month before the first payment, told to the
    // user), which leaves it open.
    void cmdPrint1_Click();
    void cmdPrintPreview_Click();
    void cmdPrintSetUp_Click();

protected:
    // Enter presses the focused button, else Print; Escape is Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRadioButton* addOption(const char* name, const QString& caption, int y);
    QComboBox* addList(const char* name, int x, int y, int width, bool editable);
    void Form_Load();
    // The loan's summary and first payment as the working file holds them now.
    bool readLoan();
    // What Print and Preview do first: the pending Update, the lists normalised, a statement
    // without payments told (`nothing` starts the message). Empty when the command stops there.
    std::optional<PrintChoices> startCommand(const char* nothing);
    // The lists set back to their first entries where they hold no choice in range.
    PrintChoices normaliseLists();
    // The report onto a printer or a preview; false when it stopped early.
    bool printOnto(PrintSurface& surface, ReportKind kind, const PrintChoices& choices);

    Platform& platform_;
    PrintWindowLoan loan_;
    ChartPrintImage chartImage_;
    LoanSummary summary_;
    DateValue firstPayment_ = 0;
    bool loaded_ = false;
    QRadioButton* options_[7] = {};
    QComboBox* comboMonth_ = nullptr;
    QComboBox* ComboMYear_ = nullptr;
    QComboBox* comboAYear_ = nullptr;
    QComboBox* comboCYear_ = nullptr;
    QComboBox* Combo1_ = nullptr;
};

}  // namespace vh::ui
