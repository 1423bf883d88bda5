// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FileReading.h"

#include "common/AtomicFile.h"
#include "common/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorvik {

namespace {

// Reads a descriptor in pieces of at most 65536 bytes and hands each to a callback that can end
// the reading. Opening by path goes through a scoped descriptor, which must outlive the read loop.
// Both ways of collecting a string run through that same loop, so a failed read throws alike
// everywhere.
constexpr std::size_t kPiece = 65536;

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        const auto fail = [&](const char* reason) { throw Error(ErrorKind::FileRead, PathToUtf8(path), reason); };
        if (fd_ < 0)
            fail(std::strerror(errno));
        struct stat status {};
        if (::fstat(fd_, &status) != 0)
            fail(std::strerror(errno));
        if (S_ISDIR(status.st_mode))
            fail("a folder, not a file");
    }
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

void ReadPieces(int descriptor, const std::string& name, const std::function<bool(std::string_view)>& take)
{
    // The view given to `take` points into this buffer and the next read overwrites it, so `take`
    // must copy what it keeps.
    char buffer[kPiece];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0)
            return;
        // A signal arrived before any byte was read; nothing is lost by trying again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Error(ErrorKind::FileRead, name, std::strerror(errno));
        if (!take(std::string_view(buffer, static_cast<std::size_t>(got))))
            return;
    }
}

std::string ReadBytes(int descriptor, const std::string& name, std::size_t mostBytes)
{
    std::string bytes;
    if (mostBytes == 0)
        return bytes;
    ReadPieces(descriptor, name, [&](std::string_view piece) {
        // With mostBytes 70000 and full pieces, the first adds 65536 bytes and the second is cut
        // to 4464; the size then equals the limit and reading stops.
        bytes.append(piece.substr(0, mostBytes - bytes.size()));
        return bytes.size() < mostBytes;
    });
    return bytes;
}

void ReadFilePieces(const std::filesystem::path& path, const std::function<bool(std::string_view)>& take)
{
    const OpenFile file(path);
    ReadPieces(file.get(), PathToUtf8(path), take);
}

std::string ReadFileBytes(const std::filesystem::path& path, std::size_t mostBytes)
{
    const OpenFile file(path);
    return ReadBytes(file.get(), PathToUtf8(path), mostBytes);
}

} // namespace zorvik
