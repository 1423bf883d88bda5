// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer on its own: tones placed exactly at their frames in any block
// size, a text resumed in the middle, a stage that takes the tones and the
// noise apart, and a sum that never reaches full scale.
#include "playback/engine/SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik::test {
namespace {

std::vector<float> RenderLeft(SoundMixer& mixer, const std::vector<int>& blocks)
{
    std::vector<float> left;
    for (int frames : blocks) {
        std::vector<float> interleaved(2 * static_cast<std::size_t>(frames));
        mixer.Render(interleaved.data(), frames);
        for (int i = 0; i < frames; ++i) {
            EXPECT_EQ(interleaved[2 * i], interleaved[2 * i + 1]) << "the text is centred";
            left.push_back(interleaved[2 * i]);
        }
    }
    return left;
}

// Two short tones placed so that copies overlap, cross block edges and
// begin at odd frames; the expected sum written out sample by sample.
std::shared_ptr<const PreparedText> OverlappingText()
{
    auto rising = std::make_shared<const Tone>(Tone{0.1f, 0.2f, 0.3f});
    auto pair = std::make_shared<const Tone>(Tone{0.01f, 0.02f});
    auto text = std::make_shared<PreparedText>();
    text->tones = {rising, pair};
    text->placements = {{0, rising.get()}, {2, pair.get()}, {7, rising.get()}, {4801, pair.get()}};
    text->lengthFrames = 4900;
    return text;
}

TEST(Mixer, PlacesEveryToneAtItsExactFrameWhateverTheBlockSize)
{
    std::vector<float> expected(5000, 0.0f);
    const std::pair<std::size_t, std::vector<float>> copies[] = {
        {0, {0.1f, 0.2f, 0.3f}}, {2, {0.01f, 0.02f}}, {7, {0.1f, 0.2f, 0.3f}}, {4801, {0.01f, 0.02f}}};
    for (const auto& [frame, samples] : copies)
        for (std::size_t i = 0; i < samples.size(); ++i)
            expected[frame + i] += samples[i];
    for (const std::vector<int>& blocks : {std::vector{5000}, std::vector{1, 2, 3, 4794, 200}, std::vector{7, 4793, 200}}) {
        SoundMixer mixer;
        mixer.StartText(OverlappingText(), 0, 1);
        const std::vector<float> left = RenderLeft(mixer, blocks);
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_FLOAT_EQ(left[i], expected[i]) << "frame " << i << " with blocks starting " << blocks.front();
        EXPECT_EQ(mixer.TextEndFrame(1), 4900);
        EXPECT_EQ(mixer.Position(SoundMixer::Track::Text, 1), 4900);
    }
}

TEST(Mixer, AResumedTextStartsWithItsNextToneAndEndsAtItsLength)
{
    SoundMixer mixer;
    RenderLeft(mixer, {100}); // the stream has been running before the text
    mixer.StartText(OverlappingText(), 5, 7);
    const std::vector<float> left = RenderLeft(mixer, {4000, 1000});
    EXPECT_FLOAT_EQ(left[0], 0.0f) << "a tone begun before the resumed frame is not sounded";
    EXPECT_FLOAT_EQ(left[2], 0.1f) << "the tone placed at frame 7 sounds two frames after the resumed frame 5";
    EXPECT_FLOAT_EQ(left[4801 - 5], 0.01f);
    EXPECT_EQ(mixer.TextEndFrame(7), 100 + 4900 - 5);
    EXPECT_FALSE(mixer.TextEndFrame(6)) << "an end is only ever reported for its own play";
}

TEST(Mixer, AStoppedTextFallsSilentAtOnceAndReportsNoEnd)
{
    SoundMixer mixer;
    mixer.StartText(OverlappingText(), 0, 1);
    RenderLeft(mixer, {3});
    mixer.StopText();
    const std::vector<float> left = RenderLeft(mixer, {5000});
    EXPECT_TRUE(std::all_of(left.begin(), left.end(), [](float sample) { return sample == 0; }));
    EXPECT_FALSE(mixer.TextEndFrame(1));
}

// Keeps the tones and the noise it was given, and gives back the tones
// doubled less the noise, which no sum of the two could be.
class RecordingStage final : public MixStage {
public:
    void Process(float* wanted, const float* under, int frames) override
    {
        for (int i = 0; i < frames; ++i) {
            tones.push_back(wanted[i]);
            noise.push_back(under[i]);
            wanted[i] = 2 * wanted[i] - under[i];
        }
    }
    std::vector<float> tones;
    std::vector<float> noise;
};

TEST(Mixer, AStageGetsTheTonesApartAndItsResultIsWhatSounds)
{
    SoundMixer mixer;
    auto stage = std::make_shared<RecordingStage>();
    mixer.SetStage(stage);
    mixer.StartText(OverlappingText(), 0, 1);
    const std::vector<float> left = RenderLeft(mixer, {3, 4997});
    ASSERT_EQ(stage->tones.size(), 5000u);
    EXPECT_FLOAT_EQ(stage->tones[2], 0.3f + 0.01f);
    EXPECT_FLOAT_EQ(stage->tones[4801], 0.01f);
    EXPECT_TRUE(std::all_of(stage->noise.begin(), stage->noise.end(), [](float x) { return x == 0; }))
        << "without a noise loop the stage hears silence under the tones";
    for (std::size_t i = 0; i < left.size(); ++i)
        ASSERT_FLOAT_EQ(left[i], 2 * stage->tones[i]) << "frame " << i;
    mixer.SetStage(nullptr);
    mixer.StartText(OverlappingText(), 0, 2);
    const std::vector<float> after = RenderLeft(mixer, {3});
    EXPECT_EQ(stage->tones.size(), 5000u) << "a stage taken away is no longer called";
    EXPECT_FLOAT_EQ(after[2], 0.3f + 0.01f);
}

// Renders in blocks to frame "upTo" of the mixer, rewinds by "back" and
// renders "after" more; returns the left channel by mixer frame, what was
// taken back overwritten by what was rendered in its place.
std::vector<float> RenderRewound(SoundMixer& mixer, int upTo, int back, int after)
{
    std::vector<float> left = RenderLeft(mixer, {upTo / 2, upTo - upTo / 2});
    mixer.Rewind(back);
    left.resize(static_cast<std::size_t>(upTo - back));
    const std::vector<float> again = RenderLeft(mixer, {after});
    left.insert(left.end(), again.begin(), again.end());
    return left;
}

TEST(Mixer, ARewoundTextSoundsAgainExactlyAsIfNothingHadBeenTakenBack)
{
    struct Case {
        const char* what;
        int upTo;
        int back;
        std::int64_t from;
    };
    const Case cases[] = {
        {"inside a tone", 4000, 3995, 0},      // back to frame 5, where the copy at 2 still sounds
        {"between tones", 3000, 2000, 0},
        {"after the end", 5000, 150, 0},       // the end at 4900 had not been heard
        {"resumed in the middle", 3000, 2999, 1}, // the tone begun before frame 1 stays silent at frame 2
    };
    for (const Case& c : cases) {
        SoundMixer straight;
        straight.StartText(OverlappingText(), c.from, 1);
        const std::vector<float> expected = RenderLeft(straight, {c.upTo - c.back + 1000});
        SoundMixer rewound;
        rewound.StartText(OverlappingText(), c.from, 1);
        const std::vector<float> left = RenderRewound(rewound, c.upTo, c.back, 1000);
        ASSERT_EQ(left.size(), expected.size()) << c.what;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_FLOAT_EQ(left[i], expected[i]) << c.what << ", frame " << i;
        EXPECT_EQ(rewound.TextEndFrame(1), straight.TextEndFrame(1)) << c.what;
        EXPECT_EQ(rewound.RenderedFrames(), straight.RenderedFrames()) << c.what;
    }
}

TEST(Mixer, ATextBegunInWhatIsTakenBackBeginsAfreshWhereRenderingGoesOnAndAStoppedOneStaysStopped)
{
    SoundMixer mixer;
    RenderLeft(mixer, {100});
    mixer.StartText(OverlappingText(), 0, 1);
    RenderLeft(mixer, {50});
    mixer.Rewind(60);
    EXPECT_EQ(mixer.TextStartFrame(1), 90);
    const std::vector<float> again = RenderLeft(mixer, {100});
    EXPECT_FLOAT_EQ(again[0], 0.1f) << "the text's first tone at the frame it now begins";
    EXPECT_FLOAT_EQ(again[7], 0.1f);

    mixer.StopText();
    RenderLeft(mixer, {300});
    mixer.Rewind(200);
    const std::vector<float> stopped = RenderLeft(mixer, {5000});
    EXPECT_TRUE(std::all_of(stopped.begin(), stopped.end(), [](float sample) { return sample == 0; }));
    EXPECT_EQ(mixer.TextEndFrame(1), std::nullopt);
}

TEST(SoftLimiter, LeavesTheTextAloneAndNeverReachesFullScale)
{
    for (float untouched : {0.0f, 0.25f, 0.5f, -0.5f, kLimiterKnee, -kLimiterKnee})
        EXPECT_EQ(SoftLimit(untouched), untouched);
    float previous = kLimiterKnee;
    for (float loud : {0.8f, 1.0f, 1.14f, 1.5f}) {
        EXPECT_GT(SoftLimit(loud), previous) << loud << ": louder stays louder";
        previous = SoftLimit(loud);
    }
    for (float loud : {0.8f, 1.0f, 1.14f, 1.5f, 10.0f, 1e30f}) {
        EXPECT_LE(SoftLimit(loud), kLimiterCeiling) << loud;
        EXPECT_EQ(SoftLimit(-loud), -SoftLimit(loud)) << loud;
    }
}

} // namespace
} // namespace zorvik::test
