/*
 * Shows time and date in two sunken labels, filled from the injected clock once at construction
 * and every second after. A mouse press on the date label becomes datePanelClicked.
 */
#include "gui/main/status_panels.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "core/common/date.h"
#include "gui/base/layout_units.h"
#include "gui/platform/platform.h"

namespace vh::ui {

StatusPanels::StatusPanels(Clock& clock, QWidget* parent) : QWidget(parent), clock_(clock) {
    setObjectName("StatusBar1");
    const int width = twips(2055);
    auto panel = [this](const char* key, int x, int w) {
        auto* l = new QLabel(this);
        l->setObjectName(key);
        l->setGeometry(x, 2, w, 22);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    // With width w, time is w/2-9 wide from 0, and date starts at w/2-8 with width w-w/2+8. For
    // w=300 that gives 141 wide, then 142 plus 158, which ends at 300.
    time_ = panel("Time", 0, width / 2 - 9);
    date_ = panel("Date", width / 2 - 8, width - width / 2 + 8);
    time_->setToolTip("Time");
    date_->setToolTip("Click to put today's date into the starting date");
    date_->setCursor(Qt::PointingHandCursor);
    date_->installEventFilter(this);
    setFixedSize(width, 26);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &StatusPanels::refresh);
    timer_->start(1000);
    refresh();
}

void StatusPanels::refresh() {
    const QDateTime now = clock_.now();
    time_->setText(now.time().toString("h:mm AP"));
    date_->setText(QString::fromStdString(formatDate(todayFrom(clock_))));
}

// Returns false so the press still reaches the label.
bool StatusPanels::eventFilter(QObject* watched, QEvent* event) {
    if (watched == date_ && event->type() == QEvent::MouseButtonPress) emit datePanelClicked();
    return false;
}

}  // namespace vh::ui
