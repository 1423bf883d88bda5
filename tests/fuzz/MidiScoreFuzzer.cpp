// SPDX-License-Identifier: GPL-3.0-or-later
// The sound engine's MIDI reader on arbitrary bytes (a rendered file that
// was damaged or replaced): a player error, or a score the synthesiser can
// sound without surprises: notes in order of their start, every time and
// length finite and not negative, keys, velocities and channels in range,
// and a duration that covers every note.

#include "FuzzCheck.h"

#include "common/Error.h"
#include "playback/engine/MidiScore.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool IsTime(double t)
{
    return std::isfinite(t) && t >= 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorvik::MidiScore score;
    try {
        score = zorvik::ReadMidiScore(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.mid");
    } catch (const zorvik::Error&) {
        return 0;
    }
    FUZZ_CHECK(IsTime(score.duration));
    double previousStart = 0;
    for (const zorvik::MidiNote& note : score.notes) {
        FUZZ_CHECK(IsTime(note.start) && IsTime(note.length));
        FUZZ_CHECK(note.start >= previousStart);
        previousStart = note.start;
        FUZZ_CHECK(note.channel < 16 && note.key < 128 && note.velocity < 128);
        FUZZ_CHECK(note.start + note.length <= score.duration * (1 + 1e-12));
    }
    double previousTime = 0;
    for (const zorvik::MidiProgramChange& change : score.programs) {
        FUZZ_CHECK(IsTime(change.time) && change.time >= previousTime);
        previousTime = change.time;
        FUZZ_CHECK(change.channel < 16 && change.program < 128);
    }
    return 0;
}
