// frmRentVsBuy's controls: the year buttons, the owning half on the left, the renting half on
// the right with its rows beside their owning counterparts, and the conclusion below.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/tools/buyrent/rent_buy_compare.h"
#include "gui/base/accessible_names.h"
#include "gui/base/calculator_picture.h"
#include "gui/tools/buyrent/buyrent_widgets.h"
#include "gui/tools/buyrent/rent_vs_buy_window.h"

namespace vh::ui {

using namespace vh::ui::buyrent;

namespace {

// Each year button takes 22 pixels: 21 for the button and a 1 pixel gap.
constexpr int kButtonStep = 22;
constexpr int kHalfWidth = 328;
constexpr int kHalfHeight = 484;
constexpr int kHalvesTop = 32;
constexpr int kRentBuyCaptionWidth = 182;
constexpr int kRentBuyValueLeft = 196;
constexpr int kRentBuyValueWidth = 120;
constexpr int kRentBuyRow = 21;

// Rows shared by both halves, so that owning and renting figures stand side by side.
constexpr int kMonthlyRow = 70;
// The middle input row is the average of these two, 138, in both halves.
constexpr int kFirstInputRow = 114;
constexpr int kThirdInputRow = 162;
constexpr int kMonthlyTotalRow = 224;
constexpr int kAnnualTotalRow = 248;
constexpr int kTaxSavingRow = 288;
constexpr int kSinceYearOneRow = 356;
constexpr int kNetCostRow = 400;

// Takes the font by value so the caller's font stays regular.
QFont bold(QFont f) {
    f.setBold(true);
    return f;
}

// A caption and figure at the same y. The figure is named after its caption, prefixed by the half
// it belongs to.
QLabel* figureRow(QWidget* parent, const QString& part, const QString& text, const char* name, int y) {
    QLabel* label = caption(parent, text, QRect(10, y, kRentBuyCaptionWidth, kRentBuyRow));
    QLabel* shown = figure(parent, name, QRect(kRentBuyValueLeft, y, kRentBuyValueWidth, kRentBuyRow));
    nameByCaption(shown, label, part);
    return shown;
}

// A captioned field in a half, or in a frame `inset` pixels in from the half's left edge.
QLineEdit* entryRow(QWidget* parent, const QString& part, const QString& text, const char* name, int y,
                    int inset = 0) {
    // Subtracting the inset keeps a field inside a frame in line with the half's fields. With
    // inset 6, the field sits at 190 in the frame, which is 196 in the half.
    QLabel* label = caption(parent, text, QRect(10 - inset, y, kRentBuyCaptionWidth, kRentBuyRow));
    QLineEdit* field = entry(parent, name, QRect(kRentBuyValueLeft - inset, y, kRentBuyValueWidth, kRentBuyRow));
    nameByCaption(field, label, part);
    return field;
}

QGroupBox* half(QWidget* parent, const char* title, const char* name, int x) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(x, kHalvesTop, kHalfWidth, kHalfHeight);
    // The "#name" selector applies the bold title to this group box alone.
    g->setStyleSheet(QString("#%1 { font-weight: bold; }").arg(name));
    return g;
}

}  // namespace

void frmRentVsBuy::buildYearButtons() {
    for (int i = 0; i < kYears; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), this);
        b->setObjectName(QString("BRYearButton(%1)").arg(i));
        // The last button, i = 29 of thirty, spans 648 to 669 inside the window's 680 width.
        b->setGeometry(10 + i * kButtonStep, 6, kButtonStep - 1, 22);
        b->setToolTip(QString("Year %1").arg(i + 1));
        nameField(b, b->toolTip());
        // Thirty buttons share the window's width: a point smaller, "30" in bold still fits.
        QFont f = b->font();
        // pointSizeF is -1 when the font is set in pixels; that font is kept unchanged.
        if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() - 1);
        b->setFont(f);
        // i is captured by value, so each button reports its own zero-based year.
        connect(b, &QPushButton::clicked, this, [this, i] { BRYearButton_Click(i); });
        BRYearButton_[i] = b;
    }
}

