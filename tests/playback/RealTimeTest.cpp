// SPDX-License-Identifier: GPL-3.0-or-later
// The real-time path: the end event once the last tone has been heard, a
// lost stream reported at once and the sound back at the next Play, a new
// text heard at once on a stream that was playing or resting, and
// the buffer a sound server grants, on a PulseAudio daemon of the test's own.
#include "PrivatePulse.h"
#include "SoundFixture.h"
#include "WatchedOutput.h"

#include "common/Messages.h"
#include "playback/MediaPlayerText.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zorvik::test {
namespace {

constexpr double kRate = WatchedOutput::kRate;

using RealTime = SoundTest;

TEST_F(RealTime, TheEndComesOnceTheLastToneHasBeenHeardAndNotLaterThan50Ms)
{
    for (int speed : {100, 399}) {
        WatchedOutput watched;
        MediaPlayerText player(watched.Engine());
        const MorseText text{.text = "PARIS", .speed = speed};
        player.SetFileName(Midi(text));
        player.Open();
        std::int64_t heardAtEnd = -1;
        QObject::connect(&player, &MediaPlayer::Notify, [&] { heardAtEnd = watched.PlayedFrames(); });
        QSignalSpy ends(&player, &MediaPlayer::Notify);
        player.Play();
        ASSERT_TRUE(ends.wait(10000)) << speed;
        const std::vector<float> rendered = watched.Rendered();
        const auto tones = DetectTones(rendered, kRate);
        ASSERT_EQ(tones.size(), ScoreOf(text).notes.size()) << speed;
        // Rendering is a buffer ahead of the listener: an end taken from the
        // renderer would come while the last tone is still to be heard.
        const double heard = static_cast<double>(heardAtEnd) / kRate;
        EXPECT_GE(heard, tones.back().offset) << speed << " cpm: the end came before the last tone was heard";
        EXPECT_LE(heard - tones.back().offset, 0.05) << speed;
    }
}

TEST_F(RealTime, ALostStreamFailsThePlayWithinASecondAndTheNextPlaySoundsAgain)
{
    WatchedOutput watched;
    MediaPlayerText player(watched.Engine());
    QSignalSpy failures(&player, &MediaPlayer::Failed);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(Midi({.text = "PARIS", .speed = 20}));
    player.Open();
    player.Play();
    Settle(100);
    QElapsedTimer sinceLoss;
    sinceLoss.start();
    watched.Lose();
    ASSERT_TRUE(failures.wait(2000));
    EXPECT_LE(sinceLoss.elapsed(), 1000);
    const QVariant failure = failures.front()[0];
    ASSERT_EQ(failure.metaType(), QMetaType::fromType<Error>());
    const Error& lost = *static_cast<const Error*>(failure.constData());
    EXPECT_EQ(lost.kind(), ErrorKind::SoundLost);
    const std::string russian = RussianMessage(lost);
    const std::string english = EnglishMessage(lost);
    EXPECT_NE(russian.find("Звук пропал"), std::string::npos) << russian;
    EXPECT_NE(english.find("was lost"), std::string::npos) << english;
    EXPECT_EQ(player.Mode(), MediaPlayer::PlayerMode::Stopped);
    Settle(50);
    EXPECT_EQ(ends.count(), 1) << "a failed play still ends once";

    const std::size_t before = watched.Rendered().size();
    const MorseText next{.text = "EE", .speed = 300};
    player.SetFileName(Midi(next));
    player.Open();
    player.Play();
    ASSERT_TRUE(ends.wait(5000));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(watched.Openings(), 2);
    const std::vector<float> rendered = watched.Rendered();
    const std::vector<float> after(rendered.begin() + static_cast<std::ptrdiff_t>(before), rendered.end());
    EXPECT_EQ(DetectTones(after, kRate).size(), ScoreOf(next).notes.size()) << "the sound is back";
}

class PrivateServer : public RealTime {
protected:
    void SetUp() override
    {
        RealTime::SetUp();
        std::string whyNot;
        if (!PrivatePulse::Available(whyNot))
            GTEST_SKIP() << whyNot;
    }
};

TEST_F(PrivateServer, TheDeepBufferGrantedIsFilledAheadAndDroppedAtTheStop)
{
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start());
    AudioEngine engine({.soundFont = {}, .driver = "pulseaudio"});
    engine.Start();
    EXPECT_EQ(engine.DriverName(), "pulseaudio");
    const GrantedBuffer granted = engine.Granted();
    EXPECT_GE(granted.latencyMs, 500);
    EXPECT_GT(granted.refillMs, 0);
    EXPECT_LE(granted.refillMs, 50);
    MediaPlayerText player(engine);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(Midi({.text = "TTTTT", .speed = 40}));
    player.Open();
    player.Play();
    const auto ahead = [&] {
        return 1000.0 * static_cast<double>(engine.Mixer().RenderedFrames() - engine.HeardFrames()) / engine.OutputRate();
    };
    double aheadMs = 0;
    QElapsedTimer guard;
    guard.start();
    while (guard.elapsed() < 1000) {
        aheadMs = std::max(aheadMs, ahead());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_GE(aheadMs, 500);
    player.Stop();
    // The server's queue is flushed and the stream corked: nothing more is
    // rendered, and nothing rendered is still to be heard.
    EXPECT_EQ(ahead(), 0);
    const std::int64_t rendered = engine.Mixer().RenderedFrames();
    Settle(200);
    EXPECT_EQ(engine.Mixer().RenderedFrames(), rendered);
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(PrivateServer, TheListenerHearsNoFasterThanTimePassesAndEachEndComesAfterTheTextCouldBeHeard)
{
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start());
    AudioEngine engine({.soundFont = {}, .driver = "pulseaudio"});
    engine.Start();
    MediaPlayerText player(engine);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    // The first play flushes a stream that has played silence, the next
    // ones start one rested (corked and flushed) at the end before.
    const MorseText text{.text = "TEST", .speed = 240};
    const Sound offline = Export(text);
    const double seconds = static_cast<double>(offline.mono.size()) / offline.sampleRate;
    player.SetFileName(Midi(text));
    player.Open();
    for (int play = 0; play < 3; ++play) {
        QElapsedTimer sincePlay;
        sincePlay.start();
        player.Play();
        const std::int64_t heardAtPlay = engine.HeardFrames();
        double aheadOfTime = 0; // the most the frames heard ran ahead of the time passed
        while (sincePlay.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (ends.count() > play)
                break; // the rest that follows the end drops the queue
            const double heard = static_cast<double>(engine.HeardFrames() - heardAtPlay) / engine.OutputRate();
            aheadOfTime = std::max(aheadOfTime, heard - static_cast<double>(sincePlay.nsecsElapsed()) / 1e9);
        }
        ASSERT_EQ(ends.count(), play + 1) << play;
        const double took = static_cast<double>(sincePlay.nsecsElapsed()) / 1e9;
        EXPECT_LE(aheadOfTime, 0.005) << "play " << play << ": more was heard than time passed";
        // Nothing of the text can be heard before its play: its last frame
        // comes at least its length after.
        EXPECT_GE(took, seconds) << "play " << play << ": the end came before the text could have been heard";
    }
}

TEST_F(PrivateServer, ANewTextSoundsWithin100MsOnAStreamPlayingSilenceOrResting)
{
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty())
        GTEST_SKIP() << "no parec program is installed";
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start());
    // What the sink plays reaches its monitor as the sink renders it: the
    // time the first loud sample arrives is when the listener hears it.
    QProcess monitor;
    monitor.start(parec, {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--format=float32le"),
                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
    ASSERT_TRUE(monitor.waitForStarted(5000));
    QByteArray recorded; // what the monitor sent and was not yet looked at, whole samples from its start
    const auto soundsNow = [&] {
        recorded += monitor.readAllStandardOutput();
        const std::size_t whole = static_cast<std::size_t>(recorded.size()) / sizeof(float);
        if (whole == 0)
            return false;
        std::vector<float> samples(whole);
        std::memcpy(samples.data(), recorded.constData(), whole * sizeof(float));
        recorded.remove(0, static_cast<qsizetype>(whole * sizeof(float)));
        return std::any_of(samples.begin(), samples.end(), [](float sample) { return std::abs(sample) > 0.05F; });
    };
    AudioEngine engine({.soundFont = {}, .driver = "pulseaudio"});
    engine.Start();
    MediaPlayerText player(engine);
    const MorseText text{.text = "T", .speed = 60};
    const Sound offline = Export(text);
    const auto tones = DetectTones(offline.mono, offline.sampleRate);
    ASSERT_FALSE(tones.empty());
    player.SetFileName(Midi(text));
    player.Open();
    // Playing means the sink takes the stream's silence: a server just
    // started plays nothing of a new stream until its first block is out.
    QElapsedTimer sinceStart;
    sinceStart.start();
    while (engine.HeardFrames() < engine.OutputRate() / 2 && sinceStart.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GE(engine.HeardFrames(), engine.OutputRate() / 2) << "the stream never played";
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    // The first play finds the stream playing silence, its deep buffer
    // full; the next one finds it rested at the end before.
    for (int play = 0; play < 2; ++play) {
        // The monitor goes quiet for a while: what it sends next is new.
        QElapsedTimer quiet;
        quiet.start();
        QElapsedTimer guard;
        guard.start();
        while (quiet.elapsed() < 300 && guard.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (soundsNow())
                quiet.restart();
        }
        ASSERT_GE(quiet.elapsed(), 300) << "play " << play << ": the monitor never went quiet";
        QElapsedTimer sincePlay;
        sincePlay.start();
        player.Play();
        double heardAfter = -1;
        while (heardAfter < 0 && sincePlay.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (soundsNow())
                heardAfter = static_cast<double>(sincePlay.nsecsElapsed()) / 1e9;
        }
        ASSERT_GE(heardAfter, 0) << "play " << play << ": the text never sounded";
        EXPECT_LE(heardAfter - tones.front().onset, 0.1) << "play " << play << ": the listener waited for old sound";
        ASSERT_TRUE(ends.count() > play || ends.wait(5000)) << play;
    }
    monitor.kill(); // its own process id
    monitor.waitForFinished(5000);
}

TEST_F(PrivateServer, AServerKilledDuringATextFailsItAndOneStartedAgainPlaysTheNext)
{
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start());
    AudioEngine engine({.soundFont = {}, .driver = "pulseaudio"});
    MediaPlayerText player(engine);
    QSignalSpy failures(&player, &MediaPlayer::Failed);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(Midi({.text = "PARIS", .speed = 20}));
    player.Open();
    player.Play();
    Settle(200);
    QElapsedTimer sinceKill;
    sinceKill.start();
    pulse.Kill();
    ASSERT_TRUE(failures.wait(2000));
    EXPECT_LE(sinceKill.elapsed(), 1000);
    Settle(50);
    EXPECT_EQ(ends.count(), 1);

    ASSERT_TRUE(pulse.Start());
    player.SetFileName(Midi({.text = "E", .speed = 300}));
    player.Open();
    player.Play();
    ASSERT_TRUE(ends.wait(15000));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(engine.DriverName(), "pulseaudio");
}

} // namespace
} // namespace zorvik::test
