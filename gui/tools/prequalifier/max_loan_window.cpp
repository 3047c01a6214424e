/*
 * Builds the Loan Prequalifier window as a fixed-size sheet of widgets placed at absolute pixel
 * positions in three columns: captions, then fields and results, then help boxes. The constructor
 * creates the widgets in tab order through addCaption, addEntry, addResult, addRatio and addHelp,
 * which share the column constants so that every field lines up with its caption. Nine entry
 * fields are registered with an EntryConventions object whose default button is the hidden
 * Command2. Leaving a field runs the down payment handler or amountLeft, unless clearing_ is set.
 * connectEntries then wires the fields' typing, and the Show Help and Clear buttons are connected
 * last.
 */
#include "gui/tools/prequalifier/max_loan_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/base/accessible_names.h"
#include "gui/base/calculator_picture.h"
#include "gui/base/editable_list.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/base/widget_looks.h"

namespace vh::ui {

namespace {

// Three columns: captions, the fields and results (their left edge is where the down payment's
// note starts), and the help boxes beside their fields.
constexpr int kPrequalWidth = twips(10800);
// Window height in pixels; the buttons and the calculator picture are placed up from this bottom
// edge.
constexpr int kPrequalHeight = 666;
constexpr int kCaptionX = 12;
constexpr int kFieldX = twips(5160);
// Captions run from their left edge to 8 pixels short of the field column, so a caption never
// overlaps its field.
constexpr int kPrequalCaptionWidth = kFieldX - kCaptionX - 8;
constexpr int kPrequalFieldWidth = 112;
// The help column starts 8 pixels right of a field's right edge, and kHelpWidth fills the rest of
// the window less a 10-pixel margin.
constexpr int kHelpX = kFieldX + kPrequalFieldWidth + 8;
constexpr int kHelpWidth = kPrequalWidth - kHelpX - 10;
constexpr int kPrequalRowHeight = 20;
// Heights for wrapped two- and three-line captions and help boxes; addCaption turns on word wrap
// for any height above kPrequalRowHeight.
constexpr int kTwoLines = 30;
constexpr int kThreeLines = 44;

// kHelpPaper is the background of the help boxes; kNoteBlue colours the text of the two down
// payment notes.
const QColor kHelpPaper(255, 255, 225);
const QColor kNoteBlue(0, 0, 160);

}  // namespace

MaxLoan::MaxLoan(Platform& platform, QWidget* parent) : QWidget(parent, Qt::Window), platform_(platform) {
    setObjectName("MaxLoan");
    setWindowTitle("Loan Prequalifier");
    describeWindow(this,
                   "Your monthly income, your other debts and the two ratios lenders use give the payment you can "
                   "afford, the largest loan for a term and rate, and the price of the house it buys.");
    // Replaces every window flag, so the window shows only a title and a close button, with no
    // minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the window, which is why no state survives between openings.
    setAttribute(Qt::WA_DeleteOnClose);
    // The layout is drawn up for the main window's small font.
    QFont small = font();
    // The font is set before any widget is built, because the bold captions and results derive
    // from font() and the pixel layout is sized for 11-pixel text.
    small.setPixelSize(11);
    setFont(small);

    // Created in tab order.
    helpBoxes_[4] = addHelp("Text5", "The maximum loan is an estimation, not the exact amount you may qualifiy.",
                            kCaptionX, 6, kPrequalWidth - 2 * kCaptionX, kPrequalRowHeight);
    addCaption("Monthly Household Income", 32)->setFont(boldFont(font()));
    GrossSalary_ = addEntry("GrossSalary", "Gross Salary or Wages:  ", 54);
    OtherSalary_ = addEntry("OtherSalary", "Other Salary or Wages:", 78);
    AdditionalIncome_ = addEntry("AdditionalIncome", "Additional Income:", 102);
    TotalIncome_ = addResult("TotalIncome", "Total Monthly Income:", 128);
    addCaption("Monthly Other Debts", 158)->setFont(boldFont(font()));
    AutomobilePayment_ = addEntry("AutomobilePayment", "Automobile Payment:", 180);
    CreditCardPayment_ = addEntry("CreditCardPayment", "Credit Card Payment:", 204);
    OtherLoanPayment_ = addEntry("OtherLoanPayment", "Other Payment:", 228);
    TotalOtherDebts_ = addResult("TotalOtherDebts", "Total Monthly Other Debts:", 254);
    cmb2_ = addRatio("cmb2", "Back Ratio(%):", {"33", "36", "38", "41"}, "36", 288);
    cmb1_ = addRatio("cmb1", "Front Ratio(%):", {"28", "29", "33", "41"}, "28", 324);
    // A two-line caption is centred on its one-row result: the caption's top is 376 - (30 - 20) /
    // 2 = 371.
    MonthlyMortgage_ = addResult(
        "MonthlyMortgage", "Monthly Affordable Mortgage Payment: Principal, Interest, Taxes, and Insurance, etc.:",
        376, kTwoLines);
    MonthlyPrincipalInterest_ =
        addResult("MonthlyPrincipalInterest", "Monthly Affordable Principal and Interest Payment: ", 408);
    Years_ = addEntry("Years", "Years of Loan:", 440);
    Rate_ = addEntry("Rate", "Interest Rate (%):", 464);
    MaxHomeLoan_ = addResult("MaxHomeLoan", "Maximum Home Loan:", 496);
    MDP_ = addResult("MDP", "Minimum Down Payment:", 520);
    DownPayment_ = addEntry("DownPayment", "Total Down Payment:", 544);
    // The gap above this row leaves room for the DownPayEx note at 568, which is 30 pixels tall
    // and so ends at 598.
    AffordHouseCost_ = addResult("AffordHouseCost", "You Can Afford A Dream House That Costs About:", 604);
    AffordHouseCost_->setFont(boldFont(font()));

    // Each help box is stored at the index one below its TextN name, so the full-width box at the
    // top is helpBoxes_[4], Text5; every help box starts hidden.
    helpBoxes_[0] = addHelp("Text1", "before tax and other deductions", kHelpX, 54, kHelpWidth, kPrequalRowHeight);
    helpBoxes_[1] = addHelp("Text2", "income from rentals, investments, etc.", kHelpX, 102, kHelpWidth, kPrequalRowHeight);
    helpBoxes_[2] = addHelp("Text3", "2-3% of average monthly balance", kHelpX, 204, kHelpWidth, kPrequalRowHeight);
    helpBoxes_[3] = addHelp("Text4", "student loans,alimony,installment debts,...", kHelpX, 228, kHelpWidth, kPrequalRowHeight);
    helpBoxes_[6] = addHelp("Text7", "Max % of income can be used to pay all the debts.", kHelpX, 288, kHelpWidth,
                            kTwoLines);
    helpBoxes_[5] = addHelp("Text6",
                            "Max % of income can be used for Mortgage Payment: Principal, Interest, Taxes, and "
                            "Insurance.",
                            kHelpX, 324, kHelpWidth, kThreeLines);
    // DownPayEx1 sits beside the minimum down payment result, in the help column.
    DownPayEx1_ = addHelp("DownPayEx1", " Usually it is 5% of the purchase price.", kHelpX, 520, kHelpWidth, kTwoLines);
    downPayExTop_ = 568;
    // The note's left edge and width are kept in twips and its top in pixels; the default left of
    // 5160 twips matches kFieldX, and the computation may move the note later.
    DownPayEx_ = addHelp("DownPayEx", QString::fromUtf8(kDownPayExStart), twips(downPayExLeft_), downPayExTop_,
                         twips(downPayExWidth_), kTwoLines);
    // Both notes come from addHelp but are restyled as plain blue text with no box, margin or
    // paper; addHelp has also left them hidden.
    for (QLabel* note : {DownPayEx1_, DownPayEx_}) {
        note->setAutoFillBackground(false);
        note->setFrameStyle(QFrame::NoFrame);
        note->setMargin(0);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette pal = note->palette();
        pal.setColor(QPalette::WindowText, kNoteBlue);
        note->setPalette(pal);
    }

    Command1_ = new QPushButton("Show Help", this);
    Command1_->setObjectName("Command1");
    // The buttons sit 34 pixels above the bottom edge, with Clear 106 pixels right of Show Help.
    Command1_->setGeometry(kCaptionX, kPrequalHeight - 34, 96, 26);
    Clear_ = new QPushButton("C&lear", this);
    Clear_->setObjectName("Clear");
    Clear_->setGeometry(kCaptionX + 106, kPrequalHeight - 34, 96, 26);
    // The picture sits 44 pixels in from the right edge; a click emits calculatorRequested and
    // nothing else.
    addCalculatorPicture(this, "Image1", QRect(kPrequalWidth - 44, kPrequalHeight - 46, 34, 40), [this] { emit calculatorRequested(); });
    Command2_ = new QPushButton("Command2", this);
    Command2_->setObjectName("Command2");
    // Placed below kPrequalHeight, so the fixed-size window never shows it, yet it exists as the
    // default button handed to EntryConventions.
    Command2_->setGeometry(0, kPrequalHeight + 10, 10, 10);

    // Only line edits are registered; the two ratio boxes get their leave handling through the
    // event filter that addRatio installs.
    auto* conventions = new EntryConventions(this, Command2_);
    for (QLineEdit* f : {GrossSalary_, OtherSalary_, AdditionalIncome_, AutomobilePayment_, CreditCardPayment_,
                         OtherLoanPayment_, Years_, Rate_, DownPayment_})
        conventions->add(f);
    // Leave rules: clearing_ skips them while Clear moves the focus, the down payment has its own
    // handler, and income and debt fields run amountLeft, while Years and Rate have no action
    // here.
    connect(conventions, &EntryConventions::fieldLeft, this, [this](QLineEdit* f) {
        if (clearing_) return;
        if (f == DownPayment_)
            DownPayment_LostFocus();
        else if (isIncomeField(f) || isDebtField(f))
            amountLeft(f);
    });
    connectEntries();
    connect(Command1_, &QPushButton::clicked, this, &MaxLoan::Command1_Click);
    connect(Clear_, &QPushButton::clicked, this, &MaxLoan::Clear_Click);

    setFixedSize(kPrequalWidth, kPrequalHeight);
}

QLabel* MaxLoan::addCaption(const QString& text, int y, int height) {
    auto* l = new QLabel(text, this);
    l->setGeometry(kCaptionX, y, kPrequalCaptionWidth, height);
    // Only captions taller than one row wrap; a one-row caption stays on a single line.
    l->setWordWrap(height > kPrequalRowHeight);
    return l;
}

QLineEdit* MaxLoan::addEntry(const char* name, const QString& caption, int y) {
    QLabel* captionLabel = addCaption(caption, y);
    auto* e = new QLineEdit(this);
    // The field takes its accessible name from its caption label.
    nameByCaption(e, captionLabel);
    e->setObjectName(name);
    e->setGeometry(kFieldX, y, kPrequalFieldWidth, kPrequalRowHeight);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QLabel* MaxLoan::addResult(const char* name, const QString& caption, int y, int captionHeight) {
    // With the default caption height of 20 the offset is 0, so a one-row caption sits level with
    // its result.
    QLabel* captionLabel = addCaption(caption, y - (captionHeight - kPrequalRowHeight) / 2, captionHeight);
    auto* l = new QLabel(this);
    l->setObjectName(name);
    nameByCaption(l, captionLabel);
    l->setGeometry(kFieldX, y, kPrequalFieldWidth, kPrequalRowHeight);
    // Results look like fields that cannot be typed into.
    l->setStyleSheet("QLabel { background: #f4f4f4; border: 1px solid #a8a8a8; padding-right: 3px; }");
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Results can be selected and copied with the mouse but not typed into.
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QComboBox* MaxLoan::addRatio(const char* name, const QString& caption, const QStringList& list, const QString& start,
                            int y) {
    QLabel* captionLabel = addCaption(caption, y);
    QComboBox* c = editableList(this, name);
    nameByCaption(c, captionLabel);
    c->addItems(list);
    // If start is not among the items, findText returns -1 and the box starts with no selection.
    c->setCurrentIndex(c->findText(start));
    // The box is 64 pixels wide and sits one pixel higher and two pixels taller than a row, so it
    // overlaps the row by a pixel on each side.
    c->setGeometry(kFieldX, y - 1, 64, kPrequalRowHeight + 2);
    // The window's eventFilter sees the box's events, where the ratio boxes' leave rules can run.
    c->installEventFilter(this);
    return c;
}

QLabel* MaxLoan::addHelp(const char* name, const QString& text, int x, int y, int width, int height) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(x, y, width, height);
    l->setWordWrap(true);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setMargin(2);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, kHelpPaper);
    l->setPalette(pal);
    // Every help box starts hidden, and the window's eventFilter watches its events.
    l->hide();
    l->installEventFilter(this);
    return l;
}

}  // namespace vh::ui
