/*
 * Checks that installWorkingFile replaces an existing working file with the given bytes and writes
 * the same bytes as the undo copy, and that it reports failure when the folder does not exist.
 */
#include "core/formats/working_files.h"

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

TEST(WorkingFiles, InstallReplacesTheWorkingFileAndTakesTheUndoCopy) {
    test::TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(workingFilePath(folder.path()), std::vector<std::uint8_t>(500, 1)));
    const std::vector<std::uint8_t> fresh(300, 2);
    ASSERT_TRUE(installWorkingFile(folder.path(), fresh));
    EXPECT_EQ(*readWholeFile(folder.file("Vardenholt_Working_File.tmp")), fresh);
    EXPECT_EQ(*readWholeFile(folder.file("Vardenholt_Original_File.tmp")), fresh);
    EXPECT_FALSE(installWorkingFile(folder.file("no/such/folder"), fresh));
}

}  // namespace
}  // namespace vh
