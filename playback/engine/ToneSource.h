// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chain that makes a text's tones, built in one place for the players
// and the export so that one rule shapes every tone: the bank at the
// output's rate, asking first the rendered tones kept in the cache folder
// beside the shape cache; only for a tone missing there is the SoundFont
// loaded into a synthesiser at the bank's rate, with the shaper probing on
// it and its results kept in the shape cache file. A warm start thus loads
// no SoundFont at all.
//
//   zorvik::ToneSource source({}, 48000, zorvik::ToneShapeCache::DefaultFile());
//   auto tone = source.Tones().ToneFor(70, 73, 127, 0.06);

#include "playback/engine/Synthesiser.h"
#include "playback/engine/ToneBank.h"
#include "playback/engine/ToneCache.h"
#include "playback/engine/ToneShapeCache.h"
#include "playback/engine/ToneShaper.h"

#include <filesystem>
#include <optional>

namespace zorvik {

class ToneSource {
public:
    // An empty SoundFont is the first of Debian's General MIDI ones; an
    // empty cache file keeps no shape and no tone between runs. Throws Error
    // when the SoundFont is missing or no SoundFont, and, without a cache,
    // when it does not load; with one, the first tone missing there throws
    // that (no tone of a SoundFont that never loaded is ever kept).
    ToneSource(const std::filesystem::path& soundFont, double outputRate, const std::filesystem::path& shapeCache);
    ToneSource(const ToneSource&) = delete;
    ToneSource& operator=(const ToneSource&) = delete;

    ToneBank& Tones() { return tones_; }

private:
    // Loads the SoundFont the first time.
    ToneBank::Renderer MakeRenderer();

    std::filesystem::path soundFont_;
    std::optional<ToneShapeCache> shapes_;
    std::optional<ToneCache> kept_;
    std::optional<Synthesiser> synth_;
    std::optional<ToneShaper> shaper_;
    ToneBank tones_;
};

} // namespace zorvik
