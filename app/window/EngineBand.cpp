// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineBand.h"

#include "band/BandStage.h"
#include "common/Error.h"
#include "playback/engine/AudioEngine.h"
#include "playback/engine/MidiScore.h"
#include "playback/engine/PreparedText.h"

#include <memory>

namespace zorvik {

void EngineBand::PutOn(const band::BandSettings& settings, const TransmissionSettings& text,
                       const std::filesystem::path& midiFile)
{
    const auto tones = std::make_shared<const PreparedText>(PrepareText(ReadMidiFile(midiFile), engine_.Tones()));
    band::BandContext context = band::ContextFor(settings, text, static_cast<int>(engine_.OutputRate()));
    context.wantedPower = SoundingPower({tones});
    // The recording that the noise player will sound under the text is
    // brought to the ratio in place of the band's own noise, as on the
    // command line. One that does not load sounds nowhere, and the noise
    // player says why when it tries.
    const std::filesystem::path recording = text.NoiseFile();
    std::error_code absent;
    if (settings.snrDb && !recording.empty() && std::filesystem::is_regular_file(recording, absent)) {
        try {
            const CachedNoise noise = engine_.NoiseLoops().LoopFor(recording, engine_.OutputRate());
            band::MeasureRecording(context, noise.loop->Samples());
        } catch (const Error&) {
        }
    }
    // Made whole before it replaces what is on: a refused band leaves none.
    auto stage = std::make_shared<band::Band>(settings, context);
    engine_.Mixer().SetStage(std::move(stage));
}

void EngineBand::TakeOff()
{
    engine_.Mixer().SetStage(nullptr);
}

} // namespace zorvik
