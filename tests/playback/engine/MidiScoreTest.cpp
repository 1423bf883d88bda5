// SPDX-License-Identifier: GPL-3.0-or-later
// Reading MIDI files into a time line and putting it on synthesiser blocks.
#include "MorseMidiFixture.h"

#include "common/Error.h"
#include "playback/engine/MidiScore.h"
#include "playback/engine/NoteSchedule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik::test {
namespace {

// Builds MIDI byte strings, by hand or with the Morse fixture, reads them into a score timed in
// seconds, and turns a score into synthesiser commands timed in frames. The bytes made by hand pin
// down the header, running status and the refusals, while the rendered texts supply real Morse
// timing. Hex appends one char per number and so keeps zero bytes, which a plain string literal
// would take for its end.
std::string Hex(std::initializer_list<int> bytes)
{
    std::string result;
    for (int byte : bytes)
        result += static_cast<char>(byte);
    return result;
}

// One track: header with the division, then the track bytes.
std::string MidiFile(int division, const std::string& track, int format = 0, int tracks = 1)
{
    // The length field follows the real track size, so a test spoils only what it means to. It is
    // written highest byte first, as is the division: 18 track bytes give 0, 0, 0, 18.
    const auto length = static_cast<int>(track.size());
    return "MThd" + Hex({0, 0, 0, 6, 0, format, 0, tracks, division >> 8, division & 0xFF}) + "MTrk" +
           Hex({length >> 24, (length >> 16) & 0xFF, (length >> 8) & 0xFF, length & 0xFF}) + track;
}

TEST(MidiScore, ReadsTheRenderedLayoutWithItsTempoAndRunningStatus)
{
    // «PARIS» at 60 characters a minute: tempo 1 853 198, a dot 16 ticks.
    const MidiScore score = ReadMidiScore(MorseMidiBytes({.text = "PARIS", .speed = 60}), "paris.mid");
    ASSERT_EQ(score.notes.size(), 14u);
    // The tempo is in microseconds per quarter note and a quarter has 255 ticks, so a dot lasts
    // about 0.1163 s. P begins dot, dash: the second note starts after a dot and an equal gap, and
    // lasts three dots.
    const double dot = 16 * 1853198e-6 / 255;
    EXPECT_NEAR(score.notes[0].start, 0, 1e-12);
    EXPECT_NEAR(score.notes[0].length, dot, 1e-9);
    EXPECT_NEAR(score.notes[1].start, 2 * dot, 1e-9);
    EXPECT_NEAR(score.notes[1].length, 3 * dot, 1e-9);
    EXPECT_EQ(score.notes[0].key, 73);
    EXPECT_EQ(score.notes[0].velocity, 100);
    ASSERT_EQ(score.programs.size(), 1u);
    EXPECT_EQ(score.programs[0].program, 70);
    EXPECT_NEAR(score.duration, 5.0 * 60 / 60, 1e-6); // the whole text lasts symbols / speed minutes
}

TEST(MidiScore, TakesTheDivisionFromTheHeader)
{
    // A slow text written with a lower division: 16 ticks at division 64
    // and tempo 1 000 000 last a quarter of a second.
    const std::string track = Hex({0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0, 0x90, 60, 100, 16, 60, 0, 0, 0xFF, 0x2F, 0});
    // The release in this track has no status byte of its own: 60, 0 reuses 0x90, and a note-on
    // with velocity 0 ends the note. The length is 16 / 64 of a one-second quarter, 0.25 s.
    const MidiScore score = ReadMidiScore(MidiFile(64, track), "slow.mid");
    ASSERT_EQ(score.notes.size(), 1u);
    EXPECT_NEAR(score.notes[0].length, 0.25, 1e-12);
}

TEST(MidiScore, RefusesWhatIsNotAMidiFile)
{
    const std::string good = MorseMidiBytes({.text = "E"});
    // The cut file still announces its full track length, and the file without a track announces
    // one that never comes. In the last case the data byte 60 arrives before any status byte it
    // could continue.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"text", "hello, this is text"},
        {"empty", ""},
        {"cut in the track", good.substr(0, good.size() - 6)},
        {"format 2", MidiFile(255, Hex({0, 0xFF, 0x2F, 0}), 2)},
        {"no track", "MThd" + Hex({0, 0, 0, 6, 0, 0, 0, 1, 0, 0xFF})},
        {"division 0", MidiFile(0, Hex({0, 0xFF, 0x2F, 0}))},
        {"running status first", MidiFile(255, Hex({0, 60, 100, 0, 0xFF, 0x2F, 0}))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(ReadMidiScore(bytes, "bad.mid"), Error) << name;
}

TEST(NoteSchedule, PutsEveryNoteOnTheNearestBlockAndKeepsLengthsInWholeBlocks)
{
    const MidiScore score = ReadMidiScore(MorseMidiBytes({.text = "PARIS PARIS", .speed = 399}), "fast.mid");
    const double rate = 96000;
    const NoteSchedule schedule = ScheduleScore(score, rate);
    std::vector<SynthCommand> ons, offs;
    for (const SynthCommand& command : schedule.commands) {
        EXPECT_EQ(command.frame % kSynthBlock, 0);
        if (command.kind == SynthCommand::Kind::NoteOn)
            ons.push_back(command);
        else if (command.kind == SynthCommand::Kind::NoteOff)
            offs.push_back(command);
    }
    // The loop below indexes notes and releases by the same i, so the counts must agree first.
    // Morse notes do not overlap, which is why the i-th release belongs to the i-th note.
    ASSERT_EQ(ons.size(), score.notes.size());
    ASSERT_EQ(offs.size(), score.notes.size());
    // Rounding to the nearest block errs by half a block at most. The length is held to that too,
    // so the two ends may not be rounded separately: a note from 0.4 to 1.6 blocks would then run
    // from 0 to 2, which is 0.8 too long, whereas its length of 1.2 rounds to 1.
    const double halfBlock = kSynthBlock / rate / 2;
    for (std::size_t i = 0; i < ons.size(); ++i) {
        EXPECT_LE(std::abs(ons[i].frame / rate - score.notes[i].start), halfBlock + 1e-9);
        const double length = (offs[i].frame - ons[i].frame) / rate;
        EXPECT_LE(std::abs(length - score.notes[i].length), halfBlock + 1e-9);
    }
    EXPECT_EQ(schedule.commands.front().kind, SynthCommand::Kind::Program) << "the program precedes the first note";
    EXPECT_GE(schedule.lengthFrames, offs.back().frame);
}

} // namespace
} // namespace zorvik::test
