#include "gui/help/about_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/formats/loan_records.h"
#include "gui/help/disclaimer.h"
#include "gui/help/product_info.h"
#include "gui/platform/platform.h"

namespace vh::ui {

namespace {

const QColor kGreen(0, 128, 0);

QLabel* addTitle(QWidget* content, QLayout* layout, const char* name, const QString& text) {
    auto* label = new QLabel(text, content);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(24);  // 18 points
    f.setBold(true);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kGreen);
    label->setPalette(pal);
    layout->addWidget(label);
    return label;
}

}  // namespace

frmInfo::frmInfo(Platform& platform, const QString& programFile, const MakerAddresses& maker, QWidget* parent)
    : QMdiSubWindow(parent), platform_(platform) {
    setObjectName("frmInfo");
    setWindowTitle("About");
    // No control box: a title bar without buttons or system menu.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* content = new QWidget(this);
    content->setObjectName("frmInfoArea");
    content->setAutoFillBackground(true);
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(28, 18, 28, 18);
    column->setSpacing(8);
    addTitle(content, column, "Label1", kProductName);
    const auto date = programFileDate(programFile);
    addTitle(content, column, "Label2", date ? versionLine(*date) : "Version and Date");
    column->addSpacing(12);

    // Created in tab order: OK first, so that Enter on opening closes the window.
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = addButton(content, "Command1", "&OK");
    QPushButton* disclaimer = addButton(content, "Command2", "&Disclaimer");
    QPushButton* moreInfo = addButton(content, "Command5", "More Info");
    const AddressCommand webPage = webCommand(maker, "Visit Our Web Site: ");
    const AddressCommand email = emailCommand(maker);
    QPushButton* web = addButton(content, "Command3", {});
    QPushButton* mail = addButton(content, "Command6", {});
    showCommand(web, webPage);
    showCommand(mail, email);
    column->addWidget(web);
    column->addWidget(mail);
    column->addSpacing(10);
    for (QPushButton* b : {ok, disclaimer, moreInfo}) buttons->addWidget(b);
    column->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QMdiSubWindow::close);
    connect(disclaimer, &QPushButton::clicked, this, [this] { showDisclaimer(platform_.messages); });
    connect(moreInfo, &QPushButton::clicked, this, &frmInfo::readmeRequested);
    connect(web, &QPushButton::clicked, this, [this, url = webPage.url] { platform_.urls.open(url); });
    connect(mail, &QPushButton::clicked, this, [this, url = email.url] { platform_.urls.open(url); });
    // Without a control box, Escape is the keyboard's way to close it besides OK.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), content);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QMdiSubWindow::close);

    content->setFixedSize(content->sizeHint().expandedTo(QSize(480, 0)));
    setWidget(content);
    ok->setFocus();
}

void frmInfo::showEvent(QShowEvent* event) {
    // The title bar and the border are known once it is in the main window's area: the content
    // is fixed, and so is the window around it.
    setFixedSize(sizeHint());
    QMdiSubWindow::showEvent(event);
}

QPushButton* frmInfo::addButton(QWidget* content, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, content);
    b->setObjectName(name);
    // Enter presses the button that has the focus, as Space does.
    b->setAutoDefault(true);
    b->setMinimumHeight(26);
    return b;
}

}  // namespace vh::ui
