/*
 * Builds and runs the fixed-fees dialog of one loan: nine numeric entries, with the two points
 * entries kept below 100, and the points in dollars and the total shown beside them. load fills
 * the entries and labels from LoadCloseCostDialog for the program folder, the loan and the
 * selector's loan text. While the user types, an event filter catches key releases that change
 * text and recomputes the dollar amounts and the total; leaving a field reformats it through the
 * EntryConventions fieldLeft signal. Closing, by OK or by the frame, saves once through
 * SaveCloseCostDialog and emits stored with the fees text.
 */
#include "gui/tools/bestloan/close_cost_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/closing_costs/closing_costs.h"
#include "core/tools/bestloan/close_cost_dialog.h"
#include "gui/base/accessible_names.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/qt_text.h"
#include "gui/tools/bestloan/editing_keys.h"

namespace vh::ui {

namespace {

constexpr int kCloseCostWidth = 318;
constexpr int kCloseCostLabelWidth = 170;
constexpr int kCloseCostFieldLeft = 180;
constexpr int kCloseCostFieldWidth = 126;
constexpr int kLine = 26;

// One caption per entry, in the order load and the save use: the two points first, then seven
// fees.
const char* const kCaptions[frmCloseCost::kEntries] = {
    "Discount Points %:      ", "Origination fee Points %:", "Appraisal Fee:", "Title Insurance:", "Buydown Fee:",
    "Tax Service Fee:",         "Application Fee:",          "Doc. Preparation:", "Other:"};

// The points' dollar labels sit in the field column, right aligned like the entries.
QLabel* amountLabel(QWidget* parent, const char* name, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(kCloseCostFieldLeft, y, kCloseCostFieldWidth, 20);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMargin(3);
    return l;
}

}  // namespace

frmCloseCost::frmCloseCost(const QString& programFolder, bestloan::Loan loan, QLineEdit* selectorLoan, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      folder_(programFolder), loan_(loan), selectorLoan_(selectorLoan) {
    setObjectName("frmCloseCost");
    setWindowTitle(loan == bestloan::Loan::A ? "Fixed Fees_LoanA" : "Fixed Fees_LoanB");
    const QString part = loan == bestloan::Loan::A ? "Loan A" : "Loan B";
    describeWindow(this, "The closing costs of " + part + ": points and fees, and their total as its fixed fees.");

    auto* tab = new QPushButton("Tabkeys", this);
    tab->setObjectName("cmdTabkeysClosingCost");
    // The tab button goes to EntryConventions and is placed below the window's fixed height, so it
    // lies outside the visible area.
    auto* conventions = new EntryConventions(this, tab);
    int y = 10;
    for (int i = 0; i < kEntries; ++i) {
        auto* caption = new QLabel(kCaptions[i], this);
        caption->setGeometry(10, y, kCloseCostLabelWidth, 22);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString("txtclosecost(%1)").arg(i));
        e->setGeometry(kCloseCostFieldLeft, y, kCloseCostFieldWidth, 22);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FieldRules rules = numericField();
        // Only the two points are limited, to values under 100; the fees keep the numeric rules
        // alone.
        if (i < 2) rules.allowsValue = [](double v) { return v < 100; };
        conventions->add(e, rules);
        // The window watches each entry's key releases; see eventFilter.
        e->installEventFilter(this);
        entries_[static_cast<std::size_t>(i)] = e;
        nameByCaption(e, caption, part);
        y += kLine;
        // The points in dollars stand under the points, without a caption of their own.
        if (i == 0) nameResult(discountAmount_ = amountLabel(this, "lblDiscount", y - 4), part + ": Discount Points in dollars");
        if (i == 1)
            nameResult(originationAmount_ = amountLabel(this, "lblOriFee", y - 4), part + ": Origination fee Points in dollars");
        // Each points entry takes 20 more pixels for its dollar label: entry 0 stands at y 10 with
        // its label at 32, entry 1 at 56 with its label at 78, and entry 2 at 102.
        if (i < 2) y += 20;
    }
    auto* totalCaption = new QLabel("Total Fixed Fees:", this);
    totalCaption->setGeometry(10, y + 4, kCloseCostLabelWidth, 22);
    QFont bold = totalCaption->font();
    bold.setBold(true);
    totalCaption->setFont(bold);
    total_ = new QLabel(this);
    total_->setObjectName("lblTotalFixFee");
    total_->setGeometry(kCloseCostFieldLeft, y + 4, kCloseCostFieldWidth, 22);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_->setFrameShape(QFrame::Panel);
    total_->setFrameShadow(QFrame::Sunken);
    total_->setMargin(3);
    total_->setFont(bold);
    nameByCaption(total_, totalCaption, part);
    y += 40;
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("cmdOK");
    okButton_->setGeometry((kCloseCostWidth - 90) / 2, y, 90, 28);
    okButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &frmCloseCost::storeAndClose);
    // The window ends 40 pixels below the top of OK, leaving 12 pixels under the 28-pixel button.
    const int height = y + 40;
    tab->setGeometry(0, height + 20, 60, 20);
    // A field that is not one of the entries gives -1, and nothing is reformatted.
    connect(conventions, &EntryConventions::fieldLeft, this, [this](QLineEdit* e) {
        if (const int i = entryIndex(e); i >= 0) entryLeft(i);
    });

