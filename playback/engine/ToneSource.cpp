// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneSource.h"

#include "common/Error.h"
#include "playback/engine/SoundFontLocator.h"

namespace zorvik {

namespace {

std::filesystem::path CheckedSoundFont(const std::filesystem::path& configured)
{
    std::filesystem::path soundFont = LocateSoundFont(configured);
    if (!LooksLikeSoundFont(soundFont))
        throw Error(ErrorKind::SoundFontUnloadable, soundFont.string());
    return soundFont;
}

std::optional<ToneShapeCache> OpenShapes(const std::filesystem::path& file, const std::filesystem::path& soundFont)
{
    if (file.empty())
        return std::nullopt;
    return std::optional<ToneShapeCache>(std::in_place, file, soundFont);
}

// The rendered tones in a folder beside the shape cache file.
std::optional<ToneCache> OpenTones(const std::filesystem::path& shapeFile, const std::optional<ToneShapeCache>& shapes,
                                   double outputRate)
{
    if (!shapes)
        return std::nullopt;
    return std::optional<ToneCache>(std::in_place, shapeFile.parent_path() / "tones", shapes->SoundFontId(),
                                    outputRate);
}

std::optional<ToneBank::KeptTones> Kept(const std::optional<ToneCache>& tones,
                                        const std::optional<ToneShapeCache>& shapes)
{
    if (!tones)
        return std::nullopt;
    return ToneBank::KeptTones{*tones, *shapes};
}

} // namespace

ToneSource::ToneSource(const std::filesystem::path& soundFont, double outputRate,
                       const std::filesystem::path& shapeCache)
    : soundFont_(CheckedSoundFont(soundFont)),
      shapes_(OpenShapes(shapeCache, soundFont_)),
      kept_(OpenTones(shapeCache, shapes_, outputRate)),
      tones_([this] { return MakeRenderer(); }, outputRate, Kept(kept_, shapes_))
{
    // Without kept tones every tone is rendered: a SoundFont that does not
    // load is refused at once, as the caller expects of its start.
    if (!kept_)
        MakeRenderer();
}

ToneBank::Renderer ToneSource::MakeRenderer()
{
    if (!synth_) {
        synth_.emplace(soundFont_, ToneBank::kSynthRate);
        shaper_.emplace(*synth_, shapes_ ? &*shapes_ : nullptr);
    }
    return {*synth_, *shaper_};
}

} // namespace zorvik
