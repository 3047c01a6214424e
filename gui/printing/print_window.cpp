/*
 * Builds the print window: seven radio options for the report kind, editable lists for the
 * statement month and year and for a financial or calendar year, a format list and four buttons.
 * Each widget gets an object name, and where a screen reader needs one, an accessible name tied to
 * its caption. Form_Load then reads the working file's summary and first payment date through
 * readLoan and fills the lists; loaded_ records whether that worked, and the commands check it.
 * The option order matters, because selectKind and selectedKind map option i to ReportKind value i
 * + 1.
 */
#include "gui/printing/print_window.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "core/common/numeric_text.h"
#include "core/common/record_file.h"
#include "gui/base/accessible_names.h"
#include "gui/base/editable_list.h"
#include "gui/base/entry_conventions.h"

namespace vh::ui {

namespace {

constexpr int kPrintWindowWidth = 480;
constexpr int kPrintWindowHeight = 356;
constexpr int kListX = 316;
constexpr int kYearX = 384;

// Option rows stand 26 pixels apart from y 40: option 3 sits at 40 + 78 = 118, and the financial
// year list is placed at that same y beside it.
int optionY(int index) { return 40 + 26 * index; }

}  // namespace

frmPrint::frmPrint(Platform& platform, PrintWindowLoan loan, ChartPrintImage chartImage, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform),
      loan_(std::move(loan)),
      chartImage_(std::move(chartImage)) {
    setObjectName("frmPrint");
    setWindowTitle("Print");
    describeWindow(this,
                   "Prints the loan: a statement, the schedule by financial or calendar year, one year of it, or "
                   "a chart, on a printer or as a PDF file.");
    // The window deletes itself once closed, so a closed print window is never reused.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kPrintWindowWidth, kPrintWindowHeight);

    const bool biweekly = loan_.loanKind.isBiweekly();
    options_[0] = addOption("optPrintMonth", "Print Monthly Statement", optionY(0));
    options_[1] = addOption("optPrintFinancial", "Print Entire Loan Based on Financial Year", optionY(1));
    options_[2] = addOption("optPrintCalendar", "Print Entire Loan Based on Calendar Year", optionY(2));
    options_[3] = addOption("optPrintAFinancial", "Print A Specific Financial Year", optionY(3));
    options_[4] = addOption("optPrintACalendar", "Print A Specific Calendar Year", optionY(4));
    options_[5] = addOption("optPrintLoanChart", "Print Loan Chart", optionY(5));
    options_[6] = addOption("optPrintLoanSummaryChart", "Print Loan Summary Chart", optionY(6));
    options_[0]->setChecked(true);
    // Only the caption changes; the option stays first and still selects ReportKind value 1.
    if (biweekly) options_[0]->setText("Print Biweekly Statement");

    auto* month = new QLabel("Month", this);
    month->setGeometry(kListX, 14, 60, 20);
    auto* year = new QLabel("Year", this);
    year->setGeometry(kYearX, 14, 80, 20);
    comboMonth_ = addList("comboMonth", kListX, optionY(0), 58, true);
    ComboMYear_ = addList("ComboMYear", kYearX, optionY(0), 80, true);
    comboAYear_ = addList("comboAYear", kYearX, optionY(3), 80, true);
    comboCYear_ = addList("comboCYear", kYearX, optionY(4), 80, true);

    auto* note = new QLabel(
        "If your printer does not allow you to print 4 years on one page, please choose \"Compact\" below.", this);
    note->setObjectName("lblPrintNote");
    note->setWordWrap(true);
    note->setGeometry(15, 226, kPrintWindowWidth - 30, 36);
    auto* format = new QLabel("Printing Format", this);
    format->setGeometry(15, 270, 110, 22);
    Combo1_ = addList("Combo1", 130, 268, 110, false);
    Combo1_->addItems({"Default", "Compact"});
    // The month and year of the statement stand under their captions; the other years beside
    // their options, so a screen reader says which report a list belongs to.
    const QString statement = captionWords(options_[0]->text()).remove(QRegularExpression("^Print "));
    nameByCaption(comboMonth_, month, statement);
    nameByCaption(ComboMYear_, year, statement);
    nameField(comboAYear_, captionWords(options_[3]->text()) + ": Year");
    nameField(comboCYear_, captionWords(options_[4]->text()) + ": Year");
    nameByCaption(Combo1_, format);

    auto* print = new QPushButton("Print", this);
    print->setObjectName("cmdPrint1");
    print->setDefault(true);
    auto* preview = new QPushButton("Preview", this);
    preview->setObjectName("cmdPrintPreview");
    preview->setToolTip("See the report before it is printed");
    auto* setUp = new QPushButton("Printer Setup", this);
    setUp->setObjectName("cmdPrintSetUp");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdPrintCancel");
    const QList<QPushButton*> buttons = {print, preview, setUp, cancel};
    for (int i = 0; i < buttons.size(); ++i) buttons[i]->setGeometry(15 + i * 115, 312, 105, 28);
    connect(print, &QPushButton::clicked, this, &frmPrint::cmdPrint1_Click);
    connect(preview, &QPushButton::clicked, this, &frmPrint::cmdPrintPreview_Click);
    connect(setUp, &QPushButton::clicked, this, &frmPrint::cmdPrintSetUp_Click);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    // Runs last, once every list it fills exists.
    Form_Load();
}

QRadioButton* frmPrint::addOption(const char* name, const QString& caption, int y) {
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(name);
    option->setGeometry(15, y, kListX - 25, 24);
    return option;
}

QComboBox* frmPrint::addList(const char* name, int x, int y, int width, bool editable) {
    QComboBox* list = editable ? editableList(this, name) : new QComboBox(this);
    list->setObjectName(name);
    list->setGeometry(x, y, width, 24);
    // Only editable lists get a line edit to watch; Combo1_ is not editable and keeps just its two
    // entries.
    if (editable) {
        // A text that is no number loses what was typed last, or is emptied when that is all.
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [list] {
            EntryConventions::takeBackUntil(
                list->lineEdit(), [](const QString& t) { return t.isEmpty() || isNumeric(t.toStdString()); }, true);
        });
    }
    return list;
}

