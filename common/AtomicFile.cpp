#include "common/AtomicFile.h"

#include "common/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace zorvik {

namespace {

// A name already taken is retried with another; any other failure is final.
constexpr int kNameAttempts = 64;

std::filesystem::path TemporaryCandidate(const std::filesystem::path& target, std::mt19937_64& random)
{
    std::filesystem::path candidate = target;
    candidate += ".tmp-" + std::to_string(random() % 0x100000000ULL);
    return candidate;
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) : target_(target)
    {
        std::mt19937_64 random(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^ reinterpret_cast<std::uintptr_t>(this)));
        for (int attempt = 0; attempt < kNameAttempts && !file_; ++attempt) {
            path_ = TemporaryCandidate(target, random);
            // "x": created exclusively, fails on any existing entry or link.
            file_ = std::fopen(path_.string().c_str(), "wbx");
            if (!file_ && errno != EEXIST)
                Fail(std::strerror(errno));
        }
        if (!file_)
            Fail("no free temporary file name");
    }

    ~TemporaryFile()
    {
        if (file_)
            std::fclose(file_);
        if (!committed_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(std::string_view bytes)
    {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            Fail(std::strerror(errno));
        std::FILE* file = file_;
        file_ = nullptr;
        if (std::fclose(file) != 0)
            Fail(std::strerror(errno));
    }

    void Commit()
    {
        std::error_code error;
        std::filesystem::rename(path_, target_, error);
        if (error)
            Fail(error.message());
        committed_ = true;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw Error(ErrorKind::FileWrite, PathToUtf8(target_), reason);
    }

    std::filesystem::path target_;
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

// A FIFO, a device or a socket: renaming over it would replace the node
// itself (as root even /dev/null).
bool IsSpecial(const std::filesystem::file_status& status)
{
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status) && !std::filesystem::is_symlink(status);
}

void WriteInPlace(const std::filesystem::path& target, std::string_view bytes)
{
    const auto fail = [&] { throw Error(ErrorKind::FileWrite, PathToUtf8(target), std::strerror(errno)); };
    // Non-blocking open: a FIFO that nobody reads fails at once instead of
    // waiting for a reader; the writing itself blocks as usual.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail();
    const int flags = ::fcntl(fd, F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    while (ok && !bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else
            ok = written < 0 && errno == EINTR;
    }
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    if (!ok)
        fail();
}

} // namespace

std::string PathToUtf8(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes)
{
    // A link is replaced, never followed, so a planted one cannot redirect
    // the write; one that leads to a device or FIFO is not ours to replace.
    std::error_code error;
    const auto own = std::filesystem::symlink_status(target, error);
    if (IsSpecial(own)) {
        WriteInPlace(target, bytes);
        return;
    }
    if (std::filesystem::is_symlink(own) && IsSpecial(std::filesystem::status(target, error)))
        throw Error(ErrorKind::FileWrite, PathToUtf8(target), "a link to a device or FIFO, left as it is");
    TemporaryFile temporary(target);
    temporary.Write(bytes);
    temporary.Commit();
}

} // namespace zorvik
