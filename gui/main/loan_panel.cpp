/*
 * Builds the white loan panel as fixed rows of bold blue caption labels and bold line edits, with
 * the year buttons under them and a hidden default button. The rest of the window reads the terms
 * through inputs(), mainInputs(), termUnit() and loanKind(), and fills them through showTerms(),
 * showConverted() and reset(). Changing the loan type's text re-runs applyLoanTypeCaptions(), and
 * the second term-unit button's text ("Months" or "Biweeks") is itself the state that termUnit()
 * and inputs() read back. Leaving the start date field, through EntryConventions' fieldLeft,
 * normalizes its text and hands the date to the session.
 */
#include "gui/main/loan_panel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "gui/base/accessible_names.h"
#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/base/qt_text.h"
#include "gui/main/year_buttons.h"
#include "gui/platform/platform.h"

namespace vh::ui {

namespace {

constexpr int kPanelRowHeight = 19;
// The list's item order follows this array, and loanKind() turns the chosen caption back into a
// kind.
constexpr LoanType kLoanTypes[] = {LoanType::FixedRate, LoanType::AdjustableRate, LoanType::Biweekly,
                                   LoanType::ReverseMortgage};

}  // namespace

LoanPanel::LoanPanel(AppState& state, Platform& platform, QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform) {
    setObjectName("Picture1");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Row 0: the loan file.
    QLabel* fileCaption = addLabel("Label6", "Loan File Name", 0, 0, 114);
    lblLoanFileName_ = new QLabel(this);
    lblLoanFileName_->setObjectName("lblLoanFileName");
    lblLoanFileName_->setFrameShape(QFrame::Box);
    lblLoanFileName_->setGeometry(116, 0, twips(10215), kPanelRowHeight);
    QPalette filePal = lblLoanFileName_->palette();
    filePal.setColor(QPalette::WindowText, kFieldBlue);
    lblLoanFileName_->setPalette(filePal);
    nameByCaption(lblLoanFileName_, fileCaption);

    // Row 1: description, term, term unit.
    QLabel* descriptionCaption = addLabel("Label5", "Loan Description", 0, 20, 114);
    txtLoanDescription_ = addField("txtLoanDescription", 116, 20, twips(6735));
    nameByCaption(txtLoanDescription_, descriptionCaption);
    QLabel* termCaption = addLabel("Label9", "Term", 570, 20, 40);
    ym_ = addField("ym", 612, 20, 44);
    nameByCaption(ym_, termCaption);
    ym_->setAlignment(Qt::AlignCenter);
    // The two radio buttons share this frame, so they exclude each other and setLocked() can
    // disable both at once.
    frame1_ = new QFrame(this);
    frame1_->setObjectName("Frame1");
    frame1_->setGeometry(660, 20, 138, kPanelRowHeight);
    optionYear_ = new QRadioButton("Years", frame1_);
    optionYear_->setObjectName("OptionYear");
    optionYear_->setGeometry(2, 0, 62, kPanelRowHeight);
    optionYear_->setChecked(true);
    optionMonth_ = new QRadioButton("Months", frame1_);
    optionMonth_->setObjectName("OptionMonth");
    optionMonth_->setGeometry(66, 0, 72, kPanelRowHeight);
    // Both buttons get the same description because the term's caption names only the field ym_,
    // not the unit.
    for (QRadioButton* unit : {optionYear_, optionMonth_}) unit->setAccessibleDescription("The unit of the term");

    // Row 2: amount, rate, type, start date.
    label1_ = addLabel("Label1", "Amount of Loan", 0, 40, 114);
    p_ = addField("p", 116, 40, 112);
    nameByCaption(p_, label1_);
    QLabel* rateCaption = addLabel("Label2", "Interest Rate (%)", 232, 40, 110);
    r_ = addField("r", 344, 40, 44);
    nameByCaption(r_, rateCaption);
    QLabel* typeCaption = addLabel("Label7", "Loan Type", 392, 40, 66);
    loanType_ = new QComboBox(this);
    loanType_->setObjectName("LoanType");
    for (const LoanType t : kLoanTypes) loanType_->addItem(qs(LoanKind(t).caption()));
    loanType_->setGeometry(460, 40, 136, kPanelRowHeight + 1);
    nameByCaption(loanType_, typeCaption);
    QLabel* startCaption = addLabel("Label4", "Starting Date", 600, 40, 90);
    d_ = addField("d", 692, 40, 106);
    nameByCaption(d_, startCaption);
    d_->setAccessibleDescription("A double click, or typing nothing, gives today's date");
    // The same placeholder text that reset() writes back.
    d_->setText("mm/dd/yyyy");

    // Row 3: the year buttons.
    years_ = new YearButtons(this);
    years_->move(2, twips(960));

    // The hidden default button, below the visible part of the panel.
    command1_ = new QPushButton("Tabkeys", this);
    command1_->setObjectName("Command1");
    command1_->setGeometry(0, 200, 60, 20);
    setFixedSize(800, twips(960) + years_->height() + 3);

    // Tab order follows the rows, left to right.
    QWidget* order[] = {txtLoanDescription_, ym_, optionYear_, optionMonth_, p_, r_, loanType_, d_};
    // Chains neighbours pairwise: eight widgets give seven setTabOrder calls, then the start date
    // field leads on to the first year button.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    setTabOrder(d_, years_->button(0));

    conventions_ = new EntryConventions(this, command1_);
    FieldRules mainNumeric = numericField();
    // The amount, rate and term fields set emptyShortRejects, while the start date and description
    // fields keep the default rules.
    mainNumeric.emptyShortRejects = true;
    FieldRules amount = moneyField();
    amount.emptyShortRejects = true;
    conventions_->add(p_, amount);
    conventions_->add(r_, mainNumeric);
    conventions_->add(ym_, mainNumeric);
    conventions_->add(d_);
    conventions_->add(txtLoanDescription_);
    // Only the start date field reacts to being left; the others are left to their entry rules.
    connect(conventions_, &EntryConventions::fieldLeft, this, [this](QLineEdit* f) {
        if (f == d_) startDateLeft();
    });
    d_->installEventFilter(this);
    txtLoanDescription_->installEventFilter(this);
    // Keeps the amount caption and the unit button's text in step whenever the user picks another
    // loan type.
    connect(loanType_, &QComboBox::currentTextChanged, this, [this] { applyLoanTypeCaptions(); });
}

QLabel* LoanPanel::addLabel(const char* name, const char* caption, int x, int y, int w) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->setGeometry(x, y, w, kPanelRowHeight);
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    l->setIndent(4);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, kPanelBlue);
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* LoanPanel::addField(const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setGeometry(x, y, w, kPanelRowHeight);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, kFieldBlue);
    pal.setColor(QPalette::Base, Qt::white);
    e->setPalette(pal);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

