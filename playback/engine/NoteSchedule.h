// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A score turned into synthesiser commands on the synthesiser's 64-frame
// blocks, as the tone shaper plays its probe notes. FluidSynth starts and ends voices only at block edges, so each
// note-on goes to the block nearest its exact time and each note keeps its
// length rounded to whole blocks: onsets are off by at most half a block and
// never drift, lengths by at most half a block.

#include "playback/engine/MidiScore.h"

#include <cstdint>
#include <vector>

namespace zorvik {

inline constexpr int kSynthBlock = 64; // FluidSynth's internal block, in frames

struct SynthCommand {
    enum class Kind : std::uint8_t { Program, NoteOff, NoteOn }; // order at one frame
    std::int64_t frame = 0; // from the start of the text, a multiple of kSynthBlock
    Kind kind = Kind::NoteOn;
    std::uint8_t channel = 0;
    std::uint8_t key = 0;      // key, or program for Kind::Program
    std::uint8_t velocity = 0;
};

struct NoteSchedule {
    std::vector<SynthCommand> commands; // by frame
    std::int64_t lengthFrames = 0;      // the text's end, at least the last note-off
};

NoteSchedule ScheduleScore(const MidiScore& score, double sampleRate);

} // namespace zorvik
