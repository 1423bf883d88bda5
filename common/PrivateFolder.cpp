// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PrivateFolder.h"

#include "common/AtomicFile.h"
#include "common/Error.h"

#include <sys/stat.h>
#include <unistd.h>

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

// mkdtemp makes the folder owner-only under a name nobody could foresee.
fs::path MakeIn(const fs::path& place, std::string& reasons)
{
    std::error_code ignored;
    if (place.filename() == ".cache")
        fs::create_directories(place, ignored);
    std::string pattern = (place / "zorvik-XXXXXX").string();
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
}

fs::path PrivateFolder::MakeFilePath(const std::string& name)
{
    if (IsOurs(folder_))
        return folder_ / name;
    const std::vector<fs::path> places = Places();
    std::string reasons;
    folder_.clear();
    for (const fs::path& place : places) {
        folder_ = MakeIn(place, reasons);
        if (!folder_.empty())
            return folder_ / name;
    }
    throw Error(ErrorKind::FileWrite, PathToUtf8(places.front() / name), "no private folder can be made: " + reasons);
}

fs::path PrivateFolder::Current() const
{
    return IsOurs(folder_) ? folder_ : fs::path();
}

} // namespace zorvik
