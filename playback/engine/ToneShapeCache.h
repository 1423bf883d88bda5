// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shaper's results kept between runs, so that a warm start sounds at
// once: one line per SoundFont (path, size, modification time), program
// and key in a small file in the user's cache folder. A SoundFont that
// changed no longer matches its lines; a damaged line is ignored and
// probed again. A cache that cannot be written only makes the next start
// slower, so its failures are logged, never thrown.

#include "playback/engine/Synthesiser.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvik {

class ToneShapeCache {
public:
    // The file in the XDG cache folder ($XDG_CACHE_HOME/zorvik).
    static std::filesystem::path DefaultFile();

    // Reads the file's lines for this SoundFont; a missing file is an empty cache.
    ToneShapeCache(std::filesystem::path file, const std::filesystem::path& soundFont);

    // The SoundFont's identity; empty when it cannot be identified.
    const std::string& SoundFontId() const { return soundFontId_; }
    std::optional<ToneShape> Find(int program, int key) const;
    // Adds the shape and rewrites the file atomically.
    void Store(int program, int key, const ToneShape& shape);

private:
    std::filesystem::path file_;
    std::string soundFontId_; // empty when the SoundFont cannot be identified
    std::map<std::pair<int, int>, ToneShape> shapes_;
    std::vector<std::string> otherLines_; // of other SoundFonts, kept as they were
};

} // namespace zorvik
