// Replacing a file through a temporary and a rename must not replace what
// is not a plain file: a FIFO or a device is written into, a link that
// leads to one is left alone.

#include "common/AtomicFile.h"

#include "common/Error.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public test::ScratchFolderTest {
protected:
    static std::string Contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Only the entries the test made itself, no temporary left over.
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }
};

TEST_F(AtomicFileTest, FifoWithAReaderReceivesTheBytesAndStaysAFifo)
{
    const fs::path fifo = folder_ / "temp.mid";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader is open before the write; the bytes fit the pipe's buffer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteFileAtomically(fifo, "MThd bytes");
    char buffer[64] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "MThd bytes");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, FifoWithoutAReaderFailsInsteadOfWaiting)
{
    const fs::path fifo = folder_ / "out.mid";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        WriteFileAtomically(fifo, "bytes");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::FileWrite);
        EXPECT_EQ(error.path(), fifo.string());
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, LinkToAFifoIsRefusedAndKept)
{
    const fs::path fifo = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = folder_ / "out.mid";
    fs::create_symlink(fifo, link);
    EXPECT_THROW(WriteFileAtomically(link, "bytes"), Error);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(AtomicFileTest, FolderIsRefusedAndLeftAlone)
{
    const fs::path folder = folder_ / "temp.mid";
    fs::create_directories(folder);
    EXPECT_THROW(WriteFileAtomically(folder, "bytes"), Error);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, CharacterDeviceIsWrittenIntoNotReplaced)
{
    // The null device, made here when permitted (as root); elsewhere the
    // system's own would be the only one and is not ours to risk.
    const fs::path device = folder_ / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    WriteFileAtomically(device, "bytes");
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device)));
    EXPECT_EQ(Entries(), 1u);
}

} // namespace
} // namespace zorvik