void frmRentVsBuy::buildOwning() {
    // Owning starts at 8 and renting at 16 + 328 = 344, leaving 8 between the halves.
    owning_ = half(this, "Owning:", "FrameOwning", 8);
    QWidget* o = owning_;
    lblBuyYear_ = new QLabel("Year  1", o);
    lblBuyYear_->setObjectName("lblBuyYear");
    lblBuyYear_->setGeometry(10, 20, 150, 16);
    lblBuyYear_->setFont(bold(font()));
    cmdNewLoanCal_ = new QPushButton("Input Loan,Tax Rate,  Other Information Here", o);
    cmdNewLoanCal_->setObjectName("cmdNewLoanCal");
    cmdNewLoanCal_->setGeometry(10, 40, kHalfWidth - 20, 24);

    // Read-only and starting at "$0.00"; the user cannot type the payment here.
    txtMonthlyMortgage_ = entryRow(o, kOwning, "Monthly Mortgage Payment:", "txtMonthlyMortgage", kMonthlyRow);
    txtMonthlyMortgage_->setReadOnly(true);
    txtMonthlyMortgage_->setText("$0.00");

    auto* annual = new QGroupBox("Various Annual Payments", o);
    annual->setObjectName("Frame2");
    const int inset = 6;
    // The frame's top is 94. Its rows at 20, 44 and 68 inside it are 114, 138 and 162 in the half,
    // level with the renting rows. Its 122 height ends at 216, above the total rows at 224.
    const int top = kFirstInputRow - 20;
    annual->setGeometry(inset, top, kHalfWidth - 2 * inset, 122);
    txtPropertyTax_ = entryRow(annual, kOwning, "Property Taxes:", "txtPropertyTax", kFirstInputRow - top, inset);
    txtHomeInsurance_ = entryRow(annual, kOwning, "Homeowner's Insurance:", "txtHomeInsurance",
                                 (kFirstInputRow + kThirdInputRow) / 2 - top, inset);
    txtOtherCost_ = entryRow(annual, kOwning, "Other Payments:", "txtOtherCost", kThirdInputRow - top, inset);
    for (QLineEdit* e : {txtPropertyTax_, txtHomeInsurance_, txtOtherCost_}) e->setText("$0.00");
    // Like the other notes built without a last argument, it starts hidden.
    Text3_ = note(annual, "Text3", "Including annual mortgage insurance, home maintenance fees, etc.",
                  QRect(4, kThirdInputRow - top + 23, annual->width() - 8, 28));

    lblMPayBuy_ = figureRow(o, kOwning, "Total Monthly Payment:", "lblMPayBuy", kMonthlyTotalRow);
    lblBuyYearly_ = figureRow(o, kOwning, "Total Annual Payment:", "lblBuyYearly", kAnnualTotalRow);
    Text6_ = note(o, "Text6", "Closing cost is included in the 1st year.",
                  QRect(10, kAnnualTotalRow + 22, kHalfWidth - 20, 14));
    lblYearlyTaxSaving_ = figureRow(o, kOwning, "Total Annual Tax Savings:", "lblYearlyTaxSaving", kTaxSavingRow);
    Text4_ = note(o, "Text4",
                  "Depends on your income tax rate, click Input Purchasing, Loan,  Other Information button to Change",
                  QRect(10, kTaxSavingRow + 22, kHalfWidth - 20, 42));
    lblBuyTotal_ = figureRow(o, kOwning, "Total Payment Since Year1:", "lblBuyTotal", kSinceYearOneRow);
    lblSellHOuse_ = new QLabel("If you sell the house after Year 1:", o);
    lblSellHOuse_->setObjectName("lblSellHOuse");
    lblSellHOuse_->setGeometry(10, kNetCostRow - 22, kHalfWidth - 20, 18);
    lblSellHOuse_->setFont(bold(font()));
    // Built by hand rather than with figureRow so that Label15_ keeps the caption and its object
    // name.
    Label15_ = caption(o, "Total Net Cost Since Year 1:", QRect(10, kNetCostRow, kRentBuyCaptionWidth, kRentBuyRow));
    Label15_->setObjectName("Label15");
    lblBuyNetCost_ = figure(o, "lblBuyNetCost", QRect(kRentBuyValueLeft, kNetCostRow, kRentBuyValueWidth, kRentBuyRow));
    nameByCaption(lblBuyNetCost_, Label15_, kOwning);
    Text5_ = note(o, "Text5", vh::buyrent::kNetCostNote, QRect(10, kNetCostRow + 23, kHalfWidth - 20, 56));
}

