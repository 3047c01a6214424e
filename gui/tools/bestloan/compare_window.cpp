// The selector window's controls and their places: the shared start date and amount, Calculate,
// the year buttons, a frame per loan with its fields and columns, and the verdict underneath.

#include "gui/tools/bestloan/compare_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QShortcut>

#include "gui/base/accessible_names.h"
#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/base/widget_looks.h"
#include "gui/tools/bestloan/compare_colours.h"

namespace vh::ui {

using bestloan::Loan;

namespace {

// Pixel geometry of the fixed-size window; the values below are derived from these.
constexpr int kCompareMargin = 6;
constexpr int kPayNoWidth = 36;
constexpr int kDateWidth = 78;
constexpr int kFrameWidth = 332;
constexpr int kFrameTop = 42;
constexpr int kFieldsHeight = 22;
constexpr int kCompareHeaderTop = 102;  // inside a frame
constexpr int kCompareHeaderHeight = 30;
constexpr int kCompareRowHeight = 19;
// 102 + 30 = 132: the first row's top inside a frame.
constexpr int kRowsTop = kCompareHeaderTop + kCompareHeaderHeight;
// 132 + 12 rows × 19 + 4 = 364 pixels per frame.
constexpr int kCompareFrameHeight = kRowsTop + frmCompare::kRows * kCompareRowHeight + 4;
// 6 + 36 + 78 + 4 = 124: Loan A's frame starts right of the payment number and date columns.
constexpr int kFrame1Left = kCompareMargin + kPayNoWidth + kDateWidth + 4;
// 124 + 332 + 4 = 460.
constexpr int kFrame2Left = kFrame1Left + kFrameWidth + 4;
// 460 + 332 + 6 = 798 pixels wide.
constexpr int kCompareWidth = kFrame2Left + kFrameWidth + kCompareMargin;
// 42 + 364 + 6 = 412: the verdict sits just under the frames.
constexpr int kVerdictTop = kFrameTop + kCompareFrameHeight + 6;
constexpr int kVerdictHeight = 68;
// 412 + 68 + 6 = 486 pixels high.
constexpr int kCompareHeight = kVerdictTop + kVerdictHeight + kCompareMargin;

// The columns of a loan inside its frame: interest to date, extra payment, remaining principal.
constexpr int kInterestLeft = 4;
constexpr int kInterestWidth = 106;
// The three columns run 4 to 110, 110 to 212 and 212 to 328, inside the 332-pixel frame.
constexpr int kExtraLeft = kInterestLeft + kInterestWidth;
constexpr int kExtraWidth = 102;
constexpr int kRemainingLeft = kExtraLeft + kExtraWidth;
constexpr int kRemainingWidth = 116;

// Used for the accessible names of fields and cells.
QString loanName(Loan loan) { return loan == Loan::A ? "Loan A" : "Loan B"; }

// A cell says its loan, its column and its payment ("Loan B: Extra Payment, payment 14"); a row
// without a payment says its place.
void nameCell(QLineEdit* cell, const QString& column, const QLineEdit* payNo, int row) {
    // Row is 0-based, so row 0 without a payment number is named "row 1 without a payment".
    const QString n = payNo->text().trimmed();
    nameField(cell, column + ", " + (n.isEmpty() ? QString("row %1 without a payment").arg(row + 1) : "payment " + n));
}

}  // namespace

// The build order matters: the widgets must exist before registerFields and setTabOrder use them,
// conventions_ must exist before registerFields adds to it, and load runs last, once every field
// is registered.
frmCompare::frmCompare(AppState& state, Platform& platform, const MainLoanInputs& mainLoan, QWidget* parent)
    // A dialog-type window of the main window: kept above it and out of the task bar, with its
    // own keyboard shortcuts (a tool window would hand Alt+C to the main window's menu).
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state), platform_(platform), entries_(state.programFolder.toStdString()) {
    setObjectName("frmCompare");
    setWindowTitle("Best Loan Selector or Refinancing");
    // Set before buildLoanFrame, which picks captions, object names and the Clear connection by
    // side.loan.
    loans_[0].loan = Loan::A;
    loans_[1].loan = Loan::B;

    buildTop();
    buildLoanFrame(loans_[0], kFrame1Left, kFrame1Background, kFrame1Title);
    buildLoanFrame(loans_[1], kFrame2Left, kFrame2Background, kFrame2Title);
    buildColumns();

    verdict_ = new QPlainTextEdit(this);
    verdict_->setObjectName("txtBestChoice");
    // The verdict spans both frames, from the left margin to the right margin.
    verdict_->setGeometry(kCompareMargin, kVerdictTop, kCompareWidth - 2 * kCompareMargin, kVerdictHeight);
    verdict_->setReadOnly(true);
    verdict_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verdict_->setFont(boldFont(verdict_->font()));
    QPalette verdict = verdict_->palette();
    verdict.setColor(QPalette::Text, kVerdictBlue);
    verdict_->setPalette(verdict);
    nameField(verdict_, "Best choice");
    nameField(verdict_->verticalScrollBar(), "Scroll the best choice");
    describeWindow(this, "Two loans side by side, Loan A and Loan B, with their fees and extra payments: Calculate "
                         "says which costs less, year by year.");

    tabKeysButton_ = new QPushButton("Tabkeys", this);
    tabKeysButton_->setObjectName("cmdTabkeys");
    // At y = 486 + 20 this button lies below the fixed 486-pixel height, outside the window's
    // visible area.
    tabKeysButton_->setGeometry(0, kCompareHeight + 20, 60, 20);
    conventions_ = new EntryConventions(this, tabKeysButton_);
    registerFields();
    setTabOrder();

    // Fixed at 798 × 486; every control is placed by absolute geometry, with no layout.
    setFixedSize(kCompareWidth, kCompareHeight);
    load(mainLoan);
}

