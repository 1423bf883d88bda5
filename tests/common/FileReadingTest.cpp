// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileReading.h"

#include "common/Error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace zorvik {
namespace {

// Checks reading a file whole, up to a byte limit, or piece by piece until the callback has had
// enough, and the error raised for a path that cannot be read. Each test works in a temporary
// folder named after the test, made before it and removed with its contents after it. `Write` puts
// the bytes into one fixed file there, so a second call in the same test would replace the first.
class FileReadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zorvik-reading-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::string& bytes)
    {
        const std::filesystem::path path = folder_ / "file";
        // Binary mode keeps line ends as they are. The temporary stream closes at the end of the
        // statement, so the bytes are in the file before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(FileReadingTest, TakesAsManyBytesAsAsked)
{
    // Larger than one piece of the read loop, with a NUL and a line end inside.
    std::string bytes(200000, 'x');
    bytes[70000] = '\0';
    bytes[131071] = '\r';
    const std::filesystem::path path = Write(bytes);
    struct Case {
        std::size_t most;
        std::size_t expected;
    };
    // The limits cover none, a few, one byte past 65536, the exact size and one beyond it, which
    // returns just what the file has.
    for (const Case c : {Case{kWholeFile, bytes.size()}, Case{0, 0}, Case{12, 12}, Case{65537, 65537},
                         Case{bytes.size(), bytes.size()}, Case{bytes.size() + 1, bytes.size()}})
        EXPECT_EQ(ReadFileBytes(path, c.most), bytes.substr(0, c.expected)) << c.most;
}

TEST_F(FileReadingTest, PiecesStopWhenTheTakerHasEnough)
{
    const std::filesystem::path path = Write(std::string(300000, 'y'));
    int pieces = 0;
    std::size_t total = 0;
    ReadFilePieces(path, [&](std::string_view piece) {
        total += piece.size();
        // The second piece returns false, which must end the reading at once.
        return ++pieces < 2;
    });
    EXPECT_EQ(pieces, 2);
    EXPECT_LT(total, 300000u);
    EXPECT_EQ(ReadFileBytes(path).size(), 300000u);
}

TEST_F(FileReadingTest, MissingFileAndFolderAreReadErrorsNamingThePath)
{
    for (const std::filesystem::path& path : {folder_ / "absent", folder_}) {
        try {
            ReadFileBytes(path);
            // Reached only when the call did not throw.
            ADD_FAILURE() << "no error for " << path;
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::FileRead) << path;
            EXPECT_EQ(error.path(), path.string());
        }
    }
}

} // namespace
} // namespace zorvik
