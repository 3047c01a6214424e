// The loan calculator's controls and where they stand, in twips inside the frame.

#include "gui/tools/calculators/loan_calculator_frame.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/tools/calculators/calculator_view.h"
#include "gui/base/accessible_names.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/tools/calculators/calculator_layout.h"
#include "gui/tools/calculators/term_field.h"

namespace vh::ui {

namespace {

// Sizes and positions in twips, turned into pixels by twips() only when placed. They make three
// columns: labels from 240 to 2040, fields from 2160 to 3720 after a 120 gap, and the right-hand
// column from 3960 to 6120 after a 240 gap.
constexpr int kLabelLeft = 240;
constexpr int kCalculatorLabelWidth = 1800;
constexpr int kCalculatorFieldLeft = 2160;
constexpr int kCalculatorFieldWidth = 1560;
constexpr int kRightLeft = 3960;
constexpr int kRightWidth = 2160;
constexpr int kCalculatorRowHeight = 345;

// Each value is converted separately, and the rectangle is relative to the parent the widget was
// created in.
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

// The size is set in pixels from pointPixels, on a copy of the widget's font that is then set
// back.
void setPointSize(QWidget* w, int points) {
    QFont f = w->font();
    f.setPixelSize(pointPixels(points));
    w->setFont(f);
}

// The parent takes ownership through Qt's parenting. Word wrap lets a long caption fill more than
// one line within the height it is placed with.
QLabel* addLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

// One template serves both QLineEdit and TermField, so Field needs a constructor from a QWidget
// parent and a setAlignment. Vertical centring is always added to the horizontal alignment given.
template <class Field>
Field* addField(QWidget* parent, const char* name, Qt::Alignment alignment) {
    auto* field = new Field(parent);
    field->setObjectName(name);
    field->setAlignment(alignment | Qt::AlignVCenter);
    setPointSize(field, kFieldPoints);
    return field;
}

// A result is a label shown as a sunken white panel. setAutoFillBackground is needed because
// without it the Window colour set below is not painted. The 4 pixel indent keeps right-aligned
// figures off the frame.
QLabel* addResult(QWidget* parent, const char* name) {
    auto* result = new QLabel(parent);
    result->setObjectName(name);
    result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result->setFrameShape(QFrame::Panel);
    result->setFrameShadow(QFrame::Sunken);
    result->setIndent(4);
    result->setAutoFillBackground(true);
    QPalette pal = result->palette();
    pal.setColor(QPalette::Window, Qt::white);
    result->setPalette(pal);
    setPointSize(result, kFieldPoints);
    return result;
}

// Qt radio buttons are exclusive among siblings with the same parent. The four mode options share
// this frame and the Years/Months pair shares Frame1_, so the two choices do not interfere.
QRadioButton* addOption(QWidget* parent, const char* name, const char* caption) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

}  // namespace

LoanCalculatorFrame::LoanCalculatorFrame(Messages& messages, EntryConventions& conventions, QWidget* parent)
    : QGroupBox("Loan Calculator", parent), messages_(messages), conventions_(conventions) {
    setObjectName("Frame2");
    build();
    // build checks optTM_ and OptionYear_ before any toggled signal is connected below. So
    // construction neither runs setMode nor retitles Frame1_, and the starting view comes from
    // this call.
    showModeView(mode_);
    setFixedSize(twips(kFrame2Width), twips(kFrameHeight));

    // The fields must exist before they can be registered, so this follows build().
    conventions_.add(P_, moneyField());
    conventions_.add(R_, numericField());
    conventions_.add(Y_, numericField());
    conventions_.add(M_, moneyField());
    conventions_.add(txtDate1_, dateField());
    conventions_.add(txtDate2_, dateField());
    // Interest per day follows the typing: every key released, and text pasted with the mouse.
    for (QLineEdit* f : {P_, R_, txtDate1_, txtDate2_}) {
        // The filter sends key releases to eventFilter below. M_ and Y_ are not watched, so
        // editing them does not recompute the interest per day.
        f->installEventFilter(this);
        connect(f, &QLineEdit::textEdited, this, &LoanCalculatorFrame::interestFieldEdited);
    }

    // Checking one option also emits toggled(false) for the one it replaces. Acting only on true
    // runs setMode once, with the new mode.
    auto onMode = [this](QRadioButton* option, CalcMode mode) {
        connect(option, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on) setMode(mode);
        });
    };
    onMode(optTM_, CalcMode::Traditional);
    onMode(optBiweekly_, CalcMode::Biweekly);
    onMode(optRM_, CalcMode::ReverseMortgage);
    onMode(optInterest_, CalcMode::InterestPerDay);
    // Frame1Title also renames Y_, and the Months caption depends on mode_ as it stands when the
    // option is checked.
    connect(OptionYear_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) setFrame1Title(QString::fromStdString(frame1CaptionForOptionYear(true)));
    });
    connect(OptionMonth_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) setFrame1Title(QString::fromStdString(frame1CaptionForOptionMonth(mode_, true)));
    });
    connect(cmdCal_, &QPushButton::clicked, this, &LoanCalculatorFrame::cmdCal_Click);
    connect(cmdCalculatorClear_, &QPushButton::clicked, this, &LoanCalculatorFrame::cmdCalculatorClear_Click);
}