void frmCompare::buildTop() {
    // Disabled here; syncCalculate turns it on and off from the model's state.
    calculateButton_ = new QPushButton("&Calculate", this);
    calculateButton_->setObjectName("cmdNewLoan");
    calculateButton_->setGeometry(kCompareMargin, 8, kPayNoWidth + kDateWidth, 28);
    calculateButton_->setFont(boldFont(calculateButton_->font()));
    QPalette green = calculateButton_->palette();
    green.setColor(QPalette::Button, kCalculateGreen);
    calculateButton_->setPalette(green);
    calculateButton_->setEnabled(false);
    calculateButton_->setAutoDefault(false);
    connect(calculateButton_, &QPushButton::clicked, this, [this] { calculate(); });

    // Thirty year buttons across the width of the two frames.
    const double step = (kCompareWidth - kCompareMargin - kFrame1Left - 21) / double(kYears - 1);
    // With a step of (798 − 6 − 124 − 21) / 29 ≈ 22.31, button 1 starts at x = 124 and button 30
    // at 124 + 647 = 771, so its 21 pixels end at the right margin, 792.
    for (int k = 0; k < kYears; ++k) {
        auto* b = new QPushButton(QString::number(k + 1), this);
        // Object names count from 0 and captions from 1: cmdYear(0) shows "1".
        b->setObjectName(QString("cmdYear(%1)").arg(k));
        // Adding 0.5 rounds each position to the nearest pixel instead of truncating it.
        b->setGeometry(kFrame1Left + static_cast<int>(k * step + 0.5), 10, 21, 24);
        b->setEnabled(false);
        b->setAutoDefault(false);
        // k is the 0-based year index that showYear receives.
        connect(b, &QPushButton::clicked, this, [this, k] { showYear(k); });
        nameField(b, "Year " + b->text());
        yearButtons_[static_cast<std::size_t>(k)] = b;
    }

    const int w = kPayNoWidth + kDateWidth;
    // The caption and the field share the width of the Pay No. and Date columns, 114 pixels, so
    // they sit centred over those columns.
    auto label = [this, w](const char* name, const char* caption, int y) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setGeometry(kCompareMargin, y, w, 18);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    auto field = [this, w](const char* name, int y) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(kCompareMargin, y, w, kFieldsHeight);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };
    // The start date caption and field stack at y = 48 and 66, and the loan amount ones at y = 94
    // and 112, all above the rows.
    startDateLabel_ = label("lblStartDate", "Start Date", kFrameTop + 6);
    startDate_ = field("txtStartDate", kFrameTop + 24);
    startDate_->setToolTip("Double-click for today's date");
    nameByCaption(startDate_, startDateLabel_);
    loanAmountLabel_ = label("lblLoan", "Loan Amount", kFrameTop + 52);
    loanAmount_ = field("txtLoan", kFrameTop + 70);
    nameByCaption(loanAmount_, loanAmountLabel_);
}

