// frmBRNewLoanC's controls: the loan and the purchase on the left, the closing costs on the
// right, Clear and OK below them.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/base/accessible_names.h"
#include "gui/base/editable_list.h"
#include "gui/tools/buyrent/buyrent_widgets.h"
#include "gui/tools/buyrent/purchase_loan_dialog.h"

namespace vh::ui {

using namespace vh::ui::buyrent;

namespace {

// Window-level geometry of the left column and of the closing-cost frame. The frame runs from x
// 338 to 612, and the window is 8 wider.
constexpr int kPurchaseLeft = 16;
constexpr int kPurchaseValueLeft = 240;  // the left column's fields, in the window
constexpr int kPurchaseValueWidth = 84;
constexpr int kPurchaseRow = 21;
constexpr int kCostsLeft = 338;
constexpr int kCostsWidth = 274;
constexpr int kCostCaptionWidth = 150;
constexpr int kCostValueLeft = 162;
constexpr int kCostValueWidth = 100;
constexpr int kPurchaseHeight = 420;

const char* const kFeeCaptions[] = {"Appraisal Fee:",    "Title Insurance:",  "Buydown Fee:", "Tax Service Fee:",
                                    "Application Fee:", "Doc. Preparation:", "Other:"};

}  // namespace

void frmBRNewLoanC::buildLoan() {
    auto* frame = new QGroupBox("Loan", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(8, 8, kPurchaseValueLeft + kPurchaseValueWidth, 124);
    // The Loan frame starts at x 8, so its fields sit at 232 inside it, which is 240 in the
    // window. This keeps them in line with the purchase fields below.
    const int x = kPurchaseValueLeft - frame->x();
    // Captions start 8 in from the frame and end at x - 16 = 216 wide, leaving a 16 gap before
    // each field.
    auto row = [frame, x](const QString& text, int y) {
        return CaptionedRow{caption(frame, text, QRect(kPurchaseLeft - 8, y, x - kPurchaseLeft, kPurchaseRow)), QRect(x, y, kPurchaseValueWidth, kPurchaseRow)};
    };
    // Rows step 26 down from y 20; the payment figure in the last row is at y 98, inside the
    // frame's 124 height.
    txtP_ = entry(frame, "txtP", row("Amount of Loan ($)", 20));
    txtR_ = entry(frame, "txtR", row("Interest Rate (%)", 46));
    txtY_ = entry(frame, "txtY", row("Years in Loan", 72));
    lblMonthlyPay_ = figure(frame, "lblMonthlyPay", row("Monthly Mortgage Payment", 98));
}

void frmBRNewLoanC::buildPurchase() {
    auto row = [this](const QString& text, int y) {
        // These rows are placed in window coordinates, unlike the Loan frame's.
        return CaptionedRow{caption(this, text, QRect(kPurchaseLeft, y, kPurchaseValueLeft - kPurchaseLeft, kPurchaseRow)),
                            QRect(kPurchaseValueLeft, y, kPurchaseValueWidth, kPurchaseRow)};
    };
    txtPurchasingPrice_ = entry(this, "txtPurchasingPrice", row("House's Purchasing Price:", 140));
    txtARate_ = entry(this, "txtARate", row("House's Annual Appreciation Rate%:", 166));
    txtSellingCostRate_ = entry(this, "txtSellingCostRate", row("Selling Cost Rate%:", 192));
    auto* assumption = note(this, "Text2", "Assumption", QRect(kPurchaseLeft, 216, 90, 14), true);
    QFont f = assumption->font();
    f.setBold(true);
    assumption->setFont(f);
    note(this, "Text3", "Usually 6% of the \nhouse selling price", QRect(kPurchaseLeft + 92, 216, 190, 28), true);

    // An editable list: common rates are offered, and any other rate can be typed.
    comboFederalTax_ = editableList(this, "comboFederalTax");
    comboFederalTax_->addItems({"15", "28", "31", "36", "39.6"});
    const CaptionedRow federal = row("Your Federal Tax Rate%:", 250);
    comboFederalTax_->setGeometry(federal.at);
    // The combo box takes the field position of its row and is named after the row's caption.
    nameByCaption(comboFederalTax_, federal.caption);
    txtStateTax_ = entry(this, "txtStateTax", row("Your State Tax Rate%:", 276));
    txtLocalTax_ = entry(this, "txtLocalTax", row("Your Local Tax Rate%:", 302));
    // The note spans from 16 to the right edge of the fields, 240 + 84 - 16 = 308 wide.
    note(this, "Text1",
         "Assuming mortgage-interest payments and property taxes are fully deductible on your state and local tax "
         "returns, and state and local taxes are fully deductible on your federal tax return.",
         QRect(kPurchaseLeft, 332, kPurchaseValueLeft + kPurchaseValueWidth - kPurchaseLeft, 74), true);
}

void frmBRNewLoanC::buildClosingCosts() {
    auto* frame = new QGroupBox("Closing Cost", this);
    frame->setObjectName("Frame2");
    frame->setGeometry(kCostsLeft, 8, kCostsWidth, 334);
    auto row = [frame](const QString& text, int y) {
        return CaptionedRow{caption(frame, text, QRect(10, y, kCostCaptionWidth, kPurchaseRow)),
                            QRect(kCostValueLeft, y, kCostValueWidth, kPurchaseRow)};
    };
    auto cost = [this, frame](int i, const CaptionedRow& at) {
        // Object names run "txtclosecost(0)" to "txtclosecost(8)", following the array index.
        txtclosecost_[i] = entry(frame, QString("txtclosecost(%1)").arg(i).toLatin1().constData(), at);
    };
    cost(0, row("Discount Points %:      ", 20));
    // The points in dollars stand under the points, without a caption of their own.
    lblDiscount_ = figure(frame, "lblDiscount", QRect(kCostValueLeft, 44, kCostValueWidth, kPurchaseRow));
    nameResult(lblDiscount_, "Discount Points in dollars");
    cost(1, row("Origination fee Points %:", 70));
    lblOriFee_ = figure(frame, "lblOriFee", QRect(kCostValueLeft, 94, kCostValueWidth, kPurchaseRow));
    nameResult(lblOriFee_, "Origination fee Points in dollars");
    // The fees use indices 2 to 8 and captions 0 to 6, with rows from y 124 (i = 2) to 280 (i =
    // 8). The total follows at 304.
    for (int i = 2; i < kCloseCosts; ++i) cost(i, row(kFeeCaptions[i - 2], 124 + (i - 2) * 26));
    lblTotalFixFee_ = figure(frame, "lblTotalFixFee", row("Total Closing Costs:", 304));
}

void frmBRNewLoanC::buildButtons() {
    cmdClearBRNewLoan_ = new QPushButton("C&lear", this);
    cmdClearBRNewLoan_->setObjectName("cmdClearBRNewLoan");
    // Clear sits 12 in from the frame's left; OK ends at 338 + 274 - 128 + 116 = 600, 12 in from
    // the frame's right edge at 612.
    cmdClearBRNewLoan_->setGeometry(kCostsLeft + 12, 366, 116, 28);
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(kCostsLeft + kCostsWidth - 128, 366, 116, 28);
    // Calculate runs from the fields' events; its button never shows.
    cmdCalculateB_ = new QPushButton("&Calculate", this);
    cmdCalculateB_->setObjectName("cmdCalculateB");
    // y 460 lies below the fixed height of 420, so this button is out of the window.
    cmdCalculateB_->setGeometry(0, kPurchaseHeight + 40, 60, 20);
    cmdCalculateB_->hide();
    cmdTabKeys_ = new QPushButton("cmdTabKeys", this);
    cmdTabKeys_->setObjectName("cmdTabKeys");
    // Like Calculate, this button lies below the window's height, so it is never seen. The entry
    // rules press it to move on from a field.
    cmdTabKeys_->setGeometry(70, kPurchaseHeight + 40, 60, 20);
    // Fixed at 620 by 420.
    setFixedSize(kCostsLeft + kCostsWidth + 8, kPurchaseHeight);
}

}  // namespace vh::ui