bool frmPrint::readLoan() {
    RecordFile file;
    // A failed open skips the read; the summary and the first payment date must both be found
    // before any member changes, so a failed read keeps the previous values.
    const auto summary = file.open(loan_.workingFile, true) ? file.read(kSummaryRecord) : std::nullopt;
    const auto first = firstPaymentDate(loan_.workingFile);
    if (!summary || !first) return false;
    summary_ = LoanSummary::decode(*summary);
    firstPayment_ = *first;
    return true;
}

void frmPrint::Form_Load() {
    // On a failed read the lists stay empty and loaded_ stays false; Print then only closes the
    // window and Preview does nothing.
    if (!readLoan()) return;
    loaded_ = true;
    for (int m = 1; m <= 12; ++m) comboMonth_->addItem(QString::number(m));
    // Statement and calendar years share the loan's calendar span, so 2020 to 2049 gives 30
    // entries in each list; financial years count from 1 to PayoffYear.
    for (int y = summary_.FirstCalendarYear; y <= summary_.LastCalendarYear; ++y) {
        ComboMYear_->addItem(QString::number(y));
        comboCYear_->addItem(QString::number(y));
    }
    for (int y = 1; y <= summary_.PayoffYear; ++y) comboAYear_->addItem(QString::number(y));
    // Each list starts on its first entry: month 1 and the first year.
    for (QComboBox* list : {comboMonth_, ComboMYear_, comboAYear_, comboCYear_}) list->setCurrentIndex(0);
    Combo1_->setCurrentIndex(0);
}

void frmPrint::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter goes to the focused push button only when it belongs to this window; any other
        // focus falls back to Print, found by its object name.
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        (focused && isAncestorOf(focused) ? focused : findChild<QPushButton*>("cmdPrint1"))->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Expects a kind whose value is 1 to 7; the option index is that value minus one.
void frmPrint::selectKind(ReportKind kind) { options_[static_cast<int>(kind) - 1]->setChecked(true); }

ReportKind frmPrint::selectedKind() const {
    for (int i = 0; i < 7; ++i)
        if (options_[i]->isChecked()) return static_cast<ReportKind>(i + 1);
    // Falls back to the statement when no option is checked.
    return ReportKind::Statement;
}

}  // namespace vh::ui
