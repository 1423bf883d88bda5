// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneSource.h"

#include "playback/engine/SoundFontLocator.h"

namespace zorvik {

namespace {

std::optional<ToneShapeCache> OpenCache(const std::filesystem::path& file, const std::filesystem::path& soundFont)
{
    if (file.empty())
        return std::nullopt;
    return std::optional<ToneShapeCache>(std::in_place, file, soundFont);
}

} // namespace

ToneSource::ToneSource(const std::filesystem::path& soundFont, double outputRate,
                       const std::filesystem::path& shapeCache)
    : soundFont_(LocateSoundFont(soundFont)),
      synth_(soundFont_, ToneBank::kSynthRate),
      cache_(OpenCache(shapeCache, soundFont_)),
      shaper_(synth_, cache_ ? &*cache_ : nullptr),
      tones_(synth_, shaper_, outputRate)
{
}

} // namespace zorvik
