// Noise recordings of other rates, channel counts and sample sizes loop
// under the text for its whole length and stop with it.
#include "SoundFixture.h"

#include "playback/ToneMeter.h"

#include <sndfile.h>

#include <cmath>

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

} // namespace
} // namespace zorvik::test
