// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineBand.h"

#include "band/BandStage.h"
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
    // Made whole before it replaces what is on: a refused band leaves none.
    auto stage = std::make_shared<band::Band>(settings, context);
    engine_.Mixer().SetStage(std::move(stage));
}

void EngineBand::TakeOff()
{
    engine_.Mixer().SetStage(nullptr);
}

} // namespace zorvik
