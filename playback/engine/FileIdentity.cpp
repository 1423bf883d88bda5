// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/FileIdentity.h"

namespace zorvik {

// Uses the error_code overloads, so a missing file gives an empty string instead of a filesystem
// exception. Links and relative spellings resolve to one path first, and refusing tabs and line
// breaks keeps the three tab-separated fields unambiguous.
std::string IdentifyFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::canonical(file, error);
    if (error)
        return {};
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error)
        return {};
    const std::string name = path.string();
    if (name.find_first_of("\t\n\r") != std::string::npos)
        return {};
    return name + '\t' + std::to_string(size) + '\t' + std::to_string(modified.time_since_epoch().count());
}

} // namespace zorvik
