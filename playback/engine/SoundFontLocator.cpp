// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/SoundFontLocator.h"

#include "common/Error.h"

namespace zorvik {

// Picks the path of the SoundFont to load. A non-empty configured path is the sole candidate: it
// is returned when it names a regular file, and otherwise an Error tells what stands there,
// without trying the standard places. With an empty path the standard list is searched in order
// and the first regular file wins; when there is none, the Error carries the list of paths tried.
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
        // Follows symbolic links, so a link to a file counts as regular. With the error_code, a
        // missing or unreachable path gives a type that reaches the last throw, not a
        // filesystem_error.
        const std::filesystem::file_type type = std::filesystem::status(configured, error).type();
        if (type == std::filesystem::file_type::regular)
            return configured;
        // Something is there, only not a file: say what it is.
        if (type == std::filesystem::file_type::directory)
            throw Error(ErrorKind::SoundFontNotAFile, configured.string(), "folder");
        if (type == std::filesystem::file_type::fifo)
            throw Error(ErrorKind::SoundFontNotAFile, configured.string(), "fifo");
        if (type == std::filesystem::file_type::character || type == std::filesystem::file_type::block)
            throw Error(ErrorKind::SoundFontNotAFile, configured.string(), "device");
        throw Error(ErrorKind::NoSoundFont, configured.string());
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
