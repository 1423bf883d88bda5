/*
 * Schedules a score twice. The first pass, with no release balance, serves only to learn which
 * program and key each channel sounds; the second uses the balance of the first shape found, and
 * its notes are then moved by their channel's key shift.
 */
#include "playback/PreparedText.h"

#include <algorithm>

namespace zorvik {

PreparedText PrepareText(const MidiScore& score, double sampleRate, ToneShaper& shaper)
{
    PreparedText text;
    const NoteSchedule plain = ScheduleScore(score, sampleRate, 0);
    for (const ChannelVoice& voice : plain.voices) {
        // The first voice met on a channel decides its shape; later voices there change nothing.
        const bool shaped = std::any_of(text.shapes.begin(), text.shapes.end(),
                                        [&](const auto& entry) { return entry.first == voice.channel; });
        if (!shaped)
            text.shapes.emplace_back(voice.channel, shaper.ShapeFor(voice.program, voice.key));
    }
    const int balance = text.shapes.empty() ? 0 : text.shapes.front().second.releaseBalanceBlocks;
    text.schedule = ScheduleScore(score, sampleRate, balance);
    for (SynthCommand& command : text.schedule.commands) {
        if (command.kind == SynthCommand::Kind::Program)
            continue;
        // With a shift of -2, key 60 is sent as 58.
        for (const auto& [channel, shape] : text.shapes)
            if (channel == command.channel)
                command.key = static_cast<std::uint8_t>(command.key + shape.keyShift);
    }
    return text;
}

} // namespace zorvik
