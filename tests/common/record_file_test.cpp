/*
 * Checks a store of numbered fixed-size records kept in memory (RecordImage) and on disk
 * (RecordFile), along with whole-file helpers. Records are numbered from 1 and take 100 bytes
 * each. Writing record 3 into an empty image gives three records with zero-filled gaps, and 250
 * bytes read as two records. Atomic writes and copies either replace the target whole or leave it
 * as it was, with no stray entries. Reading a FIFO fails at once instead of blocking.
 */
#include "common/record_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/file_ops.h"
#include "support/temp_folder.h"

namespace vh {
namespace {

// Returns a Record whose bytes are all `byte`, so a read can be compared against a known pattern.
Record filled(std::uint8_t byte) {
    Record r;
    r.fill(byte);
    return r;
}

TEST(RecordImage, WritePastTheEndLeavesZeroGaps) {
    RecordImage image;
    image.write(3, filled(7));
    EXPECT_EQ(image.recordCount(), 3);
    EXPECT_EQ(*image.read(1), filled(0));
    EXPECT_EQ(*image.read(3), filled(7));
    // Index 0 and any index past recordCount() read as empty, since numbering starts at 1.
    EXPECT_FALSE(image.read(4).has_value());
    EXPECT_FALSE(image.read(0).has_value());
    // After truncating to one record, the image holds 100 bytes.
    image.truncate(1);
    EXPECT_EQ(image.bytes().size(), 100u);
}

TEST(RecordImage, PartialLastRecordDoesNotRead) {
    RecordImage image(std::vector<std::uint8_t>(250, 1));
    EXPECT_EQ(image.recordCount(), 2);
    EXPECT_FALSE(image.read(3).has_value());
}

TEST(RecordFile, ReadsAndWritesOnDisk) {
    test::TempFolder folder;
    const std::string path = folder.file("records.tmp");
    RecordFile file;
    ASSERT_TRUE(file.open(path));
    EXPECT_TRUE(file.write(5, filled(9)));
    EXPECT_EQ(file.recordCount(), 5);
    EXPECT_EQ(*file.read(2), filled(0));
    EXPECT_EQ(*file.read(5), filled(9));
    EXPECT_FALSE(file.read(6).has_value());
    file.close();
    // Five records of 100 bytes each make 500 bytes on disk. Once closed, the file gives no
    // records back.
    EXPECT_EQ(*fileSize(path), 500u);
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
    // A copy from a missing source fails and leaves the earlier copy.vdh unchanged.
    EXPECT_FALSE(copyFileAtomically(folder.file("none"), folder.file("copy.vdh")));
    EXPECT_EQ(*readWholeFile(folder.file("copy.vdh")), (std::vector<std::uint8_t>{4}));
    // Exactly two entries remain, loan.vdh and copy.vdh, so no failed or finished write left a
    // temporary file behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST(FileOps, FifoIsRefusedWithoutWaiting) {
    test::TempFolder folder;
    const std::string fifo = folder.file("pipe");
    // The FIFO has no writer, so a plain blocking open for reading would wait. The test returning
    // shows that readWholeFile refuses it instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(readWholeFile(fifo).has_value());
}

}  // namespace
}  // namespace vh