// Builds one loan's frame; Loan A gets the suffix 1 and Loan B the suffix 2 in every object name.
void frmCompare::buildLoanFrame(LoanSide& side, int x, const QColor& background, const QColor& title) {
    const bool a = side.loan == Loan::A;
    const char* digit = a ? "1" : "2";
    auto name = [digit](const char* base) { return QString(base) + digit; };

    auto* frame = new QGroupBox(a ? "Loan A" : "Loan B", this);
    frame->setObjectName(a ? "Frame1" : "Frame2");
    frame->setGeometry(x, kFrameTop, kFrameWidth, kCompareFrameHeight);
    // Without auto-fill, the group box would not paint the Window colour set below.
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, title);
    frame->setPalette(pal);
    side.frame = frame;

    auto label = [frame](const char* caption, int lx, int y, int w) {
        auto* l = new QLabel(caption, frame);
        l->setGeometry(lx, y, w, kFieldsHeight);
        setTextColour(l, Qt::black);
        return l;
    };
    auto field = [frame, &name](const char* base, int fx, int y, int w) {
        auto* e = new QLineEdit(frame);
        e->setObjectName(name(base));
        e->setGeometry(fx, y, w, kFieldsHeight);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    };
    const QString part = loanName(side.loan);
    QLabel* rate = label("Rate %:", 8, 22, 104);
    side.rate = field("txtRate", 112, 22, 92);
    nameByCaption(side.rate, rate, part);
    QLabel* fees = label("Fixed Fees:", 8, 48, 104);
    // A little narrower than the rate, so that "Years" and "Months" fit whole beside it.
    side.fees = field("txtCloseCost", 112, 48, 86);
    // Read-only: the fees come from the closing cost dialog, which the event filter opens on a key
    // or a click.
    side.fees->setReadOnly(true);
    side.fees->setCursor(Qt::PointingHandCursor);
    side.fees->setToolTip("Click to enter the closing costs");
    nameByCaption(side.fees, fees, part);
    side.fees->setAccessibleDescription("A key or a click opens the closing costs");
    QLabel* payment = label("Monthly Payment:", 8, 74, 104);
    side.payment = field("txtMonthPay", 112, 74, 92);
    // Disabled at first; its text is set from the model's answers.
    side.payment->setEnabled(false);
    nameByCaption(side.payment, payment, part);
    QLabel* term = label("Term:", 210, 22, 36);
    side.term = field("txtTerm", 248, 22, 78);
    nameByCaption(side.term, term, part);

    side.years = new QRadioButton("Years", frame);
    side.years->setObjectName(name("optYear"));
    side.years->setGeometry(202, 48, 58, kFieldsHeight);
    side.months = new QRadioButton("Months", frame);
    side.months->setObjectName(name("optMonth"));
    side.months->setGeometry(260, 48, 70, kFieldsHeight);
    for (QRadioButton* o : {side.years, side.months}) {
        setTextColour(o, Qt::black);
        nameField(o, part + ": term in " + o->text());
    }
    // Years is the unit until load or a click says otherwise.
    side.years->setChecked(true);

    side.clearButton = new QPushButton(a ? "Clear A" : "Clear B", frame);
    side.clearButton->setObjectName(name("cmdClear"));
    side.clearButton->setGeometry(230, 73, 96, 24);
    side.clearButton->setAutoDefault(false);
    connect(side.clearButton, &QPushButton::clicked, this, [this, loan = side.loan] { clearLoan(loan); });
    // side refers to an element of loans_, which lives as long as the window, so capturing it by
    // reference stays valid; the model is told the unit together with the term's current text.
    for (QRadioButton* o : {side.years, side.months})
        connect(o, &QRadioButton::clicked, this, [this, &side] {
            entries_.unitChosen(side.loan, side.term->text().toStdString());
            syncCalculate();
        });

    addHeader(frame, a ? "lblInterest1" : "lblInterest2", "      Interest       to Date ", kInterestLeft, kCompareHeaderTop,
              kInterestWidth);
    addHeader(frame, a ? "lblExtra1" : "lblExtra2", "  Extra Payment", kExtraLeft, kCompareHeaderTop, kExtraWidth);
    addHeader(frame, a ? "lblRemaining1" : "lblRemaining2", "       Remaining        Principal ", kRemainingLeft,
              kCompareHeaderTop, kRemainingWidth);
    // Object names such as e1(0) to e1(11) for Loan A and e2(0) to e2(11) for Loan B.
    const char* interest = a ? "int1(%1)" : "int2(%1)";
    const char* extra = a ? "e1(%1)" : "e2(%1)";
    const char* remaining = a ? "r1(%1)" : "r2(%1)";
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        side.interest[r] = addCell(frame, QString(interest).arg(i), kInterestLeft, i, kInterestWidth, false);
        side.extra[r] = addCell(frame, QString(extra).arg(i), kExtraLeft, i, kExtraWidth, true);
        side.remaining[r] = addCell(frame, QString(remaining).arg(i), kRemainingLeft, i, kRemainingWidth, false);
        // Extra payments stay disabled until load enables them from the model's extrasEnabled.
        side.extra[r]->setEnabled(false);
        // Its repeat dialog, which a double click opens, has a key too.
        auto* repeat = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), side.extra[r], nullptr, nullptr,
                                     Qt::WidgetShortcut);
        // As a widget shortcut it fires only while that cell has the focus, and it opens that
        // cell's row.
        connect(repeat, &QShortcut::activated, this, [this, &side, i] { openRepeatDialog(side, i); });
        side.extra[r]->setAccessibleDescription("Ctrl+R: the same extra payment this year only or every year");
    }
}

