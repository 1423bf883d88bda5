// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PrivateFolder.h"

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "common/LeftOvers.h"

#include <fcntl.h>
#include <sys/file.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zorvik {

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The places to try, in order (the XDG base directory rules for the runtime
// and cache folders).
std::vector<fs::path> Places()
{
    std::vector<fs::path> places;
    const std::string temporary = Environment("TMPDIR");
    places.emplace_back(temporary.empty() ? "/tmp" : temporary);
    if (const std::string runtime = Environment("XDG_RUNTIME_DIR"); !runtime.empty())
        places.emplace_back(runtime);
    if (const std::string cache = Environment("XDG_CACHE_HOME"); !cache.empty())
        places.emplace_back(cache);
    else if (const std::string home = Environment("HOME"); !home.empty())
        places.emplace_back(fs::path(home) / ".cache");
    return places;
}

// Still our folder: a real folder (not a link put in its place), ours and
// closed to everyone else.
bool IsOurs(const fs::path& folder)
{
    struct stat status {};
    return !folder.empty() && ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

constexpr std::string_view kPrefix = "zorvik-";
constexpr std::size_t kRandomLetters = 6; // the XXXXXX of mkdtemp
// The file whose lock says that a running program uses the folder.
constexpr const char* kInUse = ".in-use";

bool IsFolderName(std::string_view name)
{
    return name.size() == kPrefix.size() + kRandomLetters && name.starts_with(kPrefix) &&
           std::all_of(name.begin() + kPrefix.size(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A folder whose lock another program holds; one without a lock file is
// of no running program.
bool IsInUse(const fs::path& folder)
{
    const int fd = ::open((folder / kInUse).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

// mkdtemp makes the folder owner-only under a name nobody could foresee.
fs::path MakeIn(const fs::path& place, std::string& reasons)
{
    std::error_code ignored;
    if (place.filename() == ".cache")
        fs::create_directories(place, ignored);
    RemoveLeftOvers(place, IsFolderName, IsInUse);
    std::string pattern = (place / (std::string(kPrefix) + std::string(kRandomLetters, 'X'))).string();
    if (::mkdtemp(pattern.data()))
        return pattern;
    reasons += (reasons.empty() ? "" : "; ") + PathToUtf8(place) + ": " + std::strerror(errno);
    return {};
}

} // namespace

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    if (IsOurs(folder_))
        fs::remove_all(folder_, ignored);
    Release();
}

void PrivateFolder::Release()
{
    if (lock_ >= 0)
        ::close(lock_);
    lock_ = -1;
}

fs::path PrivateFolder::MakeFilePath(const std::string& name)
{
    if (IsOurs(folder_))
        return folder_ / name;
    const std::vector<fs::path> places = Places();
    std::string reasons;
    folder_.clear();
    Release();
    for (const fs::path& place : places) {
        folder_ = MakeIn(place, reasons);
        if (folder_.empty())
            continue;
        // Held for as long as the folder is in use; a failure only leaves
        // it to the age rule.
        lock_ = ::open((folder_ / kInUse).c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (lock_ >= 0)
            ::flock(lock_, LOCK_SH);
        return folder_ / name;
    }
    throw Error(ErrorKind::FileWrite, PathToUtf8(places.front() / name), "no private folder can be made: " + reasons);
}

fs::path PrivateFolder::Current() const
{
    return IsOurs(folder_) ? folder_ : fs::path();
}

} // namespace zorvik
