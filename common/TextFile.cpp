// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextFile.h"

#include "common/AtomicFile.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvik {

namespace {

// The most bytes kLongestText characters take in any encoding read: three
// in UTF-8 (a Windows-1251 sign is in the Basic Multilingual Plane), plus a
// byte order mark.
constexpr std::size_t kLargestFile = 3 * kLongestText + 3;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::string ReadTextFile(const std::filesystem::path& path, TextFileKinds kinds, std::size_t* unkept)
{
    const std::string name = PathToUtf8(path);
    const auto fail = [&](const std::string& reason) { throw Error(ErrorKind::FileRead, name, reason); };
    // Non-blocking for plain files only, so that a FIFO put in their place
    // is refused below instead of waiting for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | (kinds == TextFileKinds::PlainFilesOnly ? O_NONBLOCK : 0);
    const Descriptor file(::open(path.c_str(), flags));
    if (file.get() < 0)
        fail(std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        fail(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        fail("a folder, not a file");
    if (kinds == TextFileKinds::PlainFilesOnly && !S_ISREG(status.st_mode))
        fail("a folder, device or pipe, not a file");

    return ReadTextFromDescriptor(file.get(), name, unkept);
}

std::string ReadTextFromDescriptor(int descriptor, const std::string& name, std::size_t* unkept)
{
    const std::string bytes = ReadBytes(descriptor, name, kLargestFile + 1);
    std::string text = bytes.size() > kLargestFile ? std::string() : TextFileToCp1251(bytes, unkept);
    if (bytes.size() > kLargestFile || text.size() > kLongestText)
        throw Error(ErrorKind::TextTooLong, name);
    return text;
}

} // namespace zorvik
