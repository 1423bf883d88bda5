// SPDX-License-Identifier: GPL-3.0-or-later
// Noise recordings of other rates, channel counts and sample sizes loop
// without a seam under the text for its whole length and stop with it; any
// rate converts; tone and noise together never clip.
#include "SoundFixture.h"
#include "WatchedOutput.h"

#include "playback/MediaPlayerNoise.h"
#include "playback/engine/NoiseLoopCache.h"
#include "playback/engine/NoiseRecording.h"
#include "playback/engine/SoundMixer.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zorvik::test {
namespace {

struct NoiseCase {
    const char* name;
    int sampleRate;
    int channels;
    int format;
};

void PrintTo(const NoiseCase& noiseCase, std::ostream* out)
{
    *out << noiseCase.sampleRate << " Hz, " << noiseCase.channels << " channels";
}

class NoiseUnderText : public SoundTest, public testing::WithParamInterface<NoiseCase> {};

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

TEST_P(NoiseUnderText, LoopsForTheWholeTextAndStopsWithIt)
{
    const NoiseCase& noiseCase = GetParam();
    const auto noise = Scratch("noise.wav");
    // 0.25 s of noise under a text of several seconds: it must loop.
    WriteNoise(noise, noiseCase.sampleRate, noiseCase.channels, noiseCase.format, 0.25, 0.05f);
    MorseText text;
    text.text = "PARIS";
    text.speed = 60;
    const Sound quiet = Export(text);
    const Sound noisy = Export(text, noise);
    ASSERT_EQ(noisy.mono.size(), quiet.mono.size()) << "the noise must not lengthen the file";
    // Every 50 ms window has the noise in it; downmixing 6 channels of
    // independent noise divides its level by sqrt(6).
    const auto window = static_cast<std::size_t>(noisy.sampleRate * 0.05);
    const double expected = 0.05 / std::sqrt(3.0) / std::sqrt(static_cast<double>(noiseCase.channels));
    for (std::size_t from = 0; from + window <= noisy.mono.size(); from += window) {
        std::vector<float> difference(window);
        for (std::size_t i = 0; i < window; ++i)
            difference[i] = noisy.mono[from + i] - quiet.mono[from + i];
        EXPECT_NEAR(Rms(difference, 0, window), expected, expected * 0.35) << "at " << from / noisy.sampleRate << " s";
    }
    // The tones are still all there and on time under the noise.
    const TimingReport report = CompareTones(DetectTones(noisy.mono, noisy.sampleRate), ScoreOf(text));
    EXPECT_TRUE(report.matched);
}

INSTANTIATE_TEST_SUITE_P(Formats, NoiseUnderText,
                         testing::Values(NoiseCase{"Rate22050SixChannels", 22050, 6, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                         NoiseCase{"EightBitMono", 11025, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
                                         NoiseCase{"Float48000Stereo", 48000, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT}),
                         [](const auto& info) { return std::string(info.param.name); });

// The longest run of samples quieter than -60 dBFS, in seconds.
double LongestSilence(const std::vector<float>& samples, std::size_t from, std::size_t to, double rate)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = from; i < to; ++i) {
        run = std::abs(samples[i]) < 1e-3f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return static_cast<double>(longest) / rate;
}

struct LoopCase {
    double seconds;
    int sampleRate;
    int channels;
};

void PrintTo(const LoopCase& loopCase, std::ostream* out)
{
    *out << loopCase.seconds << " s at " << loopCase.sampleRate << " Hz, " << loopCase.channels << " channels";
}

class NoiseLoopSeam : public SoundTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(NoiseLoopSeam, RunsOnAcrossTheLoopPointWithoutSilence)
{
    const LoopCase& loopCase = GetParam();
    const auto path = Scratch("noise.wav");
    WriteNoise(path, loopCase.sampleRate, loopCase.channels, SF_FORMAT_WAV | SF_FORMAT_PCM_16, loopCase.seconds, 0.1f);
    constexpr double kRate = 48000;
    const auto loop = NoiseLoop::Make(*NoiseRecording::Load(path), kRate, path.string());
    const auto length = static_cast<std::size_t>(loop->Samples().size());
    EXPECT_NEAR(static_cast<double>(length), loopCase.seconds * kRate, 2.0);
    SoundMixer mixer;
    mixer.StartNoise(loop, 0, 1);
    // Over two loop points, rendered in blocks that do not divide the loop.
    std::vector<float> left;
    std::vector<float> block(2 * 441);
    while (left.size() < 2 * length + length / 2) {
        mixer.Render(block.data(), 441);
        for (std::size_t i = 0; i < block.size(); i += 2)
            left.push_back(block[i]);
    }
    EXPECT_LE(LongestSilence(left, 0, left.size(), kRate), 0.001);
    for (std::size_t i = 0; i < 100; ++i)
        ASSERT_EQ(left[length + i], left[i]) << "the second pass is the first again, sample for sample";
}

std::vector<LoopCase> LoopCases()
{
    std::vector<LoopCase> cases;
    for (double seconds : {0.1, 3.0})
        for (int rate : {22050, 44100, 48000})
            for (int channels : {1, 2})
                cases.push_back({seconds, rate, channels});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Recordings, NoiseLoopSeam, testing::ValuesIn(LoopCases()), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param.seconds * 1000)) + "ms_" +
           std::to_string(info.param.sampleRate) + "Hz_" + std::to_string(info.param.channels) + "ch";
});

