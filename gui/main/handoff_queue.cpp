#include "gui/main/handoff_queue.h"

#include <QApplication>
#include <QThread>

#include "core/session/handoff_request.h"

namespace vh::ui {

namespace {

// Often enough that a request follows a closed message at once to the eye.
constexpr int kRetryMs = 50;

}  // namespace

HandOffQueue::HandOffQueue(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &HandOffQueue::handleNext);
}

void HandOffQueue::add(const QString& path) {
    waiting_.push_back(path);
    retry_.start();
}

bool HandOffQueue::mayHandleNow() const {
    // The program's event loop is the first level; a message box, a dialog or a drag runs another
    // one inside it. Tests run without the outer loop (level 0).
    return !handling_ && QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr &&
           QThread::currentThread()->loopLevel() <= 1;
}

void HandOffQueue::handleNext() {
    if (!mayHandleNow()) return;
    if (waiting_.empty()) {
        retry_.stop();
        return;
    }
    const QString path = waiting_.front();
    waiting_.pop_front();
    if (handOffAction(HandOffRequest{path.toStdString()}) == HandOffAction::Ignore) return;
    handling_ = true;
    open_(path);
    handling_ = false;
}

}  // namespace vh::ui
