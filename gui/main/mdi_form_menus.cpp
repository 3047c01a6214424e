// The main window's menu bar and toolbar. Commands of windows that are not part of the program
// yet are present and do nothing.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "core/formats/loan_records.h"
#include "gui/base/app_state.h"
#include "gui/base/layout_units.h"
#include "gui/help/disclaimer.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/main/toolbar_icons.h"
#include "gui/platform/platform.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

// Creates an action owned by the window, adds it to the given menu or bar, and registers it under
// its object name in actions_ so action(name) can find it later. A shortcut works only while this
// window is active; an empty key sequence leaves the action without one.
QAction* MDIForm1::addAction(QWidget* to, const char* name, const QString& caption, const QKeySequence& shortcut) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    to->addAction(a);
    actions_.insert(name, a);
    return a;
}

// Every item goes through addAction, so each can be found by name afterwards. The recent-file
// refresh and the icon loop at the end depend on that.
void MDIForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("MFile");
    connect(addAction(file, "MNew", "&New"), &QAction::triggered, this, &MDIForm1::NewLoan);
    connect(addAction(file, "MOpen", "&Open", QKeySequence("Ctrl+O")), &QAction::triggered, this, &MDIForm1::Open1);
    connect(addAction(file, "MSave", "&Save", QKeySequence("Ctrl+S")), &QAction::triggered, this, &MDIForm1::Save1);
    QAction* saveAs = addAction(file, "MSaveAS", "Save &As", QKeySequence("Ctrl+A"));
    // The desktop's Save As key as well, spelled out: the standard key's binding is empty where
    // no desktop theme supplies it (a bare X display). The menu shows Ctrl+A.
    saveAs->setShortcuts({QKeySequence("Ctrl+A"), QKeySequence("Ctrl+Shift+S")});
    connect(saveAs, &QAction::triggered, this, &MDIForm1::Saveas);
    file->addSeparator()->setObjectName("s1");
    connect(addAction(file, "MPrintSetup", "Printer Setup"), &QAction::triggered, this, &MDIForm1::PrintSetup);
    connect(addAction(file, "MPrint", "&Print", QKeySequence("Ctrl+P")), &QAction::triggered, this,
            &MDIForm1::printCommand);
    file->addSeparator()->setObjectName("s3");
    // Eight recent-file items, MRecentFile1 to MRecentFile8, start with no caption.
    // RecentOpenedFileName later gives them text and shows only those that have an entry.
    for (int i = 1; i <= 8; ++i) {
        const QByteArray name = "MRecentFile" + QByteArray::number(i);
        QAction* recent = addAction(file, name.constData(), QString());
        recent->setVisible(false);  // hidden while empty
        // The path rides in the item's data: its caption doubles the ampersands.
        connect(recent, &QAction::triggered, this, [this, recent] { OpenRecent(recent->data().toString()); });
    }
    file->addSeparator()->setObjectName("s2");
    connect(addAction(file, "MExit", "E&xit"), &QAction::triggered, this, &MDIForm1::exitCommand);

    QMenu* calc = bar->addMenu("&Calculate");
    calc->setObjectName("MCalculate");
    connect(addAction(calc, "MNewLoan", "Ne&w Loan Calculation", QKeySequence("Ctrl+N")), &QAction::triggered, this,
            &MDIForm1::NewLoanCalculation);
    calc->addSeparator()->setObjectName("s4");
    connect(addAction(calc, "MLoanCal", "Calculato&rs", QKeySequence("Ctrl+L")), &QAction::triggered, this,
            &MDIForm1::showCalculators);
    connect(addAction(calc, "CML", "Loan Pre&qualifier", QKeySequence("Ctrl+Q")), &QAction::triggered, this,
            &MDIForm1::showPrequalifier);
    connect(addAction(calc, "MBestLoan", "&Best Loan Selector or Refinancing", QKeySequence("Ctrl+B")),
            &QAction::triggered, this, &MDIForm1::showBestLoanSelector);
    connect(addAction(calc, "MBuyRent", "Buying vs. &Renting", QKeySequence("Ctrl+R")), &QAction::triggered, this,
            &MDIForm1::showBuyRent);
    calc->addSeparator()->setObjectName("s6");
    connect(addAction(calc, "Loanchart", "Loan C&hart"), &QAction::triggered, this, &MDIForm1::showLoanChart);
    connect(addAction(calc, "SumChart1", "Summar&y Chart"), &QAction::triggered, this, &MDIForm1::showSummaryChart);

    // A command on the menu bar itself.
    connect(addAction(bar, "MThisYear", "&This-Year"), &QAction::triggered, this, &MDIForm1::CurrentYear1);

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("MHelp");
    connect(addAction(help, "MInstruction", "&Instruction", QKeySequence(Qt::Key_F1)), &QAction::triggered, this,
            &MDIForm1::showInstruction);
    help->addSeparator()->setObjectName("s5");
    connect(addAction(help, "MDisclaimer", "&Disclaimer"), &QAction::triggered, this, &MDIForm1::showDisclaimer);
    // The address is the caption; with none given, the item stays, disabled, and says why.
    const AddressCommand webPage = webCommand(state_.maker, {});
    QAction* web = addAction(help, "VWWW", {});
    showCommand(web, webPage);
    help->setToolTipsVisible(true);
    // The address is captured by value when the menu is built, so the item opens the address known
    // at that time.
    connect(web, &QAction::triggered, this, [this, url = webPage.url] { platform_.urls.open(url); });
    connect(addAction(help, "Readme", "&More Info (Readme.txt)"), &QAction::triggered, this, &MDIForm1::showReadme);
    connect(addAction(help, "MAbout", "About"), &QAction::triggered, this, &MDIForm1::showAbout);

    // Menu items show the image of the toolbar button of the same command.
    const std::pair<const char*, const char*> icons[] = {
        {"MNew", "New"},          {"MOpen", "Open"},           {"MSave", "Save"},
        {"MSaveAS", "SaveAs"},    {"MPrintSetup", "SetUp"},    {"MPrint", "Print"},
        {"MExit", "Exit"},        {"MNewLoan", "NewLoan"},     {"MLoanCal", "Calculator"},
        {"CML", "MaxLoan"},       {"MBestLoan", "BestLoan"},   {"MBuyRent", "Rent"},
        {"Loanchart", "Chart"},   {"SumChart1", "SumChart"},   {"MInstruction", "Help"},
        {"MDisclaimer", "Disclaimer"}, {"MAbout", "About"},
    };
    // action(item) is used without a check, so every name in the table must be one of the items
    // created above.
    for (const auto& [item, key] : icons) action(item)->setIcon(toolbarIcon(key));
}