void frmRentVsBuy::buildRenting() {
    renting_ = half(this, "Renting:", "FrameRenting", 16 + kHalfWidth);
    QWidget* r = renting_;
    lblRentYear_ = new QLabel("Year  1", r);
    lblRentYear_->setObjectName("lblRentYear");
    lblRentYear_->setGeometry(10, 20, 150, 16);
    lblRentYear_->setFont(bold(font()));
    txtRent_ = entryRow(r, kRenting, "Monthly Rent:", "txtRent", kMonthlyRow);
    // Takes the same place as txtRent_ and starts hidden, so at most one of the two rent fields
    // shows in that spot.
    txtRent2_ = entry(r, "txtRent2", txtRent_->geometry());
    nameField(txtRent2_, "Renting: Monthly Rent of the year shown");
    txtRent2_->setReadOnly(true);
    txtRent2_->hide();
    txtRRate_ = entryRow(r, kRenting, "Annual Rent Increase Rate%:", "txtRRate", kFirstInputRow);
    Text2_ = note(r, "Text2", "Assume average annual rent increase rate",
                  QRect(10, kFirstInputRow + 24, kHalfWidth - 20, 16));
    txtRentOther_ = entryRow(r, kRenting, "Other Monthly Fees:", "txtRentOther", kThirdInputRow);
    // The hidden copy also starts at "$0.00".
    for (QLineEdit* e : {txtRent_, txtRent2_, txtRentOther_}) e->setText("$0.00");
    txtRRate_->setText("0");

    lblMPayRent_ = figureRow(r, kRenting, "Total Monthly Payment:", "lblMPayRent", kMonthlyTotalRow);
    lblRentYearly_ = figureRow(r, kRenting, "Total Annual Payment:", "lblRentYearly", kAnnualTotalRow);
    lblRentTotal_ = figureRow(r, kRenting, "Total Payment Since Year1:", "lblRentTotal", kSinceYearOneRow);
    lblRentNetCost_ = figureRow(r, kRenting, "Total Net Cost Since Year 1:", "lblRentNetCost", kNetCostRow);
}

void frmRentVsBuy::buildBottom() {
    // top is 32 + 484 + 4 = 520, and right is 2 * 328 + 16 = 672, the renting half's right edge.
    const int top = kHalvesTop + kHalfHeight + 4;
    const int right = 2 * kHalfWidth + 16;
    text1_ = note(this, "text1", "Please input all the information in Year 1.", QRect(10, top, 400, 16));
    lblFinal_ = new QLabel(this);
    lblFinal_->setObjectName("lblFinal");
    lblFinal_->setGeometry(10, top + 18, 466, 34);
    lblFinal_->setWordWrap(true);
    lblFinal_->setFont(bold(font()));
    QPalette p = lblFinal_->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblFinal_->setPalette(p);
    nameResult(lblFinal_, "Conclusion");

    cmdHelp_ = new QPushButton("Show Help", this);
    cmdHelp_->setObjectName("cmdHelp");
    // Left to right: Help from 482 to 558, Clear from 564 to 634, and the calculator picture from
    // 642 to 672.
    cmdHelp_->setGeometry(right - 190, top + 22, 76, 26);
    cmdClear_ = new QPushButton("C&lear", this);
    cmdClear_->setObjectName("cmdClear");
    cmdClear_->setGeometry(right - 108, top + 22, 70, 26);
    addCalculatorPicture(this, "imgCalculator", QRect(right - 30, top + 14, 30, 38),
                         [this] { emit calculatorRequested(); });
    // The hidden default button, out of sight.
    cmdTabKeys_ = new QPushButton("cmdTabKeys", this);
    cmdTabKeys_->setObjectName("cmdTabKeys");
    // y 720 is below the window's height of 576, so this button is out of view.
    cmdTabKeys_->setGeometry(0, top + 200, 60, 20);
    setFixedSize(right + 8, top + 56);
}

void frmRentVsBuy::setTabOrders() {
    QWidget* order[] = {cmdNewLoanCal_, txtMonthlyMortgage_, txtPropertyTax_, txtHomeInsurance_, txtOtherCost_,
                        txtRent_,       txtRent2_,           txtRRate_,       txtRentOther_,     cmdHelp_,
                        cmdClear_};
    // Links each listed widget to the next, from the loan button through Clear.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // After Clear the order continues through the year buttons, from year 1 to the last year.
    setTabOrder(cmdClear_, BRYearButton_[0]);
    for (int i = 1; i < kYears; ++i) setTabOrder(BRYearButton_[i - 1], BRYearButton_[i]);
}

}  // namespace vh::ui
