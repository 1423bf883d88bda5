// SPDX-License-Identifier: GPL-3.0-or-later
// Every export format holds the same text, on time, at the chosen rate.
#include "SoundFixture.h"

#include "playback/engine/AudioExport.h"
#include "playback/engine/ToneEnvelopeMeter.h"

namespace zorvik::test {
namespace {

// Exports short Morse texts to audio files, reads them back and measures where the tones lie. The
// first suite takes the file extension as its parameter and repeats one measurement at two sample
// rates; the second joins two parts in one file and records the progress callback. Expected times
// are derived from the score or from the MIDI file that was exported, with the requested pauses
// added.
class ExportFormats : public SoundTest, public testing::WithParamInterface<const char*> {};

TEST_P(ExportFormats, HoldTheWholeTextOnTime)
{
    const MorseText text{.text = "PARIS", .speed = 100};
    WriteMorseMidi(text, Scratch("text.mid"));
    for (int rate : {44100, 48000}) {
        ExportRequest request;
        request.parts = {{Scratch("text.mid"), 0.5}};
        request.pauseAfter = 0.5;
        request.output = Scratch(std::string("text.") + GetParam());
        request.sampleRate = rate;
        ExportAudio(request);
        const Sound sound = ReadSound(request.output);
        EXPECT_EQ(sound.sampleRate, rate);
        // The sound is mono; an MP3 carries it once.
        EXPECT_EQ(sound.channels, std::string(GetParam()) == "mp3" ? 1 : 2);
        // PARIS at speed 100 lasts 5 * 60 / 100 = 3 s, so the file should last about 4.1 s: the
        // score, two pauses of 0.5 s and a further 0.1 s at the end.
        const MidiScore score = ScoreOf(text);
        // Lossy coders add a little at the start; the length still fits.
        EXPECT_NEAR(sound.mono.size() / sound.sampleRate, score.duration + 1.1, 0.05);
        auto tones = DetectTones(sound.mono, sound.sampleRate);
        const TimingReport report = CompareTones(tones, score);
        ASSERT_TRUE(report.matched) << GetParam() << " " << rate;
        // A delay common to all tones gets 60 ms of room here; the limit of 1 ms on the spread
        // below is for tones that move against each other.
        EXPECT_NEAR(tones.front().onset, 0.5, 0.06) << "the pause comes first";
        EXPECT_LE(report.onsetSpread, 0.001) << GetParam() << " " << rate;
    }
}

INSTANTIATE_TEST_SUITE_P(Extensions, ExportFormats, testing::Values("wav", "flac", "ogg", "mp3"));

} // namespace
} // namespace zorvik::test

namespace zorvik::test {
namespace {

class ExportParts : public SoundTest {};

TEST_F(ExportParts, TextsFollowEachOtherAfterTheirPausesWithProgressToTheEnd)
{
    WriteMorseMidi({.text = "E", .speed = 100}, Scratch("first.mid"));
    WriteMorseMidi({.text = "T", .speed = 100}, Scratch("second.mid"));
    ExportRequest request;
    // The number beside each file is the silence before it, so the second tone is expected 1.0 s
    // after the first score ends, at 0.25 + first + 1.0.
    request.parts = {{Scratch("first.mid"), 0.25}, {Scratch("second.mid"), 1.0}};
    request.pauseAfter = 0.5;
    request.output = Scratch("both.wav");
    std::vector<double> progress;
    ExportAudio(request, [&](double fraction) { progress.push_back(fraction); });
    const Sound sound = ReadSound(request.output);
    const auto tones = DetectTones(sound.mono, sound.sampleRate);
    ASSERT_EQ(tones.size(), 2u);
    const double first = ReadMidiFile(Scratch("first.mid")).duration;
    EXPECT_NEAR(tones[0].onset, 0.25, 0.03);
    EXPECT_NEAR(tones[1].onset, 0.25 + first + 1.0, 0.03);
    EXPECT_NEAR(sound.mono.size() / sound.sampleRate - tones[1].offset, 0.5 + 0.1, 0.03);
    // Asserted because back() on an empty vector is undefined; the sort check below allows equal
    // neighbours, but the last report must be exactly 1.0.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);
}

} // namespace
} // namespace zorvik::test
