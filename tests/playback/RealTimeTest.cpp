// SPDX-License-Identifier: GPL-3.0-or-later
// The real-time path: the end event once the last tone has been heard, a
// lost stream reported at once and the sound back at the next Play, and
// the buffer a sound server grants, on a PulseAudio daemon of the test's own.
#include "PrivatePulse.h"
#include "SoundFixture.h"
#include "WatchedOutput.h"

#include "common/Messages.h"
#include "playback/MediaPlayerText.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>

namespace zorvik::test {
namespace {

constexpr double kRate = WatchedOutput::kRate;

class RealTime : public SoundTest {
protected:
    QString Midi(const MorseText& text)
    {
        const auto path = Scratch(text.text + std::to_string(text.speed) + ".mid");
        WriteMorseMidi(text, path);
        return QString::fromStdString(path.string());
    }
};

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

TEST_F(PrivateServer, TheGrantedBufferIsReadBackAndKeptWhilePlaying)
{
    PrivatePulse pulse;
    ASSERT_TRUE(pulse.Start());
    AudioEngine engine({.soundFont = {}, .driver = "pulseaudio"});
    engine.Start();
    EXPECT_EQ(engine.DriverName(), "pulseaudio");
    const GrantedBuffer granted = engine.Granted();
    EXPECT_GE(granted.latencyMs, 20);
    EXPECT_LE(granted.latencyMs, 60);
    EXPECT_GT(granted.refillMs, 0);
    EXPECT_LE(granted.refillMs, 20);
    MediaPlayerText player(engine);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(Midi({.text = "EEE", .speed = 200}));
    player.Open();
    player.Play();
    // How far rendering runs ahead of the listener stays within the buffer granted.
    double aheadMs = 0;
    QElapsedTimer guard;
    guard.start();
    while (ends.count() == 0 && guard.elapsed() < 15000) {
        const auto ahead = engine.Mixer().RenderedFrames() - engine.HeardFrames();
        aheadMs = std::max(aheadMs, 1000.0 * static_cast<double>(ahead) / engine.OutputRate());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(ends.count(), 1);
    EXPECT_GT(aheadMs, 0);
    EXPECT_LE(aheadMs, granted.latencyMs + 2 * granted.refillMs);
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
