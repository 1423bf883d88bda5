// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which General MIDI SoundFont the synthesiser loads: the one the user named,
// else the first of Debian's usual places.

#include <filesystem>
#include <vector>

namespace zorvik {

// Debian's places, in order of preference (default-GM.sf2 is the link the
// timgm6mb-soundfont package installs).
const std::vector<std::filesystem::path>& StandardSoundFonts();

// The configured file when not empty (it must exist), else the first
// standard one that exists. Throws Error when there is none.
std::filesystem::path LocateSoundFont(const std::filesystem::path& configured);

} // namespace zorvik
