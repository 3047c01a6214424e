/*
 * Builds the year table window: a banner, a grid of kRows by kColumns read-only line edits, a
 * totals row, and three group boxes for the entire loan, the financial or calendar year, and the
 * commands, all at fixed pixel positions derived from the column widths. The grid's cells are kept
 * in cells_ by column and then row, and each one is registered with EntryConventions. The editor_,
 * built from the session and the shown year, decides which columns get a grey background. Two
 * scroll bars share one place: VScroll1's change handler fills the rows, and VScroll2, hidden and
 * disabled here, drives the calendar-year total.
 */
#include "gui/yeartable/month_display.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "gui/base/accessible_names.h"
#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/base/widget_looks.h"
#include "gui/yeartable/year_table_host.h"

namespace vh::ui {

namespace {

constexpr int kBannerTop = 0;
constexpr int kTableHeaderTop = 22;
constexpr int kTableHeaderHeight = 30;
// The grid starts right under the headers, at 22 + 30 = 52; the totals start 2 pixels below the
// last row, and the frames start 46 pixels below that.
constexpr int kGridTop = kTableHeaderTop + kTableHeaderHeight;
constexpr int kTableRowHeight = 19;
constexpr int kTotalsTop = kGridTop + MonthDisplay::kRows * kTableRowHeight + 2;
constexpr int kFramesTop = kTotalsTop + 46;
constexpr int kTableFrameHeight = 88;

// array is the object-name prefix of a column's cells, header the object name of its header label,
// caption the header's text, and width its width in pixels.
struct ColumnSpec {
    const char* array;
    const char* header;
    const char* caption;
    int width;
};

// Column arrays, their header labels and captions, left to right.
const ColumnSpec kColumnSpecs[MonthDisplay::kColumns] = {
    {"MPN", "Label1", " Pay  No.", 38},
    {"PDate", "Label2", "   Payment     Date", 78},
    {"MIP", "Label3", "  Interest  Payment", 88},
    {"MPP", "Label4", " Principal Payment", 88},
    {"MEP", "Label5", "Extra Payment", 88},
    {"MRP", "Label6", "  Remaining   Principal ", 98},
    {"MSP", "Label9", "Escrow Payment ", 88},
    {"BankPaidEscrow", "Label15", " Bank Paid Tax,Ins...", 96},
    {"MRescrow", "Label13", "    Escrow     Balance", 96},
};

// Sums the widths of the columns before this one: columnLeft(2) = 38 + 78 = 116, and
// columnLeft(kColumns) = 758 is the whole grid's width.
int columnLeft(int column) {
    int x = 0;
    for (int c = 0; c < column; ++c) x += kColumnSpecs[c].width;
    return x;
}

// A screen reader says a cell's column and payment ("Extra Payment, payment 265"); a row without a
// payment says its place, so that no two cells share a name.
void nameRowCells(const MonthDisplay& table, const std::array<QLabel*, MonthDisplay::kColumns>& headers, int row) {
    const QString payNo = table.cell(MonthDisplay::MPN, row)->text().trimmed();
    // Row numbers are shown counting from 1, so row 0 with an empty pay-number cell reads "row 1
    // without a payment".
    const QString which = payNo.isEmpty() ? QString("row %1 without a payment").arg(row + 1) : "payment " + payNo;
    for (int c = 0; c < MonthDisplay::kColumns; ++c)
        nameField(table.cell(static_cast<MonthDisplay::Column>(c), row), captionWords(headers[c]->text()) + ", " + which);
}

}  // namespace

MonthDisplay::MonthDisplay(AppState& state, YearTableHost& host, QWidget* parent)
    : QWidget(parent), state_(state), host_(host), editor_(state.session, state.ShownYear) {
    setObjectName("MonthDisplay");
    setWindowTitle(" Monthly Display");
    describeWindow(this, "The loan's payments a year at a time: date, interest, principal, extra payment, remaining "
                         "principal and escrow of each payment, the year's totals and the entire loan's figures; "
                         "extra payments, dates and escrow are typed into the table.");
    setAutoFillBackground(true);

    Label12_ = new QLabel(this);
    Label12_->setObjectName("Label12");
    // The banner spans 752 pixels, and the close button sits just right of it at 758, level with
    // the grid's right edge.
    Label12_->setGeometry(0, kBannerTop, 752, 20);
    Label12_->setAlignment(Qt::AlignCenter);
    Label12_->setFont(boldFont(font()));
    Label12_->setCursor(Qt::PointingHandCursor);
    Label12_->setToolTip("Click to show this year's payment");
    // The window's eventFilter watches the banner, where a click shows this year's payment.
    Label12_->installEventFilter(this);
    nameResult(Label12_, "Year shown");

    cmdClose_ = new QPushButton("X", this);
    cmdClose_->setObjectName("cmdClose");
    cmdClose_->setGeometry(758, kBannerTop, 20, 20);
    cmdClose_->setToolTip("Close the loan");
    nameField(cmdClose_, cmdClose_->toolTip());

    // buildTotals names the totals from headers_, so the grid must exist first; buildFrames
    // creates txtRate_ and txtMonthPay_, which are registered with conventions_ further down.
    buildGrid();
    buildTotals();
    buildFrames();

    vscroll1_ = new QScrollBar(Qt::Vertical, this);
    vscroll1_->setObjectName("VScroll1");
    // The bar stands 2 pixels right of the grid, at 760, and is as tall as all the rows.
    vscroll1_->setGeometry(columnLeft(kColumns) + 2, kGridTop, 18, kRows * kTableRowHeight);
    vscroll1_->setPageStep(12);
    // The range stays empty until setScrollMaximum sets a maximum.
    vscroll1_->setRange(0, 0);
    vscroll2_ = new QScrollBar(Qt::Vertical, this);
    vscroll2_->setObjectName("VScroll2");
    // VScroll2 takes the same place and starts hidden and disabled.
    vscroll2_->setGeometry(vscroll1_->geometry());
    vscroll2_->setPageStep(26);
    vscroll2_->setRange(0, 0);
    vscroll2_->hide();
    vscroll2_->setEnabled(false);
    nameField(vscroll1_, "Scroll the payments");
    nameField(vscroll2_, "Scroll the calendar year's payments");
    connect(vscroll1_, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(vscroll2_, &QScrollBar::valueChanged, this, [this] { DisplayCalendarYearTotal(); });

    // Outside the visible area: Update (enabled by pending edits) and the hidden default button.
    cmdUpdate_ = new QPushButton("Update", this);
    cmdUpdate_->setObjectName("cmdUpdate");
    cmdUpdate_->setGeometry(0, 600, 60, 20);
    cmdUpdate_->setEnabled(false);
    // With no focus policy, Update never takes the focus away from a cell being edited.
    cmdUpdate_->setFocusPolicy(Qt::NoFocus);
    Command1_ = new QPushButton("Command1", this);
    Command1_->setObjectName("Command1");
    Command1_->setGeometry(70, 600, 60, 20);

    conventions_ = new EntryConventions(this, Command1_);
    // Every cell is registered, including the read-only ones; txtRate_ takes numeric rules.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) conventions_->add(cell(static_cast<Column>(c), r));
    conventions_->add(txtRate_, numericField());
    // The payment's own filter lets a lone "-" stand while a negative amount is typed.
    FieldRules payment;
    payment.moneyOnLeave = true;
    conventions_->add(txtMonthPay_, payment);

    // activated fires only on the user's choice, not on setCurrentIndex, so refilling the combo
    // boxes does not run their handlers.
    connect(comboTotal_, &QComboBox::activated, this, [this] { comboTotal_Click(); });
    connect(comboYear_, &QComboBox::activated, this, [this] { comboYear_Click(); });
    // Both the X button and Close File call the same host_.closeLoan.
    connect(cmdClose_, &QPushButton::clicked, this, [this] { host_.closeLoan(); });
    connect(cmdCloseFile_, &QPushButton::clicked, this, [this] { host_.closeLoan(); });
    connectEdits();

    // The width is fixed at 800; the height ends 2 pixels below the frames.
    setFixedSize(800, kFramesTop + kTableFrameHeight + 2);
}

void MonthDisplay::buildGrid() {
    for (int c = 0; c < kColumns; ++c) {
        headers_[c] = addHeader(kColumnSpecs[c].header, kColumnSpecs[c].caption, columnLeft(c), kColumnSpecs[c].width);
    }
    // Created row by row so that the tab order runs PDate, MEP, MSP, BankPaidEscrow along a row.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto* e = new QLineEdit(this);
            // Each cell's object name is its column's prefix and row, such as "MEP(3)".
            e->setObjectName(QString("%1(%2)").arg(kColumnSpecs[c].array).arg(r));
            e->setGeometry(columnLeft(c), kGridTop + r * kTableRowHeight, kColumnSpecs[c].width, kTableRowHeight);
            e->setAlignment(c == MPN || c == PDate ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
            e->setTextMargins(0, 0, 2, 0);
            e->setReadOnly(true);
            const bool tabStop = c == PDate || c == MEP || c == MSP || c == BankPaidEscrow;
            // Cells that are not tab stops still take the focus on a click.
            e->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
            e->installEventFilter(this);
            cells_[c][static_cast<std::size_t>(r)] = e;
        }
        // The row's colours are set only after all its cells exist, since restoreRowColours
        // touches every column of the row.
        restoreRowColours(r);
        nameRowCells(*this, headers_, r);
        // When a row's pay-number cell is refilled, the row's accessible names follow the new
        // payment.
        connect(cell(MPN, r), &QLineEdit::textChanged, this, [this, r] { nameRowCells(*this, headers_, r); });
    }
}

QLabel* MonthDisplay::addHeader(const char* name, const char* caption, int x, int w) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->setGeometry(x, kTableHeaderTop, w, kTableHeaderHeight);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setFont(boldFont(font()));
    return l;
}

