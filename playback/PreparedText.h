#pragma once
// A MIDI file made ready for the mixer: its commands on synthesiser blocks,
// and for each channel the shape that keys its program and key crisply.

#include "playback/NoteSchedule.h"
#include "playback/Synthesiser.h"
#include "playback/ToneShaper.h"

#include <utility>
#include <vector>

namespace zorvik {

struct PreparedText {
    NoteSchedule schedule;
    std::vector<std::pair<int, ToneShape>> shapes; // by channel
};

// The notes' lengthening follows the first voice's shape: the texts sound
// one program and key.
PreparedText PrepareText(const MidiScore& score, double sampleRate, ToneShaper& shaper);

} // namespace zorvik
