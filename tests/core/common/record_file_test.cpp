/*
 * Checks fixed 100-byte records numbered from 1, kept in memory by RecordImage and on disk by
 * RecordFile. Writing past the end pads the gap with zero records. A torn trailing record is
 * neither counted nor read, and the next write replaces it whole. It also checks that whole-file
 * writes and copies replace a file entirely or not at all, write through symbolic links, and
 * refuse a FIFO.
 */
#include "core/common/record_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "core/common/file_ops.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

// A record with every byte set to the same value, so records are easy to tell apart.
Record filled(std::uint8_t byte) {
    Record r;
    r.fill(byte);
    return r;
}

TEST(RecordImage, WritePastTheEndLeavesZeroGaps) {
    RecordImage image;
    // Writing record 3 into an empty image creates records 1 and 2 as all zeros.
    image.write(3, filled(7));
    EXPECT_EQ(image.recordCount(), 3);
    EXPECT_EQ(*image.read(1), filled(0));
    EXPECT_EQ(*image.read(3), filled(7));
    EXPECT_FALSE(image.read(4).has_value());
    // Record 0 is out of range, since numbering starts at 1.
    EXPECT_FALSE(image.read(0).has_value());
    // Truncating keeps the first n records, here one record of 100 bytes.
    image.truncate(1);
    EXPECT_EQ(image.bytes().size(), 100u);
}

// A schedule grows by appending; a torn last record is written over whole; a middle one in place.
TEST(RecordImage, WritesAppendCompleteATornRecordAndOverwrite) {
    // 250 bytes is two whole records and half of a third.
    RecordImage image(std::vector<std::uint8_t>(250, 1));
    // The 50 torn bytes are replaced, so the size is 300, not 350.
    image.write(3, filled(7));
    EXPECT_EQ(image.bytes().size(), 300u);
    EXPECT_EQ(*image.read(2), filled(1));
    EXPECT_EQ(*image.read(3), filled(7));
    image.write(4, filled(8));
    EXPECT_EQ(image.bytes().size(), 400u);
    EXPECT_EQ(*image.read(4), filled(8));
    // Overwriting a middle record leaves the count and its neighbours unchanged.
    image.write(2, filled(9));
    EXPECT_EQ(image.recordCount(), 4);
    EXPECT_EQ(*image.read(2), filled(9));
    EXPECT_EQ(*image.read(3), filled(7));
}

TEST(RecordImage, PartialLastRecordDoesNotRead) {
    RecordImage image(std::vector<std::uint8_t>(250, 1));
    // 250 / 100 gives two whole records; the torn third is not counted.
    EXPECT_EQ(image.recordCount(), 2);
    EXPECT_FALSE(image.read(3).has_value());
}

TEST(RecordFile, ReadsAndWritesOnDisk) {
    test::TempFolder folder;
    const std::string path = folder.file("records.tmp");
    RecordFile file;
    // Opening a path where no file exists yet succeeds.
    ASSERT_TRUE(file.open(path));
    EXPECT_TRUE(file.write(5, filled(9)));
    EXPECT_EQ(file.recordCount(), 5);
    EXPECT_EQ(*file.read(2), filled(0));
    EXPECT_EQ(*file.read(5), filled(9));
    EXPECT_FALSE(file.read(6).has_value());
    file.close();
    // Once closed, the file on disk holds the five padded records, 500 bytes.
    EXPECT_EQ(*fileSize(path), 500u);
    // After close, reads give no value.
    EXPECT_FALSE(file.read(1).has_value());
}

TEST(FileOps, AtomicWriteReplacesWholeOrNothing) {
    test::TempFolder folder;
    const std::string path = folder.file("loan.vdh");
    ASSERT_TRUE(writeFileAtomically(path, {1, 2, 3}));
    EXPECT_EQ(*readWholeFile(path), (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_TRUE(writeFileAtomically(path, {4}));
    EXPECT_EQ(*readWholeFile(path), (std::vector<std::uint8_t>{4}));
    // A folder that does not exist: nothing is written, nothing is left behind.
    EXPECT_FALSE(writeFileAtomically(folder.file("missing/loan.vdh"), {1}));
    EXPECT_TRUE(copyFileAtomically(path, folder.file("copy.vdh")));
    EXPECT_EQ(*readWholeFile(folder.file("copy.vdh")), (std::vector<std::uint8_t>{4}));
    // A failed copy leaves the existing destination as it was.
    EXPECT_FALSE(copyFileAtomically(folder.file("none"), folder.file("copy.vdh")));
    EXPECT_EQ(*readWholeFile(folder.file("copy.vdh")), (std::vector<std::uint8_t>{4}));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    // Only loan.vdh and copy.vdh remain, so neither the successful nor the failed writes left
    // temporary files behind.
    EXPECT_EQ(entries, 2u);
}

// A save onto a symbolic link writes through to the file it points to; the link stays a link and
// the file keeps its permission bits.
TEST(FileOps, AtomicWriteThroughASymbolicLink) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    fs::create_directory(folder.file("real"));
    const std::string real = folder.file("real/loan.vdh");
    ASSERT_TRUE(writeFileAtomically(real, {1}));
    // A distinct mode is set so the test can check it survives each replacement.
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    struct Case {
        const char* link;
        std::string target;  // as the link holds it
    };
    // A relative target, an absolute target, and a link that points to another link.
    const Case cases[] = {{"relative.vdh", "real/loan.vdh"}, {"absolute.vdh", real}, {"chain.vdh", "relative.vdh"}};
    std::uint8_t value = 2;
    for (const Case& c : cases) {
        const std::string link = folder.file(c.link);
        // A relative target is resolved from the folder that holds the link.
        fs::create_symlink(c.target, link);
        ASSERT_TRUE(writeFileAtomically(link, {value})) << c.link;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << c.link;
        EXPECT_EQ(*readWholeFile(real), std::vector<std::uint8_t>{value}) << c.link;
        struct stat st {};
        ASSERT_EQ(::stat(real.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << c.link;
        ++value;
    }
    // A dangling link gets its file; a loop of links is refused without touching anything.
    const std::string dangling = folder.file("dangling.vdh");
    fs::create_symlink("real/new.vdh", dangling);
    // Writing through a link whose target does not exist creates that target.
    ASSERT_TRUE(writeFileAtomically(dangling, {9}));
    EXPECT_EQ(*readWholeFile(folder.file("real/new.vdh")), std::vector<std::uint8_t>{9});
    fs::create_symlink("loop-b", folder.file("loop-a"));
    fs::create_symlink("loop-a", folder.file("loop-b"));
    // The two links point at each other, so no target can be found and the write fails.
    EXPECT_FALSE(writeFileAtomically(folder.file("loop-a"), {1}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("loop-a"))));
}

TEST(FileOps, FifoIsRefusedWithoutWaiting) {
    test::TempFolder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // readWholeFile returns no value for a FIFO instead of blocking while it waits for a writer.
    EXPECT_FALSE(readWholeFile(fifo).has_value());
}

}  // namespace
}  // namespace vh
