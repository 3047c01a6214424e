#pragma once
// The main window: menus, the toolbar strip, the loan panel, the year buttons and the
// multi-document area that holds the year table.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "core/engine/print_choices.h"
#include "core/session/session_host.h"
#include "gui/base/main_loan_inputs.h"
#include "gui/platform/platform.h"
#include "gui/yeartable/year_table_host.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QToolBar;

namespace vh::ui {

struct AppState;
struct Platform;
class frmPrint;
class LoanPanel;
class MonthDisplay;
class PlatformQuestions;
class StatusPanels;
class YearButtons;

// The main window is a view of the loan session: its file commands hand over to the session,
// which asks its questions and has the window show the outcome (SessionView).
class MDIForm1 : public QMainWindow, public YearTableHost, public SessionView {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;   // 12,000 twips
    static constexpr int kHeight = 600;  // 9,000 twips

    MDIForm1(AppState& state, Platform& platform, QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Commands.
    void newLoanCalculation();
    void CurrentYear() override;
    void showThisYear();
    void showYearOfButton(int index);
    void showPreviousYear();
    void showNextYear();
    void closeLoan() override;

    // File commands (the loan session's).
    void newLoan();
    void Open1();
    void OpenRecent(const QString& path);
    void Saveas();
    // A second start handed this file over (or, empty, only asked to see the window): the window
    // comes forward and opens it as File > Open would.
    void openHandedOverFile(const QString& path);

    // Start-up and exit. ReloadMDIForm1 takes the loan file the command line names (or empty).
    void ReloadMDIForm1(const QString& commandLinePath);
    // True when the user cancelled.
    bool CloseVardenholt();
    // The menu items that show the recent-file list of the configuration file.
    void RecentOpenedFileName();
    QString configurationFile() const;

    // Tool windows (mdi_form_tools.cpp): one instance each; opening one again brings it forward.
    void showCalculators();
    void showPrequalifier();
    void showBestLoanSelector();
    void showBuyRent();
    // The charts first run a pending Update of the year table.
    void showLoanChart();
    void showSummaryChart();
    // The print window (mdi_form_print.cpp), while a loan is loaded; a pending Update runs first.
    void printCommand();
    // A chart window's print button: the chart printed without the print window showing.
    void printChart(ReportKind kind);
    // The print window goes with the loan it would print.
    void closePrintWindow();
    // New Loan Calculation closes every tool window and both charts first; so does the end of
    // the program.
    void closeToolWindows();
    void closeChartWindows();
    // Help windows (mdi_form_help.cpp): one instance each. The About window opens inside the
    // main window's area.
    void showInstruction();
    void showReadme();
    void showAbout();
    // The loan panel's texts, for a tool that takes the main window's loan over.
    MainLoanInputs mainLoanInputs() const;
    QMdiArea* mdiArea() const { return mdi_; }

    // A loan is loaded while the first year button is enabled.
    bool loanLoaded() const;
    LoanPanel* panel() const { return panel_; }
    YearButtons* yearButtons() const;
    MonthDisplay* yearTable() const;
    QAction* action(const QString& name) const { return actions_.value(name); }

    // YearTableHost
    void showLoadedTerms(const LoanHeader& header) override;
    void setPanelLocked(bool locked) override;
    bool Save1() override;

    // SessionView (mdi_form_session.cpp)
    LoanKind panelLoanKind() const override;
    TermUnit panelTermUnit() const override;
    void closeCharts() override;
    void closeLoanWindows() override;
    void lockPanel(bool locked) override;
    void loadedChanged() override;
    void resetPanel() override;
    void fileNameChanged() override;
    void editStateChanged() override;
    void showLoadedLoan(const LoadedLoan& loan) override;
    void showConvertedLoan(const ConvertedLoan& loan) override;
    void showUpdate(const RecomputeResult& result) override;
    void updateRefused(const std::string& error) override;
    void showSaved() override;

signals:
    // Exit or the window's close request went through: the program ends.
    void programEnded();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void unloadTable();
    void closeHelpWindows();
    void exitCommand();
    // The print window for one print command; nullptr when no loan is loaded.
    frmPrint* makePrintWindow();
    QImage chartPrintImage(ReportKind kind, const QString& head, const QString& tail);

    void buildMenus();
    void buildToolbar(QToolBar* toolbar);
    QAction* addAction(QWidget* to, const char* name, const QString& caption, const QKeySequence& shortcut = {});
    void runToolbarKey(const QString& key);
    MonthDisplay* openTable();
    // The table (opened when it is not) shows financial year `year` in Financial Year mode.
    void showFinancialYear(int year);
    void tableKey(int key);
    void descriptionChanged(const QString& text);
    void showDisclaimer();
    void PrintSetup();
    void datePanelClicked();

    AppState& state_;
    Platform& platform_;
    LoanPanel* panel_ = nullptr;
    StatusPanels* status_ = nullptr;
    QPushButton* cmdNewLoanCalculation_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QPointer<MonthDisplay> table_;
    QPointer<QMdiSubWindow> tableWindow_;
    QHash<QString, QAction*> actions_;
    // The tool windows and the charts while they are open.
    QPointer<QWidget> calculators_;
    QPointer<QWidget> prequalifier_;
    QPointer<QWidget> bestLoanSelector_;
    QPointer<QWidget> buyRent_;
    QPointer<QWidget> loanChart_;
    QPointer<QWidget> summaryChart_;
    QPointer<QWidget> print_;
    QPointer<QWidget> instruction_;
    QPointer<QWidget> readme_;
    QPointer<QMdiSubWindow> about_;
    std::unique_ptr<PlatformQuestions> questions_;
    bool exitConfirmed_ = false;
};

}  // namespace vh::ui
