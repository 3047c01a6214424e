#pragma once
// A local client of the running program's hand-off socket, as a second start or anyone else on
// the machine may be one.

#include <QByteArray>
#include <QDataStream>
#include <QLocalSocket>
#include <QStringList>
#include <QtTest>

#include "gui/main/instance_handoff.h"
#include "tests/support/temp_folder.h"

namespace vh::test {

// Texts in the stream form a second start writes ("one text" is its request).
inline QByteArray streamedTexts(const QStringList& texts) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const QString& t : texts) out << t;
    return bytes;
}

// A connection to the program's socket over `folder`, not yet written to.
inline void connectToProgram(QLocalSocket& socket, const TempFolder& folder) {
    socket.connectToServer(ui::handOffSocketName(QString::fromStdString(folder.path())));
    QVERIFY(socket.waitForConnected(3000));
}

// Any bytes, on a connection of their own, closed after them.
inline void sendRaw(const TempFolder& folder, const QByteArray& bytes) {
    QLocalSocket socket;
    connectToProgram(socket, folder);
    if (QTest::currentTestFailed()) return;
    if (!bytes.isEmpty()) {
        socket.write(bytes);
        QVERIFY(socket.waitForBytesWritten(3000));
    }
    socket.disconnectFromServer();
}

}  // namespace vh::test
