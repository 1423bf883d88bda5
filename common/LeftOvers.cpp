// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LeftOvers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <system_error>

namespace zorvik {

// Sweeps the direct entries of one folder: name, owner, age and type are tested first, and `inUse`
// is asked only about entries that passed them all.
void RemoveLeftOvers(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& ours,
                     const std::function<bool(const std::filesystem::path& entry)>& inUse)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    const std::time_t before = std::time(nullptr) - kStaleHours * 3600;
    for (const auto& entry : entries) {
        // lstat describes a link itself, so a symbolic link counts as neither folder nor regular
        // file and stays.
        struct stat status {};
        if (!ours(entry.path().filename().native()) || ::lstat(entry.path().c_str(), &status) != 0 ||
            status.st_uid != ::geteuid() || status.st_mtime > before || (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)))
            continue;
        if (inUse && inUse(entry.path()))
            continue;
        std::filesystem::remove_all(entry.path(), error);
    }
}

} // namespace zorvik
