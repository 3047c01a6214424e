#pragma once
// One running program per program folder: a second start hands the loan file of its command
// line to the running program over a local socket that only the same user may reach, and ends.

#include <QObject>
#include <QString>

class QLocalServer;

namespace vh::ui {

// The socket's name for a program folder: in the folder itself when the path is short enough
// for a socket, else in the user's runtime folder under a name made from the folder's path.
QString handOffSocketName(const QString& programFolder);

// The running program's side.
class HandOffServer : public QObject {
    Q_OBJECT
public:
    explicit HandOffServer(QObject* parent = nullptr);
    // False when the socket cannot be made; the program runs on without hand-offs.
    bool listen(const QString& programFolder);

signals:
    // A second start asked to open `path` (absolute, no control characters), or only to bring the
    // window forward (empty). Anything else that reaches the socket is dropped without a word.
    void handedOver(const QString& path);

private:
    void accept();
    QLocalServer* server_;
    int requestsRead_ = 0;  // connections open and not yet dropped
};

// The second start's side: true when the running program took the request.
bool handOver(const QString& programFolder, const QString& absolutePath);

}  // namespace vh::ui
