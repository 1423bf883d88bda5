// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/SoundFontLocator.h"

#include "common/Error.h"

namespace zorvik {

const std::vector<std::filesystem::path>& StandardSoundFonts()
{
    static const std::vector<std::filesystem::path> paths{
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    };
    return paths;
}

std::filesystem::path LocateSoundFont(const std::filesystem::path& configured)
{
    std::error_code error;
    if (!configured.empty()) {
        if (!std::filesystem::is_regular_file(configured, error))
            throw Error(ErrorKind::NoSoundFont, configured.string());
        return configured;
    }
    std::string tried;
    for (const auto& path : StandardSoundFonts()) {
        if (std::filesystem::is_regular_file(path, error))
            return path;
        tried += (tried.empty() ? "" : ", ") + path.string();
    }
    throw Error(ErrorKind::NoSoundFont, tried);
}

} // namespace zorvik
