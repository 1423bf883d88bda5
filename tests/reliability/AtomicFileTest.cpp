// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file must replace only regular files, and those atomically: a
// link is followed and stays a link, a FIFO or character device is written
// into as a stream, and nothing else is touched. Every case runs in a tmpfs
// of a private mount namespace, with a scratch dev folder of its own.

#include "common/AtomicFile.h"

#include "common/Error.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public test::TmpfsFolderTest {
protected:
    void SetUp() override
    {
        TmpfsFolderTest::SetUp();
        if (!IsSkipped())
            fs::create_directories(folder_ / "dev");
    }

    static std::string Contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    // Every entry under the folder with its type, links not followed.
    std::map<fs::path, fs::file_type> Entries() const
    {
        std::map<fs::path, fs::file_type> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            entries[entry.path().lexically_relative(folder_)] = entry.symlink_status().type();
        return entries;
    }

    // A device node in the scratch dev folder (only root may make one).
    fs::path Device(const char* name, unsigned minor)
    {
        const fs::path device = folder_ / "dev" / name;
        if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
            ADD_FAILURE() << "cannot make " << device;
        return device;
    }

    static std::string FailureOf(const fs::path& target)
    {
        try {
            WriteFileAtomically(target, "NEW");
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::FileWrite);
            EXPECT_EQ(error.path(), target.string());
            return error.detail();
        }
        return "no error";
    }

};

struct RegularCase {
    const char* name;
    // Makes the scene in the folder; the target is "out.mid".
    std::function<void(const fs::path& folder)> make;
    const char* landsIn; // where "NEW" must end up, or null when refused
    const char* reason;  // part of the refusal
};

TEST_F(AtomicFileTest, RegularFilesAreReplacedAndEverythingElseStays)
{
    const auto old = [](const fs::path& file) { Put(file, "OLD"); };
    const RegularCase cases[] = {
        {"a new file", [](const fs::path&) {}, "out.mid", nullptr},
        {"an old file", [&](const fs::path& f) { old(f / "out.mid"); }, "out.mid", nullptr},
        {"a link to a file in another folder",
         [&](const fs::path& f) {
             fs::create_directories(f / "real");
             old(f / "real" / "a.mid");
             fs::create_symlink("real/a.mid", f / "out.mid");
         },
         "real/a.mid", nullptr},
        {"a chain of links",
         [&](const fs::path& f) {
             old(f / "a.mid");
             fs::create_symlink("a.mid", f / "b");
             fs::create_symlink(f / "b", f / "out.mid");
         },
         "a.mid", nullptr},
        {"a link to nowhere", [](const fs::path& f) { fs::create_symlink("missing.mid", f / "out.mid"); }, nullptr,
         "leads nowhere"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "out.mid"); }, nullptr, "a folder"},
        {"a link to a folder",
         [](const fs::path& f) {
             fs::create_directories(f / "real");
             fs::create_symlink("real", f / "out.mid");
         },
         nullptr, "a folder"},
    };
    for (const RegularCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        c.make(folder_);
        const auto before = Entries();
        if (c.landsIn) {
            WriteFileAtomically(folder_ / "out.mid", "NEW");
            EXPECT_EQ(Contents(folder_ / c.landsIn), "NEW");
        } else {
            EXPECT_NE(FailureOf(folder_ / "out.mid").find(c.reason), std::string::npos);
        }
        // The same entries of the same types: links stay links, no temporary.
        auto after = Entries();
        if (before.empty())
            after.erase("out.mid");
        EXPECT_EQ(after, before);
    }
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsRights)
{
    const fs::path file = folder_ / "Complog.txt";
    Put(file, "OLD");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    WriteFileAtomically(file, "NEW");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// What a user who is not root gets when he writes `target`: "replaced",
// the refusal's reason, or what stopped the test itself.
std::string AsAnotherUser(const fs::path& target)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string outcome = "replaced";
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) {
            outcome = "cannot become another user";
        } else {
            try {
                WriteFileAtomically(target, "NEW");
            } catch (const Error& error) {
                outcome = error.path() == target.string() ? error.detail() : "another file named";
            }
        }
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string outcome;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        outcome.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return outcome;
}

