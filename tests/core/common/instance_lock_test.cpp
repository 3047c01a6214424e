/*
 * Checks the lock that lets only one holder use a folder at a time. A second acquire fails while
 * the first holder keeps the lock and succeeds after release, after the holder is destroyed, or
 * never for a missing folder.
 */
#include "core/common/instance_lock.h"

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempFolder folder;
    InstanceLock first;
    ASSERT_TRUE(first.acquire(folder.path()));
    InstanceLock second;
    EXPECT_FALSE(second.acquire(folder.path()));
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_TRUE(second.acquire(folder.path()));
}

TEST(InstanceLock, TheLockFileStaysEmptyAndAFolderThatIsMissingFails) {
    test::TempFolder folder;
    {
        InstanceLock lock;
        ASSERT_TRUE(lock.acquire(folder.path()));
        // Acquiring creates the lock file but writes nothing to it.
        EXPECT_EQ(fileSize(folder.file(kInstanceLockName)), 0u);
    }
    InstanceLock again;
    EXPECT_TRUE(again.acquire(folder.path()));  // a lock left behind by an ended holder is free
    InstanceLock nowhere;
    EXPECT_FALSE(nowhere.acquire(folder.file("no/such/folder")));
}

}  // namespace
}  // namespace vh
