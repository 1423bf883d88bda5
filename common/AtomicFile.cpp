// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AtomicFile.h"

#include "common/Error.h"
#include "common/LeftOvers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace zorvik {

namespace {

// A name already taken is retried with another; any other failure is final.
constexpr int kNameAttempts = 64;

// A temporary is named after its file: "out.mid.tmp-0123abcd".
constexpr const char* kTemporaryInfix = ".tmp-";
// Must equal the width that RandomSuffix prints, since IsTemporaryOf recognises a temporary by its
// exact length.
constexpr std::size_t kSuffixDigits = 8;

std::string RandomSuffix(std::random_device& random)
{
    char suffix[16];
    // The zero padding keeps the length fixed: a draw of 0x1f becomes "0000001f".
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    return suffix;
}

// The temporaries of this target, as CreateTemporary names them.
bool IsTemporaryOf(const std::filesystem::path& target, std::string_view name)
{
    const std::string prefix = target.filename().string() + kTemporaryInfix;
    // For "out.mid" the prefix has 12 characters, so only names of exactly 20 match;
    // "out.mid.tmp-0123abcd.bak" is not taken for a temporary.
    return name.size() == prefix.size() + kSuffixDigits && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace

std::string WriteFailureReason(int errorNumber)
{
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        return std::string("the disk is full (") + std::strerror(errorNumber) + ")";
    return std::strerror(errorNumber);
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

OutputFile::OutputFile(const std::filesystem::path& target) : target_(target)
{
    struct stat own {};
    // lstat describes the link itself, and stat below what it leads to. ENOENT here just means a
    // new file; any other failure ends the construction.
    const bool exists = ::lstat(target.c_str(), &own) == 0;
    if (!exists && errno != ENOENT)
        Fail(WriteFailureReason(errno));
    const bool link = exists && S_ISLNK(own.st_mode);
    struct stat named = own;
    if (link && ::stat(target.c_str(), &named) != 0)
        Fail(errno == ENOENT ? "a link that leads nowhere, left as it is" : WriteFailureReason(errno));
    if (exists && (S_ISFIFO(named.st_mode) || S_ISCHR(named.st_mode))) {
        OpenStream();
        return;
    }
    if (exists && S_ISDIR(named.st_mode))
        Fail("a folder, not a file");
    if (exists && !S_ISREG(named.st_mode))
        Fail("neither a file, a FIFO nor a character device");
    // As cp and editors do: a file the user may not write is not replaced
    // behind his back (root may, as everywhere in Unix).
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        Fail("the file is read-only; it is left as it is");
    // For a link the resolved path takes its place, because a rename over the link's own name
    // would replace the link instead of the file behind it.
    replaced_ = target;
    if (link) {
        std::error_code error;
        replaced_ = std::filesystem::canonical(target, error);
        if (error)
            Fail(error.message());
    }
    // An existing file passes on its permission bits, set-ID and sticky bits included; a new one
    // gets 0666 less the umask from the open itself.
    CreateTemporary(exists ? named.st_mode & 07777 : 0666, exists);
}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::OpenStream()
{
    streamed_ = true;
    // Non-blocking open: a FIFO that nobody reads fails at once instead of
    // waiting for a reader; the writing itself blocks as usual.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        Fail(errno == ENXIO ? "a FIFO that nobody reads" : WriteFailureReason(errno));
    const int flags = ::fcntl(fd_, F_GETFL);
    // Without this a full FIFO would make Write fail with EAGAIN instead of waiting for the
    // reader.
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // Saved first, as the close and unlink in Discard may change errno. Discard is called here
        // because a constructor that throws never runs the destructor.
        const int error = errno;
        Discard();
        Fail(WriteFailureReason(error));
    }
}

void OutputFile::CreateTemporary(unsigned mode, bool keepMode)
{
    // Those of an earlier write of the same file that was killed.
    RemoveLeftOvers(replaced_.parent_path().empty() ? "." : replaced_.parent_path(),
                    [&](std::string_view name) { return IsTemporaryOf(replaced_, name); });
    std::random_device random;
    // Ends as soon as a descriptor is held. O_EXCL turns a taken name into EEXIST, which leads to
    // another draw.
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        std::filesystem::path candidate = replaced_;
        candidate += kTemporaryInfix + RandomSuffix(random);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            temporary_ = candidate;
        else if (errno != EEXIST)
            Fail(WriteFailureReason(errno));
    }
    if (fd_ < 0)
        Fail("no free temporary file name");
    // The file keeps its rights, as an editor keeps them.
    if (keepMode && ::fchmod(fd_, mode) != 0) {
        const int error = errno;
        Discard();
        Fail(WriteFailureReason(error));
    }
}

void OutputFile::Write(std::string_view bytes)
{
    // One call may take only part of the bytes: if 4 of 10 are written, the next round offers the
    // other 6. An interrupted call is repeated unchanged.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            Fail(WriteFailureReason(written == 0 ? EIO : errno));
    }
}

void OutputFile::Commit()
{
    const int fd = fd_;
    // Cleared before the close, so that Discard, here or in the destructor, cannot close the same
    // number twice.
    fd_ = -1;
    // Some file systems report a failed write only at close, so this is checked before the rename
    // lets the new contents replace the old.
    if (::close(fd) != 0) {
        const int error = errno;
        Discard();
        Fail(WriteFailureReason(error));
    }
    if (streamed_)
        return;
    std::error_code error;
    // Both names lie in the same folder, which lets the rename swap the file in one step.
    std::filesystem::rename(temporary_, replaced_, error);
    if (error) {
        Discard();
        Fail(error.message());
    }
    // The name no longer belongs to this object; left set, the destructor would try to unlink it.
    temporary_.clear();
}

void OutputFile::Fail(const std::string& reason) const
{
    throw Error(ErrorKind::FileWrite, PathToUtf8(target_), reason);
}

// Resets both members, so a second call, such as the destructor's after a failed Commit, does
// nothing.
void OutputFile::Discard() noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes)
{
    // If Write or Commit throws, the destructor removes the temporary.
    OutputFile file(target);
    file.Write(bytes);
    file.Commit();
}

} // namespace zorvik
