// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chain that makes a text's tones, built in one place for the players
// and the export so that one rule shapes every tone: the SoundFont loaded
// into a synthesiser at the bank's rate, the shaper probing on it with its
// results kept in the cache file, and the bank at the output's rate.
//
//   zorvik::ToneSource source({}, 48000, zorvik::ToneShapeCache::DefaultFile());
//   auto tone = source.Tones().ToneFor(70, 73, 127, 0.06);

#include "playback/engine/Synthesiser.h"
#include "playback/engine/ToneBank.h"
#include "playback/engine/ToneShapeCache.h"
#include "playback/engine/ToneShaper.h"

#include <filesystem>
#include <optional>

namespace zorvik {

class ToneSource {
public:
    // An empty SoundFont is the first of Debian's General MIDI ones; an
    // empty cache file keeps no shape between runs. Throws Error when the
    // SoundFont or the synthesiser fails.
    ToneSource(const std::filesystem::path& soundFont, double outputRate, const std::filesystem::path& shapeCache);
    ToneSource(const ToneSource&) = delete;
    ToneSource& operator=(const ToneSource&) = delete;

    ToneShaper& Shaper() { return shaper_; }
    ToneBank& Tones() { return tones_; }

private:
    std::filesystem::path soundFont_;
    Synthesiser synth_;
    std::optional<ToneShapeCache> cache_;
    ToneShaper shaper_;
    ToneBank tones_;
};

} // namespace zorvik
