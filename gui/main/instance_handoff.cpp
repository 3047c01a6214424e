#include "gui/main/instance_handoff.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include "core/session/handoff_request.h"

namespace vh::ui {

namespace {

constexpr int kWaitMs = 3000;
// A request is one path; anything longer is no request of ours.
constexpr qsizetype kMaxRequestBytes = 64 * 1024;
// Requests read at once. A client that opens more finds them closed at once, so that no number of
// connections takes the program's last free files: an accept that finds none stops Qt's server for
// good, and no second start could reach the program again.
constexpr int kMaxRequestsRead = 16;
// The room a Unix socket's path has (sun_path), less its terminating zero.
constexpr qsizetype kMaxSocketPath = 107;

}  // namespace

QString handOffSocketName(const QString& programFolder) {
    const QString inFolder = QDir(programFolder).filePath("Vardenholt.socket");
    if (inFolder.toLocal8Bit().size() <= kMaxSocketPath) return inFolder;
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    const QByteArray key = QCryptographicHash::hash(QDir(programFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1);
    return QDir(base).filePath("vardenholt-" + QString::fromLatin1(key.toHex().left(16)) + ".socket");
}

HandOffServer::HandOffServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &HandOffServer::accept);
}

bool HandOffServer::listen(const QString& programFolder) {
    const QString name = handOffSocketName(programFolder);
    // Left over from a program that ended without cleaning up; the folder's lock says it is gone.
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void HandOffServer::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (requestsRead_ >= kMaxRequestsRead) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A request is whole when its sender closes the connection; one that is too long or
        // takes too long is dropped unread.
        ++requestsRead_;
        auto* request = new QByteArray;
        auto* limit = new QTimer(socket);
        connect(socket, &QObject::destroyed, [request] { delete request; });
        connect(socket, &QObject::destroyed, this, [this] { --requestsRead_; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto drop = [socket, request] {
            request->clear();
            socket->abort();
            socket->deleteLater();
        };
        connect(limit, &QTimer::timeout, socket, drop);
        connect(socket, &QLocalSocket::readyRead, this, [socket, request, drop] {
            request->append(socket->readAll());
            if (request->size() > kMaxRequestBytes) drop();
        });
        connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket, request] {
            if (!socket->isOpen()) return;  // dropped
            request->append(socket->readAll());
            const auto* data = reinterpret_cast<const std::uint8_t*>(request->constData());
            const auto parsed = parseHandOffRequest({data, static_cast<std::size_t>(request->size())});
            request->clear();
            if (parsed) emit handedOver(QString::fromStdString(parsed->path));
        });
        limit->setSingleShot(true);
        limit->start(kWaitMs);
    }
}

bool handOver(const QString& programFolder, const QString& absolutePath) {
    QLocalSocket socket;
    socket.connectToServer(handOffSocketName(programFolder));
    if (!socket.waitForConnected(kWaitMs)) return false;
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out << absolutePath;
    socket.write(request);
    if (!socket.waitForBytesWritten(kWaitMs)) return false;
    socket.disconnectFromServer();
    return true;
}

}  // namespace vh::ui
