#pragma once
// Requests handed over by second starts, handled one at a time and only from the program's own
// event loop: never while a message, a dialog, a menu or another request is open (each of those
// runs a nested event loop in which a request handled at once would start a command inside
// another).

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

namespace vh::ui {

class HandOffQueue : public QObject {
    Q_OBJECT
public:
    // `open` handles one request: the path of a regular file, or empty (only show the window).
    explicit HandOffQueue(std::function<void(const QString&)> open, QObject* parent = nullptr);

    // A request as read from the socket (an absolute path, or empty).
    void add(const QString& path);
    int waiting() const { return static_cast<int>(waiting_.size()); }

private:
    void handleNext();
    bool mayHandleNow() const;

    std::function<void(const QString&)> open_;
    std::deque<QString> waiting_;
    QTimer retry_;
    bool handling_ = false;
};

}  // namespace vh::ui