// Totals sit 10 pixels below kTotalsTop, in line with the combo box and the year label beside
// them.
QLabel* MonthDisplay::addTotal(const char* name, int x, int w) { return addValue(this, name, x, kTotalsTop + 10, w); }

void MonthDisplay::buildTotals() {
    comboTotal_ = new QComboBox(this);
    comboTotal_->setObjectName("comboTotal");
    comboTotal_->addItems({"Financial Year", "Calendar Year"});
    // The combo box spans the first two columns, columnLeft(MIP) = 116 pixels; the year label
    // below it is 22 pixels lower.
    comboTotal_->setGeometry(0, kTotalsTop, columnLeft(MIP), 21);
    lblComboTotalYear_ = new QLabel(this);
    lblComboTotalYear_->setObjectName("lblComboTotalYear");
    lblComboTotalYear_->setGeometry(0, kTotalsTop + 22, columnLeft(MIP), 21);
    lblComboTotalYear_->setAlignment(Qt::AlignCenter);
    lblComboTotalYear_->setFont(boldFont(font()));
    comboYear_ = new QComboBox(this);
    comboYear_->setObjectName("comboYear");
    // comboYear takes the year label's place and starts hidden.
    comboYear_->setGeometry(lblComboTotalYear_->geometry());
    comboYear_->hide();

    lblMIPTotal_ = addTotal("lblMIPTotal", columnLeft(MIP), kColumnSpecs[MIP].width);
    lblMPPTotal_ = addTotal("lblMPPTotal", columnLeft(MPP), kColumnSpecs[MPP].width);
    lblMEPTotal_ = addTotal("lblMEPTotal", columnLeft(MEP), kColumnSpecs[MEP].width);
    lblMRPRemain_ = addTotal("lblMRPRemain", columnLeft(MRP), kColumnSpecs[MRP].width);
    lblMSPTotal_ = addTotal("lblMSPTotal", columnLeft(MSP), kColumnSpecs[MSP].width);
    lblBankPaidEscrowTotal_ =
        addTotal("lblBankPaidEscrowTotal", columnLeft(BankPaidEscrow), kColumnSpecs[BankPaidEscrow].width);
    lblEscrowBalanceTotal_ = addTotal("lblEscrowBalanceTotal", columnLeft(MRescrow), kColumnSpecs[MRescrow].width);
    // The totals row under the columns: sums of the year, and the balances at its end.
    const std::pair<QLabel*, Column> totals[] = {{lblMIPTotal_, MIP}, {lblMPPTotal_, MPP}, {lblMEPTotal_, MEP},
                                                 {lblMSPTotal_, MSP}, {lblBankPaidEscrowTotal_, BankPaidEscrow}};
    for (const auto& [total, column] : totals) nameByCaption(total, headers_[column], "Year's total");
    nameByCaption(lblMRPRemain_, headers_[MRP], "At the year's end");
    nameByCaption(lblEscrowBalanceTotal_, headers_[MRescrow], "At the year's end");
    nameField(comboTotal_, "Totals by");
    nameResult(lblComboTotalYear_, "Year of the totals");
    nameField(comboYear_, "Calendar year shown");
}