void LoanCalculatorFrame::build() {
    Label5_ = addLabel(this, "Label5", "");
    Label5_->setAlignment(Qt::AlignCenter);
    // The caption spans the frame less 120 twips on each side.
    place(Label5_, 120, 240, kFrame2Width - 240, 540);

    optTM_ = addOption(this, "optTM", "Traditional Loan");
    optBiweekly_ = addOption(this, "optBiweekly", "Biweekly Loan");
    optRM_ = addOption(this, "optRM", "Reverse Mortgage");
    optInterest_ = addOption(this, "optInterest", "Interest Per Day");
    // The options form a two-by-two grid with rows at 840 and 1140 and columns at 240 and 3240.
    place(optTM_, kLabelLeft, 840, 2760, 285);
    place(optBiweekly_, 3240, 840, 2760, 285);
    place(optRM_, kLabelLeft, 1140, 2760, 285);
    place(optInterest_, 3240, 1140, 2760, 285);
    // This matches the default mode_ of Traditional.
    optTM_->setChecked(true);

    Label1_ = addLabel(this, "Label1", "");
    P_ = addField<QLineEdit>(this, "P", Qt::AlignRight);
    place(Label1_, kLabelLeft, 1620, kCalculatorLabelWidth, kCalculatorRowHeight);
    place(P_, kCalculatorFieldLeft, 1620, kCalculatorFieldWidth, kCalculatorRowHeight);
    Label2_ = addLabel(this, "Label2", "Interest Rate (%)");
    R_ = addField<QLineEdit>(this, "R", Qt::AlignRight);
    place(Label2_, kLabelLeft, 2160, kCalculatorLabelWidth, kCalculatorRowHeight);
    place(R_, kCalculatorFieldLeft, 2160, kCalculatorFieldWidth, kCalculatorRowHeight);
    // The term controls and the interest-per-day controls take the same ground. For example, Y_
    // and Label8_ both start at 3960 across and 2400 down, and M_ overlaps txtDate2_, so the two
    // sets are not meant to show together.
    buildTermControls();
    buildInterestControls();

    // The ampersands give Alt+C and Alt+L as shortcuts. Both buttons sit in one row at 3600, under
    // the field column and the right-hand column.
    cmdCal_ = new QPushButton("&Calculate", this);
    cmdCal_->setObjectName("cmdCal");
    place(cmdCal_, kCalculatorFieldLeft, 3600, kCalculatorFieldWidth, 420);
    cmdCalculatorClear_ = new QPushButton("C&lear", this);
    cmdCalculatorClear_->setObjectName("cmdCalculatorClear");
    place(cmdCalculatorClear_, kRightLeft, 3600, kCalculatorFieldWidth, 420);
}