// Builds the toolbar in table order: a null key adds a separator, and any other key adds an action
// with its icon and tooltip. Each such button gets the same fixed twips-based size. Toolbar
// actions are separate from the menu items and are stored in actions_ under their bare key, for
// example "Save" beside the menu's "MSave". Each one triggers runToolbarKey with that key.
void MDIForm1::buildToolbar(QToolBar* toolbar) {
    struct Button {
        const char* key;
        const char* tip;
    };
    const Button buttons[] = {
        {"New", "New"},
        {"Open", "Open"},
        {"Save", "Save"},
        {"SaveAs", "Save As"},
        {nullptr, nullptr},
        {"Print", "Print"},
        {"SetUp", "Printer Setup"},
        {nullptr, nullptr},
        {"NewLoan", "New Loan Calculation"},
        {nullptr, nullptr},
        {"Calculator", "Calculators (Including Loan Calculator)"},
        {"MaxLoan", "Loan Prequalifier - Estimate Loan You May Qualify"},
        {"BestLoan", "Best Loan Selector or Refinancing"},
        {"Rent", "Buying vs. Renting"},
        {nullptr, nullptr},
        {"ThisYear", "This Financial Year's Amortization Table"},
        {"Chart", "Loan Chart"},
        {"SumChart", "Summary Chart"},
        {"About", "About Vardenholt"},
        {"Disclaimer", "Disclaimer"},
        {"Help", "Instruction"},
    };
    for (const Button& b : buttons) {
        if (!b.key) {
            toolbar->addSeparator();
            continue;
        }
        auto* a = new QAction(toolbarIcon(b.key), b.tip, this);
        a->setObjectName(b.key);
        a->setToolTip(b.tip);
        toolbar->addAction(a);
        // widgetForAction gives the tool button Qt made for the action, so it can be named
        // "Toolbar1.<key>" and sized.
        QWidget* button = toolbar->widgetForAction(a);
        button->setObjectName(QString("Toolbar1.%1").arg(b.key));
        button->setFixedSize(twips(330), twips(345));
        actions_.insert(b.key, a);
        // The key is copied into a QString so the lambda keeps its own value.
        const QString key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { runToolbarKey(key); });
    }
}

// Sends each toolbar key to the same slot its menu item uses. A key not listed here does nothing.
void MDIForm1::runToolbarKey(const QString& key) {
    if (key == "New")
        NewLoan();
    else if (key == "Open")
        Open1();
    else if (key == "Save")
        Save1();
    else if (key == "SaveAs")
        Saveas();
    else if (key == "Print")
        printCommand();
    else if (key == "Chart")
        showLoanChart();
    else if (key == "SumChart")
        showSummaryChart();
    else if (key == "Calculator")
        showCalculators();
    else if (key == "MaxLoan")
        showPrequalifier();
    else if (key == "BestLoan")
        showBestLoanSelector();
    else if (key == "Rent")
        showBuyRent();
    else if (key == "NewLoan")
        NewLoanCalculation();
    else if (key == "ThisYear")
        CurrentYear1();
    else if (key == "SetUp")
        PrintSetup();
    else if (key == "Disclaimer")
        showDisclaimer();
    else if (key == "About")
        showAbout();
    else if (key == "Help")
        showInstruction();
}

void MDIForm1::showDisclaimer() { vh::ui::showDisclaimer(platform_.messages); }

void MDIForm1::PrintSetup() { platform_.printer.showSetup(); }

}  // namespace vh::ui