TEST_F(NoiseLoopSeam, APlayerLoopedAtEachNotifyAsTheWindowDoesHasNoGapAndIsToldOfEveryPass)
{
    const auto path = Scratch("short.wav");
    WriteNoise(path, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1, 0.1f);
    WatchedOutput watched;
    MediaPlayerNoise noise(watched.Engine());
    bool looping = true;
    int passes = 0;
    QObject::connect(&noise, &MediaPlayer::Notify, [&] {
        ++passes;
        if (looping)
            noise.Play();
    });
    noise.SetFileName(QString::fromStdString(path.string()));
    noise.Open();
    const std::size_t start = watched.Rendered().size();
    noise.Play();
    Settle(650);
    looping = false;
    noise.Stop();
    const std::vector<float> rendered = watched.Rendered();
    // From the first noise sample to well before the stop.
    std::size_t first = start;
    while (first < rendered.size() && rendered[first] == 0)
        ++first;
    const auto until = std::min(rendered.size(), first + static_cast<std::size_t>(0.5 * WatchedOutput::kRate));
    EXPECT_LE(LongestSilence(rendered, first, until, WatchedOutput::kRate), 0.001);
    EXPECT_GE(passes, 5) << "every pass of 0.1 s ends with its Notify";
    EXPECT_LE(passes, 8);
}

// Recordings at any rate from 1 Hz to 768 kHz give a loop at the output's
// rate of the recording's length, with sound in it.
TEST_F(NoiseLoopSeam, AnyRateConvertsToALoopOfTheSameLengthWithSoundInIt)
{
    constexpr double kRate = 48000;
    for (int rate : {1, 7, 100, 300, 374, 8000, 96000, 192000, 768000}) {
        const auto path = Scratch("rate.wav");
        const double seconds = std::max(0.05, 16.0 / rate);
        WriteNoise(path, rate, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, seconds, 0.5f);
        const auto recording = NoiseRecording::Load(path);
        const auto loop = NoiseLoop::Make(*recording, kRate, path.string());
        const double expected = static_cast<double>(recording->Samples().size()) * kRate / rate;
        EXPECT_NEAR(static_cast<double>(loop->Samples().size()), expected, expected * 0.01 + 2) << rate << " Hz";
        double power = 0;
        for (float sample : loop->Samples())
            power += static_cast<double>(sample) * sample;
        const double rms = std::sqrt(power / static_cast<double>(loop->Samples().size()));
        // Uniform noise of 0.5 has an RMS of 0.29; a conversion down keeps the band below the new Nyquist.
        EXPECT_GT(rms, 0.1 * std::sqrt(std::min(1.0, kRate / rate))) << rate << " Hz";
    }
}

TEST_F(NoiseLoopSeam, ToneAndLoudNoiseTogetherNeverClip)
{
    const auto path = Scratch("loud.wav");
    WriteNoise(path, 48000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.5, 0.9f);
    const Sound sound = Export({.text = "TEST", .speed = 60}, path);
    float peak = 0;
    for (float sample : sound.mono)
        peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.9f) << "the noise is loud";
    EXPECT_LT(peak, 0.999f) << "nothing reaches full scale";
}

TEST_F(NoiseLoopSeam, AKeptLoopIsTakenForItsOwnRecordingAndRateOnlyAndADamagedOneIsMadeAgain)
{
    const auto recording = Scratch("hiss.wav");
    const auto folder = Scratch("cache");
    WriteNoise(recording, 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.1, 0.1f);
    const auto made = [&](double rate) { return NoiseLoop::Make(*NoiseRecording::Load(recording), rate, "")->Samples(); };
    const NoiseLoopCache cache(folder);
    const CachedNoise first = cache.LoopFor(recording, 48000);
    EXPECT_EQ(first.loop->Samples(), made(48000));
    EXPECT_EQ(first.fileFrames, 4410);

    // The recording's bytes spoilt behind the cache's back, its size and time kept:
    // only a loop taken from the cache can still be had.
    const auto modified = std::filesystem::last_write_time(recording);
    const auto size = std::filesystem::file_size(recording);
    std::ofstream(recording, std::ios::binary) << std::string(size, 'x');
    std::filesystem::last_write_time(recording, modified);
    EXPECT_EQ(cache.LoopFor(recording, 48000).loop->Samples(), first.loop->Samples());
    EXPECT_THROW(cache.LoopFor(recording, 32000), Error) << "another rate is not the kept loop";

    // A recording changed in the ordinary way is converted again.
    std::filesystem::remove(recording);
    WriteNoise(recording, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.2, 0.1f);
    const CachedNoise changed = cache.LoopFor(recording, 48000);
    EXPECT_EQ(changed.loop->Samples(), made(48000));
    EXPECT_EQ(changed.fileFrames, 4410);

    // Kept files cut short are made again, and an empty folder keeps nothing.
    for (const auto& kept : std::filesystem::directory_iterator(folder))
        std::filesystem::resize_file(kept.path(), std::filesystem::file_size(kept.path()) / 2);
    EXPECT_EQ(cache.LoopFor(recording, 48000).loop->Samples(), made(48000));
    EXPECT_EQ(NoiseLoopCache({}).LoopFor(recording, 48000).loop->Samples(), made(48000));
}

} // namespace
} // namespace zorvik::test
