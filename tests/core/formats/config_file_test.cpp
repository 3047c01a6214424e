#include "core/formats/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/common/file_ops.h"
#include "core/common/record_file.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

RecentFiles listOf(std::initializer_list<const char*> names) {
    RecentFiles r;
    std::size_t i = 0;
    for (const char* n : names) r[i++] = n;
    return r;
}

RecentFiles recentIn(const std::string& path) { return readConfiguration(path).recent; }

TEST(RecentFiles, OpeningAThenBThenAListsAThenB) {
    test::TempFolder folder;
    const std::string cfg = configFilePath(folder.path());
    for (const char* f : {"/l/A.vdh", "/l/B.vdh", "/l/A.vdh"}) ASSERT_TRUE(recordRecentFile(cfg, f));
    EXPECT_EQ(recentIn(cfg), listOf({"/l/A.vdh", "/l/B.vdh"}));
}

TEST(RecentFiles, EightMoreFilesRollTheOldestOff) {
    test::TempFolder folder;
    const std::string cfg = configFilePath(folder.path());
    for (const char* f : {"A", "B", "A", "C", "D", "E", "F", "G", "H", "I", "J"}) ASSERT_TRUE(recordRecentFile(cfg, f));
    EXPECT_EQ(recentIn(cfg), listOf({"J", "I", "H", "G", "F", "E", "D", "C"}));
}

TEST(RecentFiles, NameAlreadyFirstOrEmptyWritesNothing) {
    const RecentFiles list = listOf({"A", "B"});
    EXPECT_FALSE(recentFilesWith(list, "A"));
    EXPECT_FALSE(recentFilesWith(list, ""));
    EXPECT_FALSE(recentFilesWith(list, "   "));

    test::TempFolder folder;
    const std::string cfg = configFilePath(folder.path());
    ASSERT_TRUE(recordRecentFile(cfg, "A"));
    struct stat before {};
    ASSERT_EQ(::stat(cfg.c_str(), &before), 0);
    EXPECT_TRUE(recordRecentFile(cfg, "A"));
    struct stat after {};
    ASSERT_EQ(::stat(cfg.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);  // not rewritten
}

TEST(RecentFiles, CaseMattersInTheComparison) {
    EXPECT_EQ(*recentFilesWith(listOf({"a.vdh"}), "A.vdh"), listOf({"A.vdh", "a.vdh"}));
}

// Names a record cannot hold as they are (too long, not Windows-1252, spaces at the ends, a
// line feed) are listed and reopened whole; the record holds nothing rather than a cut name that
// could open another file.
TEST(RecentFiles, EveryPathIsKeptWhole) {
    test::TempFolder folder;
    const std::string cfg = configFilePath(folder.path());
    const std::string longPath = "/" + std::string(119, 'x');
    const std::string cyrillic = "/home/me/\u0414\u043e\u043a\u0443\u043c\u0435\u043d\u0442\u044b/\u0434\u043e\u043c.vdh";
    const std::string odd = "/home/me/50% off\nloan.vdh ";
    for (const std::string& f : {longPath, std::string("/other"), cyrillic, odd, longPath})
        ASSERT_TRUE(recordRecentFile(cfg, f));
    ASSERT_TRUE(writeExitRecord(cfg, 0, 0, cyrillic));
    const Configuration c = readConfiguration(cfg);
    EXPECT_EQ(c.recent, (RecentFiles{longPath, odd, cyrillic, "/other"}));
    EXPECT_EQ(c.lastFile, cyrillic);

    // The records hold only what reads back as the same path.
    const Configuration records = parseConfiguration(*readWholeFile(cfg));
    EXPECT_EQ(records.recent, (RecentFiles{"", "", "", "/other"}));
    EXPECT_EQ(records.lastFile, "");
    EXPECT_EQ(recordPath("/home/caf\u00e9.vdh"), "/home/caf\u00e9.vdh");  // Windows-1252 holds it
}

// A record rewritten by a program that does not know the companion wins over its stale name.
TEST(RecentFiles, ARecordWrittenWithoutTheCompanionWins) {
    test::TempFolder folder;
    const std::string cfg = configFilePath(folder.path());
    const std::string longPath = "/" + std::string(119, 'y');
    ASSERT_TRUE(recordRecentFile(cfg, longPath));
    RecordImage image(*readWholeFile(cfg));
    ConfigRecord other;
    other.Path = "/elsewhere.vdh";
    image.write(2, other.encode());
    ASSERT_TRUE(writeFileAtomically(cfg, image.bytes()));
    EXPECT_EQ(readConfiguration(cfg).recent[0], "/elsewhere.vdh");
    // Without a companion at all the records are read as they are.
    ASSERT_TRUE(removeFile(fullNamesPath(cfg)));
    EXPECT_EQ(readConfiguration(cfg).recent[0], "/elsewhere.vdh");
}

TEST(ConfigFile, RecordLayoutAndTheExitRecord) {
    test::TempFolder folder;
    const std::string cfg = configFilePath(folder.path());
    EXPECT_EQ(cfg, folder.file("Vardenholt_Configuration_File.cfg"));
    ASSERT_TRUE(recordRecentFile(cfg, "B.vdh"));
    ASSERT_TRUE(writeExitRecord(cfg, -3000, 1500, "/home/me/A.vdh"));
    const auto bytes = *readWholeFile(cfg);
    ASSERT_EQ(bytes.size(), 900u);
    EXPECT_EQ(bytes[0], 0x48);  // -3000 little-endian
    EXPECT_EQ(bytes[1], 0xF4);
    EXPECT_EQ(bytes[2], 0xDC);  // 1500
    EXPECT_EQ(bytes[3], 0x05);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 18), "/home/me/A.vdh");
    EXPECT_EQ(bytes[99], ' ');
    EXPECT_EQ(std::string(bytes.begin() + 104, bytes.begin() + 109), "B.vdh");
    const Configuration c = readConfiguration(cfg);
    EXPECT_EQ(c.left, -3000);
    EXPECT_EQ(c.top, 1500);
    EXPECT_EQ(c.lastFile, "/home/me/A.vdh");
    EXPECT_EQ(c.recent, listOf({"B.vdh"}));
    // The recent list keeps record 1.
    ASSERT_TRUE(recordRecentFile(cfg, "C.vdh"));
    EXPECT_EQ(readConfiguration(cfg).lastFile, "/home/me/A.vdh");
}

