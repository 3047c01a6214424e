/*
 * Builds the main window as a column: a top strip with the toolbar, the New Loan Calculation
 * button and the status panels, then the loan panel, then a multi-document area that takes the
 * remaining height and holds the year table. The constructor hands the loan session its program
 * folder and attaches it to the platform questions and to this window as its view. The window
 * keeps a fixed 800 by 600 size by undoing maximize and resize, and an application-wide event
 * filter gives Ctrl+A to Save As. The year table is created on first need and reused while it
 * exists.
 */
#include "gui/main/mdi_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/common/file_ops.h"
#include "core/formats/loan_records.h"
#include "core/formats/working_files.h"
#include "gui/base/accessible_names.h"
#include "gui/base/app_state.h"
#include "gui/base/layout_units.h"
#include "gui/base/program_icon.h"
#include "gui/main/loan_panel.h"
#include "gui/main/platform_questions.h"
#include "gui/main/status_panels.h"
#include "gui/main/year_buttons.h"
#include "gui/platform/platform.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

MDIForm1::MDIForm1(AppState& state, Platform& platform, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), questions_(std::make_unique<PlatformQuestions>(platform)) {
    setObjectName("MDIForm1");
    // Set before attach(), so the session has its folder before it gets its questions and its
    // view.
    state_.session.setProgramFolder(state_.programFolder.toStdString());
    state_.session.attach(*questions_, *this);
    setWindowTitle(kProductName);
    describeWindow(this, "The loan: its terms in the panel, New Loan Calculation, the year buttons and the year "
                         "table of its payments; the menus open the files, the tools, the charts and printing.");
    setWindowIcon(programIcon());
    // The layout is drawn up for a small font; every child window inherits it.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The top strip: toolbar, New Loan Calculation, time and date.
    auto* strip = new QWidget(central);
    strip->setObjectName("Picture2");
    strip->setFixedSize(kWidth, twips(420));
    toolbar_ = new QToolBar(strip);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setGeometry(0, 0, twips(7215), twips(420));
    cmdNewLoanCalculation_ = new QPushButton("New Loan Calculation", strip);
    cmdNewLoanCalculation_->setObjectName("cmdNewLoanCalculation");
    QFont big = cmdNewLoanCalculation_->font();
    big.setBold(true);
    big.setPixelSize(13);  // 9.75 points
    cmdNewLoanCalculation_->setFont(big);
    cmdNewLoanCalculation_->setAutoDefault(true);
    // Made before the button, whose width is measured up to the status panels' left edge.
    status_ = new StatusPanels(platform_.clock, strip);
    status_->move(kWidth - status_->width() - 2, 1);
    const int buttonLeft = twips(7215) + 4;
    // The button runs from just right of the toolbar to six pixels short of the status panels.
    cmdNewLoanCalculation_->setGeometry(buttonLeft, 1, status_->x() - buttonLeft - 6, 26);
    column->addWidget(strip);

    panel_ = new LoanPanel(state_, platform_, central);
    column->addWidget(panel_);

    mdi_ = new QMdiArea(central);
    mdi_->setObjectName("MDIArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stretch factor 1: the strip and the panel keep their fixed heights, and the area gets all
    // the rest.
    column->addWidget(mdi_, 1);
    setCentralWidget(central);

    buildMenus();
    buildToolbar(toolbar_);

    connect(cmdNewLoanCalculation_, &QPushButton::clicked, this, &MDIForm1::newLoanCalculation);
    connect(status_, &StatusPanels::datePanelClicked, this, &MDIForm1::datePanelClicked);
    connect(panel_, &LoanPanel::descriptionKeyReleased, this, &MDIForm1::descriptionChanged);
    YearButtons* years = panel_->yearButtons();
    connect(years, &YearButtons::yearClicked, this, &MDIForm1::showYearOfButton);
    connect(years, &YearButtons::backClicked, this, &MDIForm1::showPreviousYear);
    connect(years, &YearButtons::forwardClicked, this, &MDIForm1::showNextYear);
    connect(years, &YearButtons::tableKey, this, &MDIForm1::tableKey);
    setTabOrder(cmdNewLoanCalculation_, panel_);

    setFixedSize(kWidth, kHeight);
    // Installed on the application, not the window, so key events for every child field pass
    // through eventFilter().
    QApplication::instance()->installEventFilter(this);
}

MDIForm1::~MDIForm1() = default;

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+A is Save As in every field of the window, as the menu says, not the fields' select-all.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Exactly Ctrl with A, in widgets inside this window only; other top-level windows keep
        // their select-all.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier && widget && isAncestorOf(widget))
            return true;  // not accepted: the shortcut goes to MSaveAS
    }
    return QMainWindow::eventFilter(watched, event);
}

YearButtons* MDIForm1::yearButtons() const { return panel_->yearButtons(); }

MonthDisplay* MDIForm1::yearTable() const { return table_; }

bool MDIForm1::loanLoaded() const { return state_.session.loaded(); }

void MDIForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The window keeps its size: a maximized window returns to the normal state.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] { showNormal(); });
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A normal-state window of any other size is resized back; minimized and maximized states are
    // left to changeEvent().
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && size() != QSize(kWidth, kHeight))
        resize(kWidth, kHeight);
}

void MDIForm1::showLoadedTerms(const LoanHeader& header) { panel_->showTerms(header); }

void MDIForm1::setPanelLocked(bool locked) {
    panel_->setLocked(locked);
    cmdNewLoanCalculation_->setEnabled(!locked);
    // Each action is looked up by name, and a name with no action gives nullptr and is skipped.
    if (QAction* a = action("MNewLoan")) a->setEnabled(!locked);
    if (QAction* a = action("NewLoan")) a->setEnabled(!locked);
}

MonthDisplay* MDIForm1::openTable() {
    // table_ is a QPointer, so it is null again once the table is destroyed, and a new one is then
    // built.
    if (table_) return table_;
    auto* table = new MonthDisplay(state_, *this);
    tableWindow_ = mdi_->addSubWindow(table, Qt::FramelessWindowHint);
    tableWindow_->setObjectName("MonthDisplayWindow");
    tableWindow_->setWindowTitle(table->windowTitle());
    tableWindow_->setAccessibleDescription(table->accessibleDescription());
    tableWindow_->setGeometry(0, 0, table->width(), table->height());
    // Assigned before load(), so yearTable() already returns this table while it loads.
    table_ = table;
    table->load();
    tableWindow_->show();
    return table;
}

void MDIForm1::showFinancialYear(int year) { openTable()->showFinancialYear(year); }

}  // namespace vh::ui
