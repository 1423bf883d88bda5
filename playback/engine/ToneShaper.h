// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds, for a program and key, how to key it crisply on the loaded
// SoundFont. A sample's recorded attack makes the tone's level settle late
// and by a varying amount, so the shaper plays probe notes of several lengths
// with candidate start offsets and keeps the offset whose tones start
// nearest their ideal times and whose lengths agree best with each other
// (the tone bank then sets each tone's length to the sample). The attack is set to about 4 ms over the preset's own value, the
// preset's tremolo is cancelled and the level brought to peaks of -6 dBFS;
// a key the preset has no sample for is played lower and tuned up.
// Results are kept per program and key, and in the cache between runs when
// one is given. The probe synthesiser must not be sounding anything else
// meanwhile: the engine and the export share one synthesiser between the
// shaper and the tone bank, which use it one at a time and silence it after.

#include "playback/engine/Synthesiser.h"
#include "playback/engine/ToneShapeCache.h"

#include <map>
#include <optional>
#include <utility>

namespace zorvik {

class ToneShaper {
public:
    explicit ToneShaper(Synthesiser& probe, ToneShapeCache* cache = nullptr) : synth_(probe), cache_(cache) {}

    ToneShape ShapeFor(int program, int key);

private:
    ToneShape Probe(int program, int key);
    // FluidSynth's first note of a sample starts a little differently from
    // every later one, and a probe plays many: a shape from the cache plays
    // its note once, so that the tones sound the same either way.
    void PlayOnce(int program, int key, const ToneShape& shape);
    // Nothing when the preset is silent at the shifted key.
    std::optional<ToneShape> ProbeShifted(int program, int key, int keyShift);
    std::optional<ToneShape> Level(ToneShape shape, const NoteSchedule& schedule);

    Synthesiser& synth_;
    ToneShapeCache* cache_;
    std::map<std::pair<int, int>, ToneShape> shapes_;
};

} // namespace zorvik