void frmCompare::buildColumns() {
    // 42 + 102 = 144: the headers line up with the headers inside the frames.
    const int top = kFrameTop + kCompareHeaderTop;
    addHeader(this, "lblPayNo", "  Pay  No.", kCompareMargin, top, kPayNoWidth);
    addHeader(this, "lblDate", "      Payment     Date", kCompareMargin + kPayNoWidth, top, kDateWidth);
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        paymentNumbers_[r] = addCell(this, QString("n1(%1)").arg(i), kCompareMargin, i, kPayNoWidth, false);
        paymentDates_[r] = addCell(this, QString("d1(%1)").arg(i), kCompareMargin + kPayNoWidth, i, kDateWidth, false);
        // addCell places cells relative to their parent; these belong to the window, not to a
        // frame, so they move down by the frame's top: row 0 goes from 132 to 174, level with the
        // frames' row 0.
        paymentNumbers_[r]->move(paymentNumbers_[r]->x(), kFrameTop + paymentNumbers_[r]->y());
        paymentDates_[r]->move(paymentDates_[r]->x(), kFrameTop + paymentDates_[r]->y());
        paymentNumbers_[r]->setAlignment(Qt::AlignCenter);
        paymentDates_[r]->setAlignment(Qt::AlignCenter);
    }
    // Runs after both frames and these cells exist.
    for (int i = 0; i < kRows; ++i) restoreRowColours(i);
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // The names depend on the payment number shown, so they are rebuilt whenever row i's
        // number changes.
        auto name = [this, i, r] {
            nameCell(paymentNumbers_[r], "Pay No.", paymentNumbers_[r], i);
            nameCell(paymentDates_[r], "Payment Date", paymentNumbers_[r], i);
            for (const LoanSide& s : loans_) {
                const QString part = loanName(s.loan) + ": ";
                nameCell(s.interest[r], part + "Interest to Date", paymentNumbers_[r], i);
                nameCell(s.extra[r], part + "Extra Payment", paymentNumbers_[r], i);
                nameCell(s.remaining[r], part + "Remaining Principal", paymentNumbers_[r], i);
            }
        };
        name();
        connect(paymentNumbers_[r], &QLineEdit::textChanged, this, name);
    }
}

