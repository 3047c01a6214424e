// Requests of second starts arriving over the socket while the running program shows a message:
// they wait for it, come one at a time, and only a regular file's absolute path opens anything.

#include <QAction>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "gui/base/qt_text.h"
#include "tests/gui/support/hand_off_client.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/started_program.h"
#include "tests/support/loan_files.h"

using vh::test::sendRaw;
using vh::test::Started;
using vh::test::streamedTexts;
using vh::test::TempFolder;

using vh::ui::qs;

namespace {


}  // namespace

class HandOffTest : public QObject {
    Q_OBJECT
private slots:
    void requestsWaitForAnOpenMessageAndComeOneAtATime();
};

void HandOffTest::requestsWaitForAnOpenMessageAndComeOneAtATime() {
    TempFolder folder;
    const std::string first = folder.file("first.vdh");
    const std::string second = folder.file("second.vdh");
    const std::string notes = folder.file("notes.txt");
    const std::string withBreak = folder.file("line\nbreak.vdh");
    QVERIFY(vh::test::writeLoanFile(first, "100000"));
    QVERIFY(vh::test::writeLoanFile(second, "90000"));
    QVERIFY(vh::test::writeText(notes, "Shopping list\r\nmilk, bread\r\n"));
    QVERIFY(vh::test::writeLoanFile(withBreak, "80000"));
    Started program(folder, {qs(first)});
    QVERIFY(program.ok);

    // Every message stands as a real message box does, in an event loop of its own; the first
    // stays until all ten requests have arrived.
    int open = 0;
    int mostOpen = 0;
    bool firstMessage = true;
    QString nameWhileFirstStood;
    program.platform.messages.whileShown = [&](const vh::ui::RecordedMessage& m) {
        mostOpen = std::max(mostOpen, ++open);
        QMessageBox box(QMessageBox::Information, m.title, m.text, QMessageBox::Ok, program.window());
        QTimer poll;
        const bool holdOpen = firstMessage;
        firstMessage = false;
        int ticks = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            ++ticks;
            if (!holdOpen || program.program->handOffsWaiting() == 6 || ticks > 200) box.accept();
        });
        if (holdOpen) {
            sendRaw(folder, streamedTexts({qs(second)}));
            sendRaw(folder, "garbage that is no request");
            sendRaw(folder, streamedTexts({qs(folder.path())}));  // a folder
            sendRaw(folder, streamedTexts({"/dev/null"}));        // a device
            sendRaw(folder, streamedTexts({"second.vdh"}));       // not absolute
            sendRaw(folder, streamedTexts({qs(withBreak)}));      // a control character
            sendRaw(folder, streamedTexts({qs(second), qs(first)}));  // two paths
            sendRaw(folder, streamedTexts({qs(folder.file("gone.vdh"))}));
            sendRaw(folder, streamedTexts({QString()}));  // only the window
            sendRaw(folder, streamedTexts({qs(notes)}));  // a regular file that is no loan
        }
        poll.start(20);
        box.exec();
        if (holdOpen) nameWhileFirstStood = program.label("lblLoanFileName");
        --open;
    };
    program.window()->action("MDisclaimer")->trigger();

    QCOMPARE(nameWhileFirstStood, qs(first));  // nothing was handled while the message stood
    QTRY_COMPARE(program.program->handOffsWaiting(), 0);
    QTRY_COMPARE(program.platform.messages.shown.size(), std::size_t(2));
    QTest::qWait(200);
    const auto& shown = program.platform.messages.shown;
    QCOMPARE(shown.size(), std::size_t(2));  // the bad requests said nothing
    QVERIFY(shown[0].text.startsWith("This program is distributed"));
    QCOMPARE(shown[1].text, QString("This is an invalid loan file."));
    QCOMPARE(mostOpen, 1);
    // The second loan opened; the text file after it left it loaded.
    QVERIFY(program.window()->loanLoaded());
    QCOMPARE(program.label("lblLoanFileName"), qs(second));
    QCOMPARE(program.field("p"), QString("$90,000.00"));
}

VH_QT_TEST(HandOffTest)
#include "hand_off_test.moc"
