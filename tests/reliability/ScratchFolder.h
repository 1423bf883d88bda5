// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test with an empty folder of its own, removed afterwards: in the
// temporary folder, or in the private tmpfs for tests that make device
// nodes, FIFOs and links (skipped, with the reason, where there is none).

#include "PrivateTmpfs.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <filesystem>
#include <string>

namespace zorvik::test {

// Sets the time of the entry's last change (a link's own) `hours` back.
inline void MakeOlder(const std::filesystem::path& entry, int hours)
{
    const timespec then{std::time(nullptr) - hours * 3600, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry;
}

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeFolderIn(std::filesystem::temp_directory_path(), "zorvik-" + std::to_string(::getpid()) + "-");
    }
    void TearDown() override
    {
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }

    void MakeFolderIn(const std::filesystem::path& place, const std::string& prefix)
    {
        folder_ = place / (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    std::filesystem::path folder_;
};

class TmpfsFolderTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        std::string why;
        const std::string tmpfs = PrivateTmpfs(why);
        if (tmpfs.empty())
            GTEST_SKIP() << why;
        MakeFolderIn(tmpfs, "");
    }
};

} // namespace zorvik::test