QLabel* MonthDisplay::addCaption(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    l->setWordWrap(true);
    // Captions taller than 22 pixels, such as the 30-pixel captions in the Entire Loan frame, are
    // centred; one-row captions are left-aligned.
    l->setAlignment(h > 22 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return l;
}

QLabel* MonthDisplay::addValue(QWidget* parent, const char* name, int x, int y, int w) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 21);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(2);
    l->setFont(boldFont(font()));
    return l;
}

void MonthDisplay::buildFrames() {
    Frame3_ = new QGroupBox("Entire Loan", this);
    Frame3_->setObjectName("Frame3");
    Frame3_->setGeometry(0, kFramesTop, 362, kTableFrameHeight);
    const int colW = 86;
    // Four value columns 86 pixels wide at an 88-pixel pitch.
    const int xs[] = {6, 94, 182, 270};
    Label14_ = addCaption(Frame3_, "Label14", "Interest Payment", xs[0], 20, colW, 30);
    lblInterestPayment_ = addValue(Frame3_, "lblInterestPayment", xs[0], 54, colW);
    Label16_ = addCaption(Frame3_, "Label16", "Total Payment", xs[1], 20, colW, 30);
    lblTotalPayment_ = addValue(Frame3_, "lblTotalPayment", xs[1], 54, colW);
    Label18_ = addCaption(Frame3_, "Label18", "Interest Saved", xs[2], 20, colW, 30);
    lblInterestSaved_ = addValue(Frame3_, "lblInterestSaved", xs[2], 54, colW);
    Label7_ = addCaption(Frame3_, "Label7", "Term Reduction", xs[3], 20, colW, 30);
    lblTermReduction_ = addValue(Frame3_, "lblTermReduction", xs[3], 54, colW);

    Frame2_ = new QGroupBox("Financial Year: ", this);
    Frame2_->setObjectName("Frame2");
    Frame2_->setGeometry(368, kFramesTop, 204, kTableFrameHeight);
    Label10_ = addCaption(Frame2_, "Label10", "Interest Rate (%)", 6, 18, 104, 21);
    txtRate_ = new QLineEdit(Frame2_);
    txtRate_->setObjectName("txtRate");
    txtRate_->setGeometry(110, 18, 88, 21);
    txtRate_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The rate field starts disabled.
    txtRate_->setEnabled(false);
    Label11_ = addCaption(Frame2_, "Label11", "Monthly Payment", 6, 41, 104, 21);
    txtMonthPay_ = new QLineEdit(Frame2_);
    txtMonthPay_->setObjectName("txtMonthPay");
    txtMonthPay_->setGeometry(110, 41, 88, 21);
    txtMonthPay_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label8_ = addCaption(Frame2_, "Label8", "Total Payment", 6, 64, 104, 21);
    lblYearTotalPay_ = addValue(Frame2_, "lblYearTotalPay", 110, 64, 88);
    for (QLineEdit* e : {txtRate_, txtMonthPay_}) {
        e->setFont(boldFont(e->font()));
        e->setFocusPolicy(Qt::ClickFocus);
    }

    FrameCalendarYearTotal_ = new QGroupBox("Calendar Year: ", this);
    FrameCalendarYearTotal_->setObjectName("FrameCalendarYearTotal");
    // The calendar-year frame takes Frame2's place and starts hidden.
    FrameCalendarYearTotal_->setGeometry(Frame2_->geometry());
    Label17_ = addCaption(FrameCalendarYearTotal_, "Label17", "Total Payment", 8, 22, 188, 21);
    Label17_->setAlignment(Qt::AlignCenter);
    lblCalendarYearTotal_ = addValue(FrameCalendarYearTotal_, "lblCalendarYearTotal", 32, 48, 140);
    FrameCalendarYearTotal_->hide();

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName("Frame1");
    Frame1_->setGeometry(578, kFramesTop, 200, kTableFrameHeight);
    auto button = [this](const char* name, const char* caption, int x, int y, int w) {
        auto* b = new QPushButton(caption, Frame1_);
        b->setObjectName(name);
        b->setGeometry(x, y, w, 26);
        // With auto-default off, focusing one of these buttons does not make it the default button
        // for Enter.
        b->setAutoDefault(false);
        return b;
    };
    cmdExtraPayOption_ = button("cmdExtraPayOption", "&Extra Pay Options", 8, 14, 120);
    cmdUndo_ = button("cmdUndo", "&Undo", 132, 14, 66);
    cmdCloseFile_ = button("cmdCloseFile", "C&lose  File ", 8, 50, 120);
    cmdSave_ = button("cmdSave", "&Save", 132, 50, 66);
    // Undo and Save start disabled.
    cmdUndo_->setEnabled(false);
    cmdSave_->setEnabled(false);
    cmdExtraPayOption_->setToolTip("Extra payments over a range of payments");

    for (auto [value, caption] : {std::pair{lblInterestPayment_, Label14_}, {lblTotalPayment_, Label16_},
                                  {lblInterestSaved_, Label18_}, {lblTermReduction_, Label7_}})
        nameByCaption(value, caption, "Entire Loan");
    nameByCaption(txtRate_, Label10_, "This year");
    nameByCaption(txtMonthPay_, Label11_, "This year");
    nameByCaption(lblYearTotalPay_, Label8_, "This year");
    nameByCaption(lblCalendarYearTotal_, Label17_, "Calendar year");
}

