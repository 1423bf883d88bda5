// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a text file that is not what a text file should be: too long, a
// folder, a FIFO, a device. The answer comes at once and names the file;
// only a little more than the longest text is ever read.

#include "common/TextFile.h"

#include "common/Error.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public test::TmpfsFolderTest {
protected:
    fs::path Put(const char* name, const std::string& bytes)
    {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }

    // The kind of the failure, or nothing when the file was read.
    static std::optional<ErrorKind> FailureOf(const fs::path& path, TextFileKinds kinds)
    {
        try {
            ReadTextFile(path, kinds);
        } catch (const Error& error) {
            EXPECT_EQ(error.path(), path.string());
            return error.kind();
        }
        return std::nullopt;
    }

};

TEST_F(TextFileTest, TheLongestTextIsTakenAndOneCharacterMoreIsNot)
{
    const std::string longest(kLongestText, 'E');
    std::string cyrillic;
    std::string utf16 = "\xFF\xFE";
    for (std::size_t i = 0; i < kLongestText; ++i) {
        cyrillic += "Ж";
        utf16 += std::string("\x16\x04", 2);
    }
    const struct {
        const char* name;
        std::string bytes;
        std::optional<ErrorKind> failure;
    } cases[] = {
        {"the longest", longest, std::nullopt},
        {"the longest in UTF-8 Cyrillic", cyrillic, std::nullopt},
        {"the longest in UTF-16", utf16, std::nullopt},
        {"one more", longest + "E", ErrorKind::TextTooLong},
        {"one more in UTF-8 Cyrillic", cyrillic + "Ж", ErrorKind::TextTooLong},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FailureOf(Put("text.txt", c.bytes), TextFileKinds::PlainFilesOnly), c.failure) << c.name;
    }
    EXPECT_EQ(ReadTextFile(Put("text.txt", cyrillic), TextFileKinds::PlainFilesOnly),
              std::string(kLongestText, '\xC6'));
}

TEST_F(TextFileTest, AHugeFileIsRefusedAfterReadingOnlyItsBeginning)
{
    const fs::path huge = folder_ / "huge.txt";
    std::ofstream(huge).close();
    fs::resize_file(huge, 12ull << 20); // sparse: quick to make, slow if read whole
    EXPECT_EQ(FailureOf(huge, TextFileKinds::PipesAndDevices), ErrorKind::TextTooLong);
}

TEST_F(TextFileTest, WhatIsNoPlainFileIsRefusedAtOnceWhereOnlyFilesAreTaken)
{
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = folder_ / "zero";
    if (::mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
        GTEST_SKIP() << "cannot make a device node (needs root)";
    const struct {
        fs::path path;
        TextFileKinds kinds;
        std::optional<ErrorKind> failure;
    } cases[] = {
        {folder_, TextFileKinds::PipesAndDevices, ErrorKind::FileRead},
        {folder_ / "missing", TextFileKinds::PipesAndDevices, ErrorKind::FileRead},
        {fifo, TextFileKinds::PlainFilesOnly, ErrorKind::FileRead}, // no writer: would wait for ever
        {zero, TextFileKinds::PlainFilesOnly, ErrorKind::FileRead},
        {zero, TextFileKinds::PipesAndDevices, ErrorKind::TextTooLong}, // endless
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.path, c.kinds), c.failure) << c.path;
}

TEST_F(TextFileTest, AFifoWithAWriterIsReadWherePipesAreTaken)
{
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << std::string("\xFF\xFE" "P\0A\0R\0I\0S\0", 12); });
    const std::string text = ReadTextFile(fifo, TextFileKinds::PipesAndDevices);
    writer.join();
    EXPECT_EQ(text, "PARIS");
}

} // namespace
} // namespace zorvik
