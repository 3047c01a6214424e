#include "gui/help/readme_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "core/formats/loan_records.h"
#include "gui/base/accessible_names.h"
#include "gui/base/layout_units.h"
#include "gui/help/product_info.h"

namespace vh::ui {

namespace {

constexpr int kReadmeWidth = twips(11880);
constexpr int kStartHeight = twips(6600);
constexpr int kReadmeMargin = 8;
constexpr int kTitleHeight = 22;
constexpr int kTextTop = kReadmeMargin + kTitleHeight + 4;
// The text takes the window's height less 1080 twips, a height that counts the title bar (about
// 30 pixels): in the window's own area that leaves the title line above and a margin below.
constexpr int kTextHeightLess = kTextTop + kReadmeMargin;
constexpr int kMinTextHeight = 96;

}  // namespace

QString frmReadme::document() {
    QFile file(":/docs/readme.txt");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

frmReadme::frmReadme(const QString& programFile, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmReadme");
    setWindowTitle(kProductName);
    // The main window has the same title: a screen reader says which window this is.
    setAccessibleName(QString(kProductName) + " - More Info (Readme.txt)");
    describeWindow(this, "The program's read-me: its features, requirements, installing and uninstalling, the "
                         "changes between versions and frequently asked questions.");
    // No minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    ReadmeTitle_ = new QLineEdit(this);
    ReadmeTitle_->setObjectName("ReadmeTitle");
    ReadmeTitle_->setReadOnly(true);
    ReadmeTitle_->setAlignment(Qt::AlignCenter);
    ReadmeTitle_->setGeometry(kReadmeMargin, kReadmeMargin, kReadmeWidth - 2 * kReadmeMargin, kTitleHeight);
    QFont titleFont = ReadmeTitle_->font();
    titleFont.setPixelSize(12);
    titleFont.setBold(true);
    ReadmeTitle_->setFont(titleFont);
    const auto date = programFileDate(programFile);
    ReadmeTitle_->setText(date ? QString(kProductName) + ", " + versionLine(*date) : "Name, Version, Date");
    nameField(ReadmeTitle_, "Name, Version, Date");

    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setReadOnly(true);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Courier 12: a typewriter face, whichever the desktop has.
    QFont courier("Courier");
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPixelSize(16);
    Text1_->setFont(courier);
    Text1_->setPlainText(document());
    nameField(Text1_, "Read-me");
    nameField(Text1_->verticalScrollBar(), "Scroll the read-me");
    nameField(Text1_->horizontalScrollBar(), "Scroll the read-me sideways");
    Text1_->move(kReadmeMargin, kTextTop);

    setFixedWidth(kReadmeWidth);
    setMinimumHeight(kTextHeightLess + kMinTextHeight);
    resize(kReadmeWidth, kStartHeight);
    Text1_->setFocus();
}

void frmReadme::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Text1_->resize(kReadmeWidth - 2 * kReadmeMargin, std::max(0, height() - kTextHeightLess));
}

}  // namespace vh::ui