QString MonthDisplay::bannerText() const { return Label12_->text(); }

MonthDisplay::~MonthDisplay() {
    // The dialog writes through this table; it goes with it.
    if (extraPaymentDialog_) {
        extraPaymentDialog_->hide();
        // deleteLater defers the dialog's deletion to the event loop, while hide removes it from
        // view at once.
        extraPaymentDialog_->deleteLater();
    }
}


// The test compares the combo box's item text, so it depends on "Calendar Year" matching the item
// added in buildTotals.
bool MonthDisplay::calendarMode() const { return comboTotal_->currentText() == "Calendar Year"; }

int MonthDisplay::scrollValue() const { return vscroll1_->value(); }
int MonthDisplay::scrollMaximum() const { return vscroll1_->maximum(); }

void MonthDisplay::setScrollMaximum(int maximum) {
    // Signals are blocked so that a change of maximum, which can clamp the value, does not run
    // VScroll1_Change; a negative maximum becomes 0.
    const QSignalBlocker block(vscroll1_);
    vscroll1_->setMaximum(std::max(0, maximum));
}

void MonthDisplay::scrollTo(int value) {
    // For example, with a maximum of 10 a request for 15 becomes 10.
    value = std::clamp(value, 0, vscroll1_->maximum());
    // setValue with an unchanged value emits no valueChanged, so the fill is called directly;
    // either way the rows are refilled once.
    if (vscroll1_->value() != value)
        vscroll1_->setValue(value);  // its Change fills
    else
        VScroll1_Change();
}

