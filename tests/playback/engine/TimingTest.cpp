// SPDX-License-Identifier: GPL-3.0-or-later
// The tones as rendered: every onset on time, every length as written, at a
// comfortable level, measured on the exported audio with the envelope
// detector.
#include "SoundFixture.h"

#include "playback/engine/PreparedText.h"
#include "playback/engine/SoundFontLocator.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <algorithm>
#include <cmath>

namespace zorvik::test {
namespace {

// Renders Morse texts to sound and measures the tones against what was written: onsets, lengths,
// level, clicks, pitch and drift. All tests but the last go from a MorseText through Export to
// DetectTones, and those about timing then compare the tones with the score of the same text. The
// last one skips the export and prepares the text with its own synthesiser, shaper and tone bank.
// Times are in seconds, and kMs lets limits be written in milliseconds.
constexpr double kMs = 0.001;

struct TimingCase {
    const char* name;
    const char* text;
    int speed;
    int pauseFactor;
    int program = 70;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const TimingCase& timingCase, std::ostream* out)
{
    *out << timingCase.text << " at " << timingCase.speed << " cpm, pause factor " << timingCase.pauseFactor
         << ", program " << timingCase.program;
}

// GoogleTest wants a unique name for each case, so every varying field goes in:
// Latin_20cpm_pause3_program70 and Latin_20cpm_pause3_program19 differ only at the end.
std::string CaseName(const testing::TestParamInfo<TimingCase>& info)
{
    return std::string(info.param.name) + "_" + std::to_string(info.param.speed) + "cpm_pause" +
           std::to_string(info.param.pauseFactor) + "_program" + std::to_string(info.param.program);
}

std::vector<TimingCase> Cases()
{
    const std::pair<const char*, const char*> texts[] = {
        {"Latin", "PARIS CODEX QUBYL"},
        {"Digits", "12345 67890"},
        {"Mixed", "A1B2C 3D4E5"},
    };
    // Three texts, four speeds and two pause factors make 24 cases with the default program; the
    // second set of loops adds four more.
    std::vector<TimingCase> cases;
    for (const auto& [name, text] : texts)
        for (int speed : {20, 100, 250, 399})
            for (int pauseFactor : {3, 9})
                cases.push_back({name, text, speed, pauseFactor});
    // An organ and a flute, whose held notes swell: long and short tones
    // alike must keep their lengths.
    for (int program : {19, 73})
        for (int speed : {20, 399})
            cases.push_back({"Latin", "PARIS CODEX QUBYL", speed, 3, program});
    return cases;
}

class ToneTiming : public SoundTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(ToneTiming, OnsetsAndLengthsFollowTheScore)
{
    MorseText text;
    text.text = GetParam().text;
    text.speed = GetParam().speed;
    text.pauseFactor = GetParam().pauseFactor;
    text.program = GetParam().program;
    const Sound sound = Export(text);
    const TimingReport report = CompareTones(DetectTones(sound.mono, sound.sampleRate), ScoreOf(text));
    ASSERT_TRUE(report.matched);
    // A delay common to all tones is accepted as long as it is not negative; the onset limits
    // below concern how far tones stray from one another.
    EXPECT_GE(report.latency, 0.0) << "a tone starts before its time";
    // Tones are placed to the sample: no grid of synthesiser blocks shows.
    EXPECT_LE(report.worstOnsetFromMean, 0.05 * kMs);
    EXPECT_LE(report.onsetSpread, 0.1 * kMs);
    // FluidSynth ends notes only on block edges; the bank's own release does not.
    EXPECT_LE(report.worstLengthError, 0.5 * kMs);
}

INSTANTIATE_TEST_SUITE_P(Texts, ToneTiming, testing::ValuesIn(Cases()), CaseName);

class ToneLevel : public SoundTest {};

TEST_F(ToneLevel, PeaksNearMinusSixDecibelsWithoutClicks)
{
    MorseText text;
    text.text = "PARIS";
    const Sound sound = Export(text);
    float peak = 0;
    for (float sample : sound.mono)
        peak = std::max(peak, std::abs(sample));
    // A peak of 0.5 is -6.02 dB; the tolerance admits peaks from about 0.45 to 0.56.
    EXPECT_NEAR(20 * std::log10(peak), -6.0, 1.0);
    // A click is a jump between neighbouring samples at a keying edge far
    // beyond the largest the steady tone itself makes.
    float steadyStep = 0;
    float edgeStep = 0;
    const double rate = sound.sampleRate;
    for (const ToneEdges& tone : DetectTones(sound.mono, rate)) {
        // Returns the largest jump between neighbouring samples in a stretch given in seconds. It
        // reads one sample past the stretch, and an empty stretch gives 0.
        const auto step = [&](double from, double to) {
            float largest = 0;
            for (auto i = static_cast<std::size_t>(from * rate); i < static_cast<std::size_t>(to * rate); ++i)
                largest = std::max(largest, std::abs(sound.mono[i + 1] - sound.mono[i]));
            return largest;
        };
        // The steady part begins and ends 10 ms inside the tone, while the edge stretches reach
        // only 5 ms to either side of an edge. They never share samples, so a click at an edge
        // cannot raise the yardstick it is measured by.
        steadyStep = std::max(steadyStep, step(tone.onset + 0.01, tone.offset - 0.01));
        edgeStep = std::max({edgeStep, step(tone.onset - 0.005, tone.onset + 0.005),
                             step(tone.offset - 0.005, tone.offset + 0.005)});
    }
    // Had no tone been detected, both steps would be 0 and the comparison below would pass without
    // having measured anything.
    EXPECT_GT(steadyStep, 0.0f);
    EXPECT_LE(edgeStep, steadyStep * 1.1f);
}

// Power of one frequency over a stretch of samples (Goertzel).
double PowerAt(const std::vector<float>& samples, std::size_t from, std::size_t count, double frequency, double rate)
{
    // The recurrence needs only this one factor and its last two values, so the stretch is not
    // copied or transformed as a whole.
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
    double previous = 0, beforePrevious = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double current = samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // This is the squared magnitude, not divided by the number of samples, so results compare only
    // between stretches of equal length.
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

TEST_F(ToneLevel, EveryNoteOfTheRangeSoundsAtItsPitch)
{
    // TimGM6mb has no samples for the top notes: those are played lower and
    // tuned up.
    for (int key : {40, 73, 100, 109, 110}) {
        MorseText text;
        text.text = "T";
        // The slow speed makes the single dash long enough to hold the measured stretch, from 0.1
        // to 0.3 s after its onset.
        text.speed = 20;
        text.key = key;
        const Sound sound = Export(text);
        const auto tones = DetectTones(sound.mono, sound.sampleRate, DetectionWindow(key));
        ASSERT_EQ(tones.size(), 1u) << key;
        const auto from = static_cast<std::size_t>((tones[0].onset + 0.1) * sound.sampleRate);
        // A stretch of 0.2 s tells apart frequencies about 5 Hz from each other, which key 40
        // needs: it lies at 82.4 Hz and the key below at 77.8 Hz.
        const auto count = static_cast<std::size_t>(0.2 * sound.sampleRate);
        // Equal temperament with key 69 at 440 Hz: key 73 gives 440 * 2^(4/12), about 554.4 Hz.
        const auto frequency = [](double note) { return 440 * std::pow(2.0, (note - 69) / 12); };
        const double atKey = PowerAt(sound.mono, from, count, frequency(key), sound.sampleRate);
        // The semitones on either side show wrong tuning, and the octave below shows a note
        // sounding at half its frequency. Four times the power is a margin of about 6 dB.
        for (double neighbour : {key - 1.0, key + 1.0, key - 12.0})
            EXPECT_GT(atKey, 4 * PowerAt(sound.mono, from, count, frequency(neighbour), sound.sampleRate))
                << key << " against " << neighbour;
    }
}

class LongText : public SoundTest {};

TEST_F(LongText, TenMinutesDoNotDrift)
{
    MorseText text;
    text.speed = 100;
    for (int group = 0; group < 200; ++group)
        text.text += "PARIS ";
    const Sound sound = Export(text);
    const MidiScore score = ScoreOf(text);
    // The text must be long for drift to show: a rate wrong by one part in a million moves a tone
    // by 0.6 ms after 600 s, six times the spread allowed below.
    ASSERT_GT(score.duration, 600.0);
    const TimingReport report = CompareTones(DetectTones(sound.mono, sound.sampleRate), score);
    ASSERT_TRUE(report.matched);
    EXPECT_LE(report.onsetSpread, 0.1 * kMs);
    EXPECT_LE(std::abs(report.onsetDrift), 0.05 * kMs);
}

TEST(TextEnd, FollowsTheLastToneClosely)
{
    constexpr double kRate = 48000;
    // Each object is built on those before it, so the order of these declarations matters. The
    // synthesiser runs at its own rate while the bank is given the output rate. All three serve
    // both speeds, so the second text meets a bank already in use.
    Synthesiser synth(LocateSoundFont({}), ToneBank::kSynthRate);
    ToneShaper shaper(synth);
    ToneBank tones(synth, shaper, kRate);
    for (int speed : {20, 399}) {
        MorseText text;
        text.text = "PARIS";
        text.speed = speed;
        const MidiScore score = ReadMidiScore(MorseMidiBytes(text), "text.mid");
        const PreparedText prepared = PrepareText(score, tones);
        // The text may not end before its last note does, yet may trail it by 50 ms at most, which
        // is 2400 frames at this rate.
        const double lastEnd = score.notes.back().start + score.notes.back().length;
        const double end = static_cast<double>(prepared.lengthFrames) / kRate;
        EXPECT_GE(end, lastEnd) << speed;
        EXPECT_LE(end - lastEnd, 0.05) << speed;
    }
}

} // namespace
} // namespace zorvik::test