TEST(ConfigFile, MissingShortAndHostileFilesReadAsWhatTheyHold) {
    test::TempFolder folder;
    EXPECT_EQ(readConfiguration(folder.file("none.cfg")).lastFile, "");
    EXPECT_EQ(readConfiguration(folder.path()).recent, RecentFiles{});  // a folder, not a file

    // Record 1 and half of record 2: the cut record reads as empty.
    std::vector<std::uint8_t> bytes(150, ' ');
    bytes[0] = 10;
    bytes[1] = 0;
    bytes[2] = 0;
    bytes[3] = 0;
    const Configuration c = parseConfiguration(bytes);
    EXPECT_EQ(c.left, 10);
    EXPECT_EQ(c.lastFile, "");
    EXPECT_EQ(c.recent[0], "");

    // Zero bytes, control bytes and 0xFF everywhere: read without harm, and rewritable.
    std::vector<std::uint8_t> junk(5000, 0xFF);
    for (std::size_t i = 0; i < junk.size(); i += 7) junk[i] = 0;
    const std::string cfg = folder.file("junk.cfg");
    ASSERT_TRUE(writeFileAtomically(cfg, junk));
    const Configuration j = readConfiguration(cfg);
    EXPECT_EQ(j.left, -256);  // bytes 00 FF
    ASSERT_TRUE(recordRecentFile(cfg, "A"));
    EXPECT_EQ(readWholeFile(cfg)->size(), 900u);
    EXPECT_EQ(readConfiguration(cfg).recent[0], "A");
}

}  // namespace
}  // namespace vh