// Returns -1 for a widget outside the grid; column is written only when a cell is found and the
// pointer is not null.
int MonthDisplay::cellRow(QObject* widget, Column* column) const {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            if (cells_[c][static_cast<std::size_t>(r)] == widget) {
                if (column) *column = static_cast<Column>(c);
                return r;
            }
    return -1;
}

// Only the text colour changes; the background is left as it is.
void MonthDisplay::setRowTextColour(int row, const QColor& colour) {
    for (int c = 0; c < kColumns; ++c) {
        QLineEdit* e = cell(static_cast<Column>(c), row);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, colour);
        e->setPalette(pal);
    }
}

// The background depends only on the column, through editor_.cellGrey, and this also clears a
// highlight set by highlightRow.
void MonthDisplay::restoreRowColours(int row) {
    for (int c = 0; c < kColumns; ++c) {
        const bool grey = editor_.cellGrey(static_cast<TableColumn>(c));
        QLineEdit* e = cell(static_cast<Column>(c), row);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, grey ? kLockedGrey : QColor(Qt::white));
        e->setPalette(pal);
    }
}

// Rows outside 0 to kRows - 1 are ignored.
void MonthDisplay::highlightRow(int row) {
    if (row < 0 || row >= kRows) return;
    for (int c = 0; c < kColumns; ++c) {
        QLineEdit* e = cell(static_cast<Column>(c), row);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, kHighlightCyan);
        e->setPalette(pal);
    }
}

bool MonthDisplay::isRowHighlighted(int row) const {
    // A highlight is detected by the Extra Payment cell's background alone.
    return cell(MEP, row)->palette().color(QPalette::Base) == kHighlightCyan;
}

void MonthDisplay::focusRow(int row) {
    if (row < 0 || row >= kRows) return;
    // The focus goes to the row's payment date cell, its first tab stop.
    cell(PDate, row)->setFocus(Qt::OtherFocusReason);
}

}  // namespace vh::ui