LoanInputs LoanPanel::inputs() const {
    LoanInputs in;
    in.amountText = p_->text().toStdString();
    in.rateText = r_->text().toStdString();
    in.termText = ym_->text().toStdString();
    in.startText = d_->text().toStdString();
    in.description = txtLoanDescription_->text().toStdString();
    // Same choice as termUnit(): the second button stands for Biweeks or Months depending on its
    // current text.
    if (optionYear_->isChecked())
        in.unit = TermUnit::Years;
    else
        in.unit = optionMonth_->text() == "Biweeks" ? TermUnit::Biweeks : TermUnit::Months;
    in.type = loanKind();
    return in;
}

MainLoanInputs LoanPanel::mainInputs() const {
    // Field order is kind, amount, rate, term, years-checked, start text; the unit is passed only
    // as a Years-or-not flag.
    return {loanKind(), p_->text(), r_->text(), ym_->text(), optionYear_->isChecked(), d_->text()};
}

void LoanPanel::showTerms(const LoanHeader& header) {
    p_->setText(qs(formatMoney(header.LoanAmount)));
    r_->setText(qs(singleText(header.InterestRate)));
    ym_->setText(qs(singleText(header.TermCount)));
    d_->setText(qs(formatDate(header.StartDate)));
    // An unknown kind leaves the list as it was, so the captions keep following the previous
    // selection.
    if (header.kind().isKnown()) loanType_->setCurrentText(qs(header.kind().caption()));
    // Called outright because setCurrentText emits no change signal when the text is already
    // selected. It must also run before the unit lines below, which override the button's text
    // with the file's own unit: TermUnit 3 checks the second button and writes "Biweeks", so
    // termUnit() then returns Biweeks.
    applyLoanTypeCaptions();
    // Only 1, 2 and 3 are handled; any other value leaves the unit buttons as they were.
    if (header.TermUnit == 1) {
        optionYear_->setChecked(true);
    } else if (header.TermUnit == 2 || header.TermUnit == 3) {
        optionMonth_->setChecked(true);
        optionMonth_->setText(header.TermUnit == 2 ? "Months" : "Biweeks");
    }
}

