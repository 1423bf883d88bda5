// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/NoteSchedule.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// Turns a score timed in seconds into synthesiser commands sorted by frame. Times are rounded to
// the nearest whole block, so each command falls on a multiple of kSynthBlock. Programs and notes
// are gathered first and sorted together afterwards.
std::int64_t NearestBlock(double seconds, double sampleRate)
{
    return std::llround(seconds * sampleRate / kSynthBlock);
}

} // namespace

NoteSchedule ScheduleScore(const MidiScore& score, double sampleRate)
{
    NoteSchedule schedule;
    for (const MidiProgramChange& change : score.programs)
        schedule.commands.push_back({NearestBlock(change.time, sampleRate) * kSynthBlock,
                                     SynthCommand::Kind::Program, change.channel, change.program, 0});
    std::int64_t lastOff = 0;
    for (const MidiNote& note : score.notes) {
        const std::int64_t onBlock = NearestBlock(note.start, sampleRate);
        // Rounded apart from the start, so equal lengths last equally long wherever they begin. At
        // least one block keeps the off after its on.
        const std::int64_t blocks = std::max<std::int64_t>(1, NearestBlock(note.length, sampleRate));
        const std::int64_t offFrame = (onBlock + blocks) * kSynthBlock;
        schedule.commands.push_back(
            {onBlock * kSynthBlock, SynthCommand::Kind::NoteOn, note.channel, note.key, note.velocity});
        schedule.commands.push_back({offFrame, SynthCommand::Kind::NoteOff, note.channel, note.key, 0});
        lastOff = std::max(lastOff, offFrame);
    }
    std::stable_sort(schedule.commands.begin(), schedule.commands.end(),
                     [](const SynthCommand& a, const SynthCommand& b) {
                         // At one frame the value of Kind decides, so reordering that enum changes
                         // what comes first.
                         return a.frame != b.frame ? a.frame < b.frame : a.kind < b.kind;
                     });
    // Rounding can push the last note-off past the score's own duration.
    schedule.lengthFrames = std::max<std::int64_t>(lastOff, std::llround(score.duration * sampleRate));
    return schedule;
}

} // namespace zorvik