void LoanCalculatorFrame::buildTermControls() {
    Frame1_ = new QGroupBox("Years In Loan", this);
    Frame1_->setObjectName("Frame1");
    // Frame1_ ends at 1560 + 720 = 2280, just above Y_ at 2400.
    place(Frame1_, kRightLeft, 1560, kRightWidth, 720);
    OptionYear_ = addOption(Frame1_, "OptionYear", "Years");
    OptionMonth_ = addOption(Frame1_, "OptionMonth", "Months");
    // These positions are inside Frame1_, not the outer frame.
    place(OptionYear_, 90, 330, 900, 285);
    place(OptionMonth_, 1020, 330, 1110, 285);
    OptionYear_->setChecked(true);

    Y_ = addField<TermField>(this, "Y", Qt::AlignHCenter);
    // Y_ is 480 twips high instead of the row height of 345, which leaves room for the wrapped
    // two-line text that TermField draws.
    place(Y_, kRightLeft, 2400, kRightWidth, 480);

    Label4_ = addLabel(this, "Label4", "Monthly Payment ($)");
    M_ = addField<QLineEdit>(this, "M", Qt::AlignRight);
    place(Label4_, kLabelLeft, 2700, kCalculatorLabelWidth, kCalculatorRowHeight);
    place(M_, kCalculatorFieldLeft, 2700, kCalculatorFieldWidth, kCalculatorRowHeight);
}

void LoanCalculatorFrame::buildInterestControls() {
    Label6_ = addLabel(this, "Label6", "Settlement Date (mm/dd/yyyy)");
    txtDate1_ = addField<QLineEdit>(this, "txtDate1", Qt::AlignRight);
    // The date labels are 390 high and start 20 above their 345-high fields. For example, 2440 to
    // 2830 and 2460 to 2805 have nearly the same middle.
    place(Label6_, kLabelLeft, 2440, kCalculatorLabelWidth, 390);
    place(txtDate1_, kCalculatorFieldLeft, 2460, kCalculatorFieldWidth, kCalculatorRowHeight);
    Label7_ = addLabel(this, "Label7", "Loan Starting Date (mm/dd/yyyy)");
    txtDate2_ = addField<QLineEdit>(this, "txtDate2", Qt::AlignRight);
    place(Label7_, kLabelLeft, 2860, kCalculatorLabelWidth, 390);
    place(txtDate2_, kCalculatorFieldLeft, 2880, kCalculatorFieldWidth, kCalculatorRowHeight);

    Label3_ = addLabel(this, "Label3", "Interest Per Day ($)");
    lblInterestPerDay_ = addResult(this, "lblInterestPerDay");
    place(Label3_, kRightLeft, 1620, kRightWidth, 285);
    // The result starts at 1620 + 285 = 1905, directly under its caption.
    place(lblInterestPerDay_, kRightLeft, 1905, kRightWidth, kCalculatorRowHeight);
    Label8_ = addLabel(this, "Label8", "    Interest Payment     Before Loan Starts ($)");
    lblInterestTotal_ = addResult(this, "lblInterestTotal");
    place(Label8_, kRightLeft, 2400, kRightWidth, 420);
    place(lblInterestTotal_, kRightLeft, 2835, kRightWidth, kCalculatorRowHeight);
}

// Y_ has no label of its own, so it is handled apart from the label and field pairs.
void LoanCalculatorFrame::nameByCaptions() {
    vh::ui::nameByCaption(P_, Label1_);
    vh::ui::nameByCaption(R_, Label2_);
    vh::ui::nameByCaption(M_, Label4_);
    vh::ui::nameByCaption(txtDate1_, Label6_);
    vh::ui::nameByCaption(txtDate2_, Label7_);
    vh::ui::nameByCaption(lblInterestPerDay_, Label3_);
    vh::ui::nameByCaption(lblInterestTotal_, Label8_);
    // The term's caption is the title of the frame above it.
    nameField(Y_, captionWords(Frame1_->title()));
}

// All retitling of Frame1_ should pass through here. A direct setTitle would leave Y_'s accessible
// name out of step with the title.
void LoanCalculatorFrame::setFrame1Title(const QString& title) {
    Frame1_->setTitle(title);
    nameField(Y_, captionWords(title));
}

// Fields for both mode views are listed regardless of which are shown. The window adds the
// keypad's buttons after cmdCalculatorClear_.
QList<QWidget*> LoanCalculatorFrame::tabChain() const {
    return {P_,       R_,          Y_,          M_,     txtDate1_,   txtDate2_,          cmdCal_,
            OptionYear_, OptionMonth_, optTM_, optBiweekly_, optRM_, optInterest_, cmdCalculatorClear_};
}

bool LoanCalculatorFrame::eventFilter(QObject* watched, QEvent* event) {
    // Any key release counts, including Tab and the arrows, and a typed character also arrives
    // through textEdited. The event is always passed on and never consumed.
    if (event->type() == QEvent::KeyRelease) interestFieldEdited();
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace vh::ui
