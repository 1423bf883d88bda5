// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MIDI file made ready for the mixer: for every note the tone it sounds
// and the output frame where that tone starts, exact to the sample.

#include "playback/engine/MidiScore.h"
#include "playback/engine/ToneBank.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvik {

struct TonePlacement {
    std::int64_t frame = 0;      // from the start of the text
    const Tone* tone = nullptr;  // kept alive by the text's tones
};

struct PreparedText {
    std::vector<std::shared_ptr<const Tone>> tones;
    std::vector<TonePlacement> placements; // by frame
    std::int64_t lengthFrames = 0;         // the text's end: the last release heard out
};

// Each note with the program its channel has at the note's start.
PreparedText PrepareText(const MidiScore& score, ToneBank& bank);

// The mean power of the texts' tones while they sound; 0 when none sounds.
double SoundingPower(const std::vector<std::shared_ptr<const PreparedText>>& texts);

} // namespace zorvik
