// SPDX-License-Identifier: GPL-3.0-or-later
// The output's deep queue on the null output: filled ahead at once and
// riding out a writer held back, dropped on Stop so that nothing of the text
// sounds after it (the noise under it going on without a seam), and a text
// played instead of another sounding after the shortest latency.
#include "SoundFixture.h"
#include "WatchedOutput.h"

#include "common/Error.h"
#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"
#include "playback/engine/NoiseLoop.h"
#include "playback/engine/NoiseRecording.h"
#include "playback/engine/SoundMixer.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace zorvik::test {
namespace {

using namespace std::chrono_literals;

constexpr double kRate = WatchedOutput::kRate;
// The stretch of queued sound that a change leaves in place, in frames. The tests add it to the
// heard count to find the first frame in which a change can show.
const std::int64_t kKeptFrames = FramesIn(AudioOutput::kKeptOnRewriteMs, kRate);

using DeepBuffer = SoundTest;

// Depth of the queue: frames the mixer has rendered less frames the listener has heard. The two
// counts are read by separate calls, not as one snapshot, so a value taken while the output runs
// is approximate.
std::int64_t Ahead(AudioEngine& engine)
{
    return engine.Mixer().RenderedFrames() - engine.HeardFrames();
}

TEST_F(DeepBuffer, TheQueueFillsAheadAtOnceAndRidesOutAWriterHeldBackForHundredsOfMilliseconds)
{
    // Each hold lasts 300 ms, which is shorter than the half second of queue asserted below, so a
    // filled queue can cover it.
    WatchedOutput watched({.every = 400ms, .length = 300ms});
    MediaPlayerText player(watched.Engine());
    const MorseText text{.text = "PARIS PARIS", .speed = 300};
    player.SetFileName(Midi(text));
    player.Open();
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    QElapsedTimer sincePlay;
    sincePlay.start();
    player.Play();
    std::int64_t aheadSoon = 0;
    // Keeps the deepest reading of the first 50 ms, because the queue drains as well as fills and
    // a single sample could miss the peak.
    while (sincePlay.elapsed() < 50)
        aheadSoon = std::max(aheadSoon, Ahead(watched.Engine()));
    EXPECT_GE(aheadSoon, static_cast<std::int64_t>(0.5 * kRate)) << "half a second queued within 50 ms of Play";
    ASSERT_TRUE(ends.wait(15000));
    EXPECT_EQ(watched.Underruns(), 0) << "a hole where the writer was held back";
    const auto tones = DetectTones(watched.Rendered(), kRate);
    const MidiScore score = ScoreOf(text);
    ASSERT_EQ(tones.size(), score.notes.size());
    // Onsets are taken relative to the first tone, so the delay before the text starts drops out.
    // A gap put in by a held writer would shift every later tone by more than the 1 ms allowed.
    for (std::size_t i = 1; i < tones.size(); ++i)
        EXPECT_NEAR(tones[i].onset - tones[0].onset, score.notes[i].start - score.notes[0].start, 0.001) << "tone " << i;
}

TEST_F(DeepBuffer, StopDropsTheQueueSoNothingOfTheTextSoundsAfterItAndTheNoiseUnderItGoesOnWithoutASeam)
{
    const auto noiseFile = Scratch("noise.wav");
    WriteNoise(noiseFile, 48000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.7, 0.05f);
    for (const bool underNoise : {false, true}) {
        WatchedOutput watched;
        AudioEngine& engine = watched.Engine();
        MediaPlayerText text(engine);
        MediaPlayerNoise noise(engine);
        text.SetFileName(Midi({.text = "TTTTTTTTTT", .speed = 60}));
        text.Open();
        PlayNumber loopPlay = kNoPlay;
        bool looping = underNoise;
        if (underNoise) {
            noise.SetFileName(QString::fromStdString(noiseFile.string()));
            noise.Open();
            // Each pass plays the next, as the window's handler does.
            QObject::connect(&noise, &MediaPlayer::Notify, [&] {
                if (looping)
                    noise.Play();
            });
            // Only the first pass's number is kept. The check below counts the phase from that
            // pass's start, modulo the loop length, and so covers the later passes too.
            loopPlay = noise.Play();
        }
        text.Play();
        Settle(700);
        // The rest proves something only if much of the text is queued at the moment of Stop,
        // hence an assertion and not an expectation.
        ASSERT_GE(Ahead(engine), static_cast<std::int64_t>(0.5 * kRate)) << underNoise;
        text.Stop();
        // Read after Stop has returned, so it is never earlier than what had been heard at the
        // change. Adding kKeptFrames then lands at or beyond the end of the kept part of the
        // queue.
        const auto stoppedAt = static_cast<std::size_t>(engine.HeardFrames());
        Settle(300);
        if (underNoise) {
            // After what the change leaves queued: the noise alone, at the phase it had.
            const std::vector<float> rendered = watched.Rendered();
            const auto loop = NoiseLoop::Make(*NoiseRecording::Load(noiseFile), kRate, noiseFile.string());
            const std::vector<float>& samples = loop->Samples();
            const std::optional<std::int64_t> noiseStart = engine.Mixer().NoiseStartFrame(loopPlay);
            ASSERT_TRUE(noiseStart);
            const std::size_t from = stoppedAt + static_cast<std::size_t>(kKeptFrames);
            // Demands more than a tenth of a second of sound after the change; without it the
            // comparison loop could pass on next to nothing.
            ASSERT_GT(rendered.size(), from + static_cast<std::size_t>(kRate / 10));
            std::size_t firstWrong = rendered.size();
            // Samples are compared for exact equality, so a trace of the text, a changed level or
            // a phase slipped by one frame all fail. firstWrong equal to the size means no
            // mismatch was found, and the loop ends at the first one.
            for (std::size_t frame = from; frame < rendered.size() && firstWrong == rendered.size(); ++frame)
                if (rendered[frame] != samples[(frame - static_cast<std::size_t>(*noiseStart)) % samples.size()])
                    firstWrong = frame;
            EXPECT_EQ(firstWrong, rendered.size()) << "frame " << firstWrong - from << " after the change is not the noise";
            // Must come before the Stop: stopping sends an end event too, and the handler would
            // answer it by playing the noise again.
            looping = false;
            noise.Stop();
        }
        // The heard count is taken before the wait and the recording's length after it. They agree
        // only if the stream added no frames in between.
        const auto restingAt = static_cast<std::size_t>(engine.HeardFrames());
        Settle(100);
        EXPECT_EQ(watched.Rendered().size(), restingAt) << underNoise << ": the stream rests with nothing queued";
    }
}

TEST_F(DeepBuffer, ATextPlayedInsteadSoundsAfterTheShortestLatencyWithNothingOfTheOneBefore)
{
    WatchedOutput watched;
    AudioEngine& engine = watched.Engine();
    MediaPlayerText player(engine);
    player.SetFileName(Midi({.text = "TTTTTTTTTT", .speed = 60}));
    player.Open();
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    const PlayNumber first = player.Play();
    Settle(700);
    ASSERT_GE(Ahead(engine), static_cast<std::int64_t>(0.5 * kRate));
    // The failed call must leave no trace: the play goes on under its old number, and the count of
    // exactly two end events below shows that the failure sent none.
    EXPECT_THROW(player.PlayInstead(QString::fromStdString(Scratch("missing.mid").string())), Error);
    EXPECT_EQ(player.Mode(), MediaPlayer::PlayerMode::Playing) << "a file that does not open leaves the text playing";
    const MorseText next{.text = "EE", .speed = 300};
    const QString nextFile = Midi(next);
    // The two readings bracket the unseen moment of the change inside PlayInstead. If 33000 frames
    // were heard before and 33100 after, the new text has to start between 33000 and 33100 frames
    // plus kKeptFrames.
    const std::int64_t heardBefore = engine.HeardFrames();
    const PlayNumber second = player.PlayInstead(nextFile);
    const std::int64_t heardAfter = engine.HeardFrames();
    // One wait may deliver one event or both, so the count decides. A timeout ends the loop too,
    // and the assertion after it then fails.
    while (ends.count() < 2 && ends.wait(10000)) {
    }
    ASSERT_EQ(ends.count(), 2);
    EXPECT_EQ(ends.at(0).at(0).value<PlayNumber>(), first) << "the play cut short ends first";
    EXPECT_EQ(ends.at(1).at(0).value<PlayNumber>(), second);
    // The new text begins where the change left the queue: what was kept of
    // the old one after what the listener had heard then.
    const std::optional<std::int64_t> start = engine.Mixer().TextStartFrame(second);
    ASSERT_TRUE(start);
    EXPECT_GE(*start - kKeptFrames, heardBefore);
    EXPECT_LE(*start - kKeptFrames, heardAfter);
    const std::vector<float> rendered = watched.Rendered();
    // Cutting at the start frame leaves out the old text's tones and makes the detected onsets
    // relative to the new text, as the score's are.
    const std::vector<float> after(rendered.begin() + *start, rendered.end());
    const auto tones = DetectTones(after, kRate);
    const MidiScore score = ScoreOf(next);
    ASSERT_EQ(tones.size(), score.notes.size()) << "only the new text's tones after the change";
    EXPECT_NEAR(tones.front().onset, score.notes.front().start, 0.01);
}

TEST_F(DeepBuffer, TheFastNullOutputPlaysATextToItsEndInAFractionOfItsLength)
{
    AudioEngine engine({.soundFont = {}, .driver = "null", .nullPace = NullOutput::Pace::Fast});
    MediaPlayerText player(engine);
    player.SetFileName(Midi({.text = "PARIS PARIS PARIS", .speed = 60}));
    player.Open();
    // Length() is in frames at the output's rate, so this is the time the text would take at
    // real-time pace.
    const double seconds = static_cast<double>(player.Length()) / engine.OutputRate();
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    QElapsedTimer sincePlay;
    sincePlay.start();
    player.Play();
    // The wait allows the full real-time length, while the check after it allows a tenth: a 20 s
    // text may take up to 20 s before the wait gives up, but must end in under 2 s to pass.
    ASSERT_TRUE(ends.wait(static_cast<int>(1000 * seconds)));
    EXPECT_LT(sincePlay.elapsed(), 1000 * seconds / 10) << "a " << seconds << " s text";
    EXPECT_EQ(player.Position(), player.Length());
    EXPECT_GE(engine.HeardFrames(), player.Length()) << "the end comes once all of it is heard";
}

} // namespace
} // namespace zorvik::test
