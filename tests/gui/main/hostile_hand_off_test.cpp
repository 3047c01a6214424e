// Hostile local clients of the running program's hand-off socket: any bytes, near misses of a
// request, a huge one, a slow one, nothing at all, and more connections than the program may
// open files for. The program runs on, opens nothing, says nothing, drops them, and the next request
// of a second start still opens its file.

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <memory>

#include "gui/base/qt_text.h"
#include "tests/gui/support/hand_off_client.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/started_program.h"
#include "tests/support/loan_files.h"

using vh::test::connectToProgram;
using vh::test::sendRaw;
using vh::test::Started;
using vh::test::streamedTexts;
using vh::test::TempFolder;

using vh::ui::qs;

namespace {


// The program over a folder with the first loan open and a second one to ask for.
struct Fixture {
    Fixture() {
        QVERIFY(vh::test::writeLoanFile(first, "100000"));
        QVERIFY(vh::test::writeLoanFile(second, "90000"));
        program = std::make_unique<Started>(folder, QStringList{qs(first)});
        QVERIFY(program->ok);
    }

    // Nothing was opened or said, nothing waits; then a real request still opens the second loan.
    void expectUntouchedAndStillServing() {
        QCOMPARE(program->label("lblLoanFileName"), qs(first));
        QCOMPARE(program->platform.messages.shown.size(), std::size_t(0));
        QCOMPARE(program->program->handOffsWaiting(), 0);
        sendRaw(folder, request);
        QTRY_COMPARE(program->label("lblLoanFileName"), qs(second));
        QCOMPARE(program->field("p"), QString("$90,000.00"));
        QCOMPARE(program->platform.messages.shown.size(), std::size_t(0));
    }

    TempFolder folder;
    std::string first = folder.file("first.vdh");
    std::string second = folder.file("second.vdh");
    QByteArray request = streamedTexts({qs(second)});
    std::unique_ptr<Started> program;
};

// Any bytes, then a moment for the program to take them: a client that waits for nothing would
// fill the socket's queue of connections while the program cannot run.
void sendThenWait(const TempFolder& folder, const QByteArray& bytes) {
    sendRaw(folder, bytes);
    QTest::qWait(1);
}

int openFiles() { return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System).size()); }

}  // namespace

class HostileHandOffTest : public QObject {
    Q_OBJECT
private slots:
    void anyBytesHugeSlowOrNothingOpenNothing();
    void connectionsBeyondTheOpenFileLimitLeaveTheSocketServing();
};

void HostileHandOffTest::anyBytesHugeSlowOrNothingOpenNothing() {
    Fixture f;
    QVERIFY(f.program && f.program->ok);
    const QByteArray& request = f.request;

    sendThenWait(f.folder, {});  // connected and closed at once
    QLocalSocket silent;    // connected and never a byte
    connectToProgram(silent, f.folder);

    QRandomGenerator random(30);  // the same bytes every run
    for (int k = 0; k < 200; ++k) {
        QByteArray bytes(random.bounded(0, 600), '\0');
        for (char& c : bytes) c = static_cast<char>(random.bounded(256));
        sendThenWait(f.folder, bytes);
    }
    // Near misses of the second loan's request.
    QByteArray longerCount = request;
    longerCount[3] = static_cast<char>(longerCount[3] + 2);
    QByteArray oddCount = request;
    oddCount[3] = static_cast<char>(oddCount[3] + 1);
    for (const QByteArray& bytes : {request + '\0', request.left(request.size() - 1), longerCount, oddCount,
                                    request + request, request.mid(4), QByteArray(f.second.c_str())})
        sendThenWait(f.folder, bytes);

    // The request followed by 8 MiB, written while the program reads.
    QLocalSocket huge;
    connectToProgram(huge, f.folder);
    huge.write(request + QByteArray(8 << 20, 'a'));
    // The request two bytes at a time, over longer than the program waits for a request.
    QLocalSocket slow;
    connectToProgram(slow, f.folder);
    qsizetype sent = 0;
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&] {
        if (sent < request.size()) {
            slow.write(request.mid(sent, 2));
            sent += 2;
        } else {
            slow.disconnectFromServer();
            drip.stop();
        }
    });
    drip.start(static_cast<int>(4500 / (request.size() / 2)));

    // The program drops every one of them.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 8000);
    QTRY_COMPARE_WITH_TIMEOUT(huge.state(), QLocalSocket::UnconnectedState, 8000);
    QTRY_VERIFY_WITH_TIMEOUT(!drip.isActive(), 8000);
    QTest::qWait(200);
    f.expectUntouchedAndStillServing();
}

void HostileHandOffTest::connectionsBeyondTheOpenFileLimitLeaveTheSocketServing() {
    Fixture f;
    QVERIFY(f.program && f.program->ok);
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit wide = limit;
    // Room for a few dozen more open files in the program, and another process that holds far
    // more connections than that, for a while.
    limit.rlim_cur = static_cast<rlim_t>(openFiles() + 40);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    const QByteArray socketPath = vh::ui::handOffSocketName(qs(f.folder.path())).toLocal8Bit();
    const pid_t crowd = ::fork();
    if (crowd == 0) {
        // Only calls that are safe after a fork.
        ::setrlimit(RLIMIT_NOFILE, &wide);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
        for (int k = 0; k < 200; ++k) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (fd >= 0) ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            ::usleep(2000);
        }
        ::sleep(2);
        ::_exit(0);
    }
    QVERIFY(crowd > 0);
    bool ended = false;
    auto reap = [&] { return ended = ended || ::waitpid(crowd, nullptr, WNOHANG) == crowd; };
    QTRY_VERIFY_WITH_TIMEOUT(reap(), 10000);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &wide), 0);
    QTest::qWait(3500);  // what the crowd left is dropped
    f.expectUntouchedAndStillServing();
}

VH_QT_TEST(HostileHandOffTest)
#include "hostile_hand_off_test.moc"