void LoanPanel::setLocked(bool locked) {
    // The description is not in this list and stays editable while a loan is locked.
    for (QLineEdit* f : {p_, ym_, r_, d_}) f->setReadOnly(locked);
    loanType_->setEnabled(!locked);
    frame1_->setEnabled(!locked);
}

// Reads the amount field alone, which holds because setLocked() always switches all four term
// fields together.
bool LoanPanel::isLocked() const { return p_->isReadOnly(); }

void LoanPanel::setStartText(const QString& text) { d_->setText(text); }

void LoanPanel::applyLoanTypeCaptions() {
    const LoanKind kind = loanKind();
    label1_->setText(kind.isReverse() ? "Amount of Equity" : "Amount of Loan");
    // Run again with the new caption text so the amount field's naming follows "Amount of Equity"
    // or "Amount of Loan".
    nameByCaption(p_, label1_);
    optionMonth_->setText(kind.isBiweekly() ? "Biweeks" : "Months");
}

QString LoanPanel::loanTypeText() const { return loanType_->currentText(); }

// The list holds the four captions only; Fixed Rate stands for anything else as New Loan Calculation's default.
LoanKind LoanPanel::loanKind() const {
    return loanKindFromCaption(loanType_->currentText().toStdString()).value_or(LoanType::FixedRate);
}

int LoanPanel::paymentsPerYear() const { return loanKind().paymentsPerYear(); }

void LoanPanel::focusFirstField() { txtLoanDescription_->setFocus(Qt::OtherFocusReason); }

void LoanPanel::showFileName(const QString& path) { lblLoanFileName_->setText(path); }

void LoanPanel::setDescription(const QString& text) { txtLoanDescription_->setText(text); }

void LoanPanel::reset() {
    // Set explicitly since no change signal fires when Fixed Rate is already selected.
    loanType_->setCurrentText(qs(LoanKind(LoanType::FixedRate).caption()));
    applyLoanTypeCaptions();
    // Unlocked before the fields are cleared and the placeholder date rewritten.
    setLocked(false);
    optionYear_->setChecked(true);
    for (QLineEdit* f : {txtLoanDescription_, p_, r_, ym_}) f->clear();
    d_->setText("mm/dd/yyyy");
}

void LoanPanel::showConverted(const ConvertedLoan& loan) {
    txtLoanDescription_->setText(qs(loan.description));
    p_->setText(qs(loan.amountText));
    r_->setText(qs(loan.rateText));
    ym_->setText(qs(loan.termText));
    d_->setText(qs(loan.startText));
    loanType_->setCurrentText(qs(loan.kind.caption()));
    applyLoanTypeCaptions();
    // Any unit other than Years checks the second button, whose text then decides between Biweeks
    // and Months.
    if (loan.unit == TermUnit::Years) {
        optionYear_->setChecked(true);
    } else {
        optionMonth_->setChecked(true);
        optionMonth_->setText(loan.unit == TermUnit::Biweeks ? "Biweeks" : "Months");
    }
}

TermUnit LoanPanel::termUnit() const {
    if (optionYear_->isChecked()) return TermUnit::Years;
    return optionMonth_->text() == "Biweeks" ? TermUnit::Biweeks : TermUnit::Months;
}

QString LoanPanel::fileName() const { return lblLoanFileName_->text(); }

void LoanPanel::startDateLeft() {
    // A shown loan's start date stays what the file holds.
    if (d_->isReadOnly()) return;
    // When parseDate gives no date, today from the platform clock is taken instead; either way the
    // field is rewritten in formatDate's form, so the text shown and the session's start date
    // agree.
    const auto date = parseDate(d_->text().toStdString());
    const DateValue start = date ? *date : todayFrom(platform_.clock);
    d_->setText(qs(formatDate(start)));
    state_.session.setStartDate(start);
}

bool LoanPanel::eventFilter(QObject* watched, QEvent* event) {
    // The double click is swallowed even on a read-only field, so it never reaches the edit's own
    // handling there.
    if (watched == d_ && event->type() == QEvent::MouseButtonDblClick) {
        if (!d_->isReadOnly()) {
            d_->setText(qs(formatDate(todayFrom(platform_.clock))));
            d_->selectAll();
        }
        return true;
    }
    // Only observes the key release: it returns false so the field still handles the key as usual.
    if (watched == txtLoanDescription_ && event->type() == QEvent::KeyRelease)
        emit descriptionKeyReleased(txtLoanDescription_->text());
    return false;
}

}  // namespace vh::ui