    setFixedSize(kCloseCostWidth, height);
    load();
}

int frmCloseCost::entryIndex(const QObject* widget) const {
    for (int i = 0; i < kEntries; ++i)
        if (entries_[static_cast<std::size_t>(i)] == widget) return i;
    return -1;
}

// The QPointer becomes null if the selector's field is destroyed, and the loan text is then empty.
std::string frmCloseCost::loanText() const { return selectorLoan_ ? selectorLoan_->text().toStdString() : ""; }

void frmCloseCost::load() {
    const bestloan::CloseCostDialogTexts t = bestloan::LoadCloseCostDialog(folder_.toStdString(), loan_, loanText());
    for (int i = 0; i < kEntries; ++i)
        entries_[static_cast<std::size_t>(i)]->setText(qs(t.entries[static_cast<std::size_t>(i)]));
    discountAmount_->setText(qs(t.discountAmount));
    originationAmount_->setText(qs(t.originationAmount));
    total_->setText(qs(t.total));
}

bool frmCloseCost::eventFilter(QObject* watched, QEvent* event) {
    // Only keys that change text trigger a recompute; objects that are not entries give -1, and
    // the event always passes on to normal handling.
    if (event->type() == QEvent::KeyRelease && changesText(static_cast<QKeyEvent*>(event)->key()))
        if (const int i = entryIndex(watched); i >= 0) entryKeyReleased(i);
    return QWidget::eventFilter(watched, event);
}

void frmCloseCost::entryKeyReleased(int i) {
    const std::string loan = loanText();
    // Only the points entries have a dollar amount; when pointsAmountText gives nothing, the label
    // keeps its last text.
    if (i < 2) {
        QLabel* amount = i == 0 ? discountAmount_ : originationAmount_;
        const auto shown = pointsAmountText(loan, entries_[static_cast<std::size_t>(i)]->text().toStdString());
        if (shown) amount->setText(qs(*shown));
    }
    // The total is computed again from all nine texts on each change; an empty answer leaves the
    // shown total.
    CloseCostEntries entries;
    for (std::size_t e = 0; e < entries.size(); ++e) entries[e] = entries_[e]->text().toStdString();
    if (const auto total = closingCostTotalText(loan, entries)) total_->setText(qs(*total));
}

void frmCloseCost::entryLeft(int i) {
    QLineEdit* e = entries_[static_cast<std::size_t>(i)];
    const std::string text = e->text().toStdString();
    // Points and fees are reformatted by separate rules on leaving.
    e->setText(qs(i < 2 ? pointsEntryOnLeave(text) : feeEntryOnLeave(text)));
}

// Saving is left to closeEvent so OK and the frame behave alike.
void frmCloseCost::storeAndClose() { close(); }

void frmCloseCost::closeEvent(QCloseEvent* event) {
    // OK and the window frame's close store alike, once.
    if (!done_) {
        done_ = true;
        CloseCostEntries entries;
        for (std::size_t e = 0; e < entries.size(); ++e) entries[e] = entries_[e]->text().toStdString();
        // The saved total is the label's text as last shown, not computed again here.
        const bestloan::CloseCostSaveResult result = bestloan::SaveCloseCostDialog(
            folder_.toStdString(), loan_, entries, total_->text().toStdString());
        emit stored(qs(result.feesText));
    }
    // The close is always accepted, also when the save has already run.
    event->accept();
}

}  // namespace vh::ui