TEST_F(AtomicFileTest, AFileTheUserMayNotWriteIsNotReplacedButRootReplacesIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    fs::permissions(folder_, fs::perms::all); // the other user may make files here
    const struct {
        const char* name;
        fs::perms mode;
        bool ownedByTheUser;
        const char* outcome;
    } cases[] = {
        {"the user's own read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         true, "read-only"},
        {"another user's file", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read, false,
         "read-only"},
        {"a file the user may write", fs::perms::owner_read | fs::perms::owner_write, true, "replaced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder_ / "ro.mid";
        fs::remove(file);
        Put(file, "OLD");
        if (c.ownedByTheUser) {
            ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        }
        fs::permissions(file, c.mode);
        const std::string outcome = AsAnotherUser(file);
        EXPECT_NE(outcome.find(c.outcome), std::string::npos) << outcome;
        EXPECT_EQ(Contents(file), std::string(c.outcome) == "replaced" ? "NEW" : "OLD");
        // The file and the dev folder, no temporary.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
    }
    // Root keeps the ordinary behaviour: the rename replaces the file.
    const fs::path file = folder_ / "root.mid";
    Put(file, "OLD");
    fs::permissions(file, fs::perms::owner_read);
    WriteFileAtomically(file, "NEW");
    EXPECT_EQ(Contents(file), "NEW");
}

TEST_F(AtomicFileTest, AStaleTemporaryOfTheSameFileGoesAndNothingElse)
{
    const struct {
        const char* name;
        int hours;
        bool goes;
    } entries[] = {
        {"out.mid.tmp-0123abcd", 48, true}, // a killed write's
        {"out.mid.tmp-89abcdef", 2, false}, // perhaps still being written
        {"out.mid.tmp-mine", 48, false},    // not a name of ours
        {"other.mid.tmp-0123abcd", 48, false},
        {"out.mid.tmp-0123abcde", 48, false},
    };
    for (const auto& entry : entries) {
        Put(folder_ / entry.name, "OLD");
        test::MakeOlder(folder_ / entry.name, entry.hours);
    }
    WriteFileAtomically(folder_ / "out.mid", "NEW");
    EXPECT_EQ(Contents(folder_ / "out.mid"), "NEW");
    for (const auto& entry : entries)
        EXPECT_EQ(fs::exists(folder_ / entry.name), !entry.goes) << entry.name;
}

TEST_F(AtomicFileTest, StandardOutputThroughItsLinkReceivesTheBytesAndTheLinkStays)
{
    // As `-o /dev/stdout` with the output piped to another program.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const fs::path stdoutLink = folder_ / "dev" / "stdout";
    fs::create_symlink("/proc/self/fd/" + std::to_string(pipe[1]), stdoutLink);
    const auto before = Entries();
    WriteFileAtomically(stdoutLink, "MThd bytes");
    ::close(pipe[1]);
    char buffer[64] = {};
    const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
    ::close(pipe[0]);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "MThd bytes");
    EXPECT_EQ(Entries(), before);
}

TEST_F(AtomicFileTest, FifoWithAReaderReceivesTheBytesAndStaysAFifo)
{
    const fs::path fifo = folder_ / "temp.mid";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader is open before the write; the bytes fit the pipe's buffer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto before = Entries();
    WriteFileAtomically(fifo, "MThd bytes");
    char buffer[64] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "MThd bytes");
    EXPECT_EQ(Entries(), before);
}

TEST_F(AtomicFileTest, FifoWithoutAReaderFailsInsteadOfWaiting)
{
    const fs::path fifo = folder_ / "out.mid";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto before = Entries();
    EXPECT_NE(FailureOf(fifo).find("nobody reads"), std::string::npos);
    EXPECT_EQ(Entries(), before);
}

TEST_F(AtomicFileTest, DevicesAndLinksToThemAreWrittenIntoNotReplaced)
{
    const fs::path null = Device("null", 3);
    const fs::path full = Device("full", 7);
    fs::create_symlink("dev/null", folder_ / "out.mid");
    fs::create_symlink("dev/full", folder_ / "full.mid");
    const auto before = Entries();
    for (const fs::path& target : {null, folder_ / "out.mid"})
        EXPECT_NO_THROW(WriteFileAtomically(target, "NEW")) << target;
    for (const fs::path& target : {full, folder_ / "full.mid"})
        EXPECT_NE(FailureOf(target).find("the disk is full"), std::string::npos) << target;
    EXPECT_EQ(Entries(), before);
}

} // namespace
} // namespace zorvik