// simplified() folds the padded captions to single spaces ("Interest to Date"), and word wrap
// breaks them inside the 30-pixel panel.
QLabel* frmCompare::addHeader(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
    auto* l = new QLabel(QString(caption).simplified(), parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, kCompareHeaderHeight);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    l->setFont(boldFont(l->font()));
    setTextColour(l, Qt::black);
    return l;
}

QLineEdit* frmCompare::addCell(QWidget* parent, const QString& name, int x, int row, int w, bool editable) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, kRowsTop + row * kCompareRowHeight, w, kCompareRowHeight);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setTextMargins(0, 0, 2, 0);
    e->setReadOnly(!editable);
    // The read-only cells take the focus only by a click, so Tab runs through the entries.
    e->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    return e;
}

// Every field gets its entry rules in conventions_, its EntryRef in fields_ and this window's
// event filter; the EntryRef is how eventFilter and fieldLeft tell the model which entry was
// touched.
void frmCompare::registerFields() {
    using bestloan::Entry;
    auto add = [this](QLineEdit* e, FieldRules rules, bestloan::EntryRef id) {
        conventions_->add(e, std::move(rules));
        fields_.insert(e, id);
        e->installEventFilter(this);
    };
    add(startDate_, dateField(), {Entry::StartDate});
    add(loanAmount_, numericField(), {Entry::LoanAmount});
    for (LoanSide& s : loans_) {
        FieldRules rate = numericField();
        // Rejects a rate above the model's highest rate.
        rate.allowsValue = [](double v) { return v <= bestloan::kHighestRate; };
        add(s.rate, rate, {Entry::Rate, s.loan});
        FieldRules term = numericField();
        // The limit is read when a value is checked, so it follows whichever of Years or Months is
        // checked at that moment.
        term.allowsValue = [&s](double v) {
            return v <= bestloan::longestTerm(s.years->isChecked() ? bestloan::TermUnitChoice::Years
                                                                    : bestloan::TermUnitChoice::Months);
        };
        add(s.term, term, {Entry::Term, s.loan});
        // Empty rules: the fees field is read-only and filled by the dialog.
        add(s.fees, {}, {Entry::Fees, s.loan});
        add(s.payment, numericField(), {Entry::Payment, s.loan});
        FieldRules extra = numericField();
        // Allows a lone "$" or "-" in an extra payment cell.
        extra.acceptLoneDollar = true;
        extra.acceptLoneMinus = true;
        for (int i = 0; i < kRows; ++i) {
            const auto r = static_cast<std::size_t>(i);
            add(s.extra[r], extra, {Entry::Extra, s.loan, i});
            // Shown cells only report their row, which a click highlights.
            add(s.interest[r], {}, {Entry::Shown, s.loan, i});
            add(s.remaining[r], {}, {Entry::Shown, s.loan, i});
        }
    }
    for (int i = 0; i < kRows; ++i) {
        // Registered under Loan A; for Shown cells only the row is used.
        add(paymentNumbers_[static_cast<std::size_t>(i)], {}, {Entry::Shown, bestloan::Loan::A, i});
        add(paymentDates_[static_cast<std::size_t>(i)], {}, {Entry::Shown, bestloan::Loan::A, i});
    }
    // Leaving a field as conventions_ reports it reaches fieldLeft only for registered fields.
    connect(conventions_, &EntryConventions::fieldLeft, this, [this](QLineEdit* e) {
        if (auto it = fields_.constFind(e); it != fields_.constEnd()) fieldLeft(*it, e);
    });
}

void frmCompare::setTabOrder() {
    // Tab runs through the shared fields, then both loans' entries, Calculate, and last Loan A's
    // then Loan B's extra payment cells.
    QList<QWidget*> order{startDate_, loanAmount_};
    for (const LoanSide& s : loans_)
        order << s.rate << s.term << s.years << s.fees << s.payment << s.clearButton;
    order << calculateButton_;
    for (const LoanSide& s : loans_)
        for (QLineEdit* e : s.extra) order << e;
    // Chains each widget to the next in the list.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

frmCompare::~frmCompare() = default;

}  // namespace vh::ui
