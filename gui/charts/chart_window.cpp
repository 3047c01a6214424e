/*
 * Builds what every chart window shares and places it in the main window's area. The constructor
 * fixes the size and adds the hidden print head and tail, the close button and the print button.
 * printedImage briefly swaps the buttons for the texts while fullImage is taken. openChartWindow
 * puts the window into a frameless, delete-on-close sub-window raised by kVisibleTop.
 * AreaScrollLock, one per area, counts the open charts so that the area's scroll bars and wheel
 * stay off until the count returns to zero.
 */
#include "gui/charts/chart_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vh::ui {

namespace {

// A borderless, read-only, unfocusable text box that stays hidden until printedImage shows it.
QPlainTextEdit* hiddenPrintText(const QString& name, QWidget* parent) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFocusPolicy(Qt::NoFocus);
    t->hide();
    return t;
}

// Holds the main window's area still while chart windows are in it: a chart lies 2,000 twips
// above the visible part, and a scrolled area shows its print head and cuts its bottom off. The
// area's scroll bars are hidden and its wheel is dropped until the last chart closes.
class AreaScrollLock : public QObject {
public:
    static void hold(QMdiArea* area, QMdiSubWindow* chart) {
        // A lock already among the area's children is reused, so all charts in one area share a
        // single count.
        AreaScrollLock* lock = nullptr;
        for (QObject* child : area->children())
            if (auto* held = dynamic_cast<AreaScrollLock*>(child)) lock = held;
        if (!lock) lock = new AreaScrollLock(area);
        if (lock->charts_++ == 0) lock->engage();
        // Queued: a chart deleted with the whole area must not reach into it.
        connect(
            chart, &QObject::destroyed, lock, [lock] {
                // Only the closing of the last chart restores the saved scroll bar policies.
                if (--lock->charts_ == 0) lock->release();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While no chart is open, wheel events pass on to the viewport unchanged.
        if (event->type() != QEvent::Wheel || charts_ == 0) return QObject::eventFilter(watched, event);
        // Taken, or the application hands it on to the area itself.
        event->accept();
        return true;
    }

private:
    // The lock is the area's child and is deleted with it; the filter sits on the viewport, which
    // is what receives the wheel events.
    explicit AreaScrollLock(QMdiArea* area) : QObject(area), area_(area) { area->viewport()->installEventFilter(this); }
    void engage() {
        // The policies in force are saved so that release restores them rather than Qt's defaults.
        vertical_ = area_->verticalScrollBarPolicy();
        horizontal_ = area_->horizontalScrollBarPolicy();
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    void release() {
        area_->setVerticalScrollBarPolicy(vertical_);
        area_->setHorizontalScrollBarPolicy(horizontal_);
    }

    QMdiArea* area_;
    Qt::ScrollBarPolicy vertical_ = Qt::ScrollBarAsNeeded;
    Qt::ScrollBarPolicy horizontal_ = Qt::ScrollBarAsNeeded;
    int charts_ = 0;
};

}  // namespace

ChartWindow::ChartWindow(const QString& name, const QString& caption, const QString& headName,
                         const QString& tailName, const QString& printName, const QString& printCaption,
                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    setFixedSize(kWidth, kHeight);

    head_ = hiddenPrintText(headName, this);
    // The head runs from y 40 to 123, above the visible part that starts at 133.
    head_->setGeometry(20, 40, kContentWidth - 40, kVisibleTop - 50);
    QFont bold = head_->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    head_->setFont(bold);
    tail_ = hiddenPrintText(tailName, this);
    // The tail runs from y 603 (133 + 460 + 10) to 990, which stops 10 pixels short of the
    // window's bottom.
    tail_->setGeometry(20, kVisibleTop + kVisibleHeight + 10, kContentWidth - 40, kHeight - kVisibleTop - kVisibleHeight - 20);

    Command1_ = new QPushButton("X", this);
    Command1_->setObjectName("Command1");
    // At x 758 to 778 and y 137, the button sits in the top right corner of the visible part.
    Command1_->setGeometry(kContentWidth - 22, kVisibleTop + 4, 20, 20);
    Command1_->setToolTip("Close the chart");
    connect(Command1_, &QPushButton::clicked, this, [this] {
        // Inside the main window's area the sub-window is what closes.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });

    print_ = new QPushButton(printCaption, this);
    print_->setObjectName(printName);
    connect(print_, &QPushButton::clicked, this, &ChartWindow::printRequested);
}

QImage ChartWindow::fullImage() {
    QImage image(size(), QImage::Format_RGB32);
    // Filled with the window colour first, so that places no child paints keep the window's own
    // ground.
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage ChartWindow::printedImage(const QString& head, const QString& tail) {
    head_->setPlainText(head);
    tail_->setPlainText(tail);
    head_->show();
    tail_->show();
    // The buttons are hidden before fullImage is taken so that they do not appear in the printed
    // picture.
    Command1_->hide();
    print_->hide();
    const QImage image = fullImage();
    Command1_->show();
    print_->show();
    head_->hide();
    tail_->hide();
    return image;
}

QMdiSubWindow* openChartWindow(QMdiArea* area, ChartWindow* window) {
    QMdiSubWindow* sub = area->addSubWindow(window, Qt::FramelessWindowHint);
    sub->setObjectName(window->objectName() + "Window");
    sub->setWindowTitle(window->windowTitle());
    // Deletion on close emits destroyed, which lowers the scroll lock's count.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A y of -kVisibleTop puts the window's visible part at the top of the area, with the print
    // head above it and out of sight.
    sub->setGeometry(0, -ChartWindow::kVisibleTop, window->width(), window->height());
    AreaScrollLock::hold(area, sub);
    sub->show();
    return sub;
}

}  // namespace vh::ui
