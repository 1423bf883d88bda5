// SPDX-License-Identifier: GPL-3.0-or-later
// The players on the null output, which runs the real callback at real-time
// pace: one end event per Play in each way a play can end, the modes, the
// position, and the errors.
#include "SoundFixture.h"
#include "WatchedOutput.h"

#include "common/Messages.h"
#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <sndfile.h>

#include <fstream>
#include <stdexcept>
#include <algorithm>
#include <thread>

namespace zorvik::test {
namespace {

using Mode = MediaPlayer::PlayerMode;

// All tests of the suite share one engine, so its play numbers and heard frames run on from test
// to test. A track takes one player at a time, so each test's players have to be gone before the
// next test makes its own; as locals they are.
class Players : public SoundTest {
protected:
    static void SetUpTestSuite() { engine_ = new AudioEngine({.soundFont = {}, .driver = "null"}); }
    static void TearDownTestSuite() { delete engine_; }

    // Text and speed form the file name, so "EE" at 300 becomes EE300.mid and the same pair
    // overwrites its own file. The text has to be usable as part of a file name.
    std::filesystem::path Midi(const std::string& text, int speed)
    {
        const auto path = Scratch(text + std::to_string(speed) + ".mid");
        WriteMorseMidi({.text = text, .speed = speed}, path);
        return path;
    }

    static AudioEngine* engine_;
};

AudioEngine* Players::engine_ = nullptr;

// The number the i-th end event carried.
PlayNumber Ended(const QSignalSpy& ends, int i)
{
    return ends.at(i).at(0).value<PlayNumber>();
}

TEST_F(Players, NaturalEndNotifiesOnceWithThePositionAtTheEnd)
{
    MediaPlayerText player(*engine_);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(QString::fromStdString(Midi("EE", 300).string()));
    player.Open();
    EXPECT_EQ(player.Mode(), Mode::Stopped);
    const PlayNumber play = player.Play();
    EXPECT_EQ(player.Mode(), Mode::Playing);
    ASSERT_TRUE(ends.wait(5000));
    // Leaves time for a second, unwanted end event to arrive before the count is checked.
    Settle();
    ASSERT_EQ(ends.count(), 1);
    EXPECT_EQ(Ended(ends, 0), play);
    EXPECT_EQ(player.Mode(), Mode::Stopped);
    EXPECT_EQ(player.Position(), player.Length());
}

TEST_F(Players, EveryWayOfCuttingAPlayShortNotifiesOnceAfterTheCaller)
{
    const std::vector<std::pair<const char*, std::function<void(MediaPlayerText&)>>> cuts{
        {"Stop", [](MediaPlayerText& player) { player.Stop(); }},
        {"Close", [](MediaPlayerText& player) { player.Close(); }},
        {"Open again", [](MediaPlayerText& player) { player.Open(); }},
    };
    for (const auto& [name, cut] : cuts) {
        MediaPlayerText player(*engine_);
        QSignalSpy ends(&player, &MediaPlayer::Notify);
        // Five characters at 20 a minute last about 15 s, so the play is certainly cut short and
        // cannot end by itself within the waits here.
        player.SetFileName(QString::fromStdString(Midi("PARIS", 20).string()));
        player.Open();
        const PlayNumber play = player.Play();
        Settle(50);
        cut(player);
        // No events are processed between the cut and this check, so a count of zero shows that
        // the notification is deferred to the event loop and not sent from within the call.
        EXPECT_EQ(ends.count(), 0) << name << ": the event must not come inside the caller";
        Settle();
        ASSERT_EQ(ends.count(), 1) << name;
        EXPECT_EQ(Ended(ends, 0), play) << name;
    }
}

TEST_F(Players, PlayWhilePlayingPlaysOnAndAnEndEventHandlerThatPlaysAgainSettles)
{
    // As the window loops the noise: every end event plays it again while
    // the text sounds. Opening anew while it plays must not start a chain of
    // end events.
    MediaPlayerText player(*engine_);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    bool textSounds = true;
    // The handler reads textSounds by reference at each event, so the test can end the looping by
    // clearing the flag.
    QObject::connect(&player, &MediaPlayer::Notify, [&] {
        if (textSounds)
            player.Play();
    });
    player.SetFileName(QString::fromStdString(Midi("PARIS", 20).string()));
    player.Open();
    const PlayNumber first = player.Play();
    Settle(50);
    const qint64 before = player.Position();
    EXPECT_EQ(player.Play(), first) << "the running play answers a second Play";
    EXPECT_GE(player.Position(), before) << "a second Play does not rewind";
    player.Open(); // closes the playing device: one end event, which plays again
    // Starts a new play before the end event of the Open is delivered. When the handler then calls
    // Play, it meets a running play and gets its number back, so no further end arises and the
    // count stays at one.
    player.Play();
    Settle(300);
    ASSERT_EQ(ends.count(), 1);
    EXPECT_EQ(Ended(ends, 0), first);
    EXPECT_EQ(player.Mode(), Mode::Playing);
    // Cleared before the Stop, or the handler would answer the Stop's end event with yet another
    // play.
    textSounds = false;
    player.Stop();
    Settle();
    EXPECT_EQ(ends.count(), 2);
}

TEST_F(Players, StopKeepsThePositionAndPlayResumesAndAtTheEndRewinds)
{
    MediaPlayerText player(*engine_);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(QString::fromStdString(Midi("TT", 200).string()));
    player.Open();
    player.Play();
    Settle(100);
    player.Stop();
    const qint64 stoppedAt = player.Position();
    EXPECT_GT(stoppedAt, 0);
    EXPECT_LT(stoppedAt, player.Length());
    // Besides showing that the position stands still, this wait delivers the Stop's end event. The
    // longer wait after the next Play then catches the natural end and not this one.
    Settle(50);
    EXPECT_EQ(player.Position(), stoppedAt);
    player.Play();
    EXPECT_GE(player.Position(), stoppedAt);
    ASSERT_TRUE(ends.wait(5000));
    Settle(50);
    EXPECT_EQ(player.Position(), player.Length());
    player.Play(); // at the end: from the start again
    EXPECT_LT(player.Position(), player.Length() / 2);
    player.Stop();
    Settle(50);
    // One end each for the first Stop, the natural end and the last Stop.
    EXPECT_EQ(ends.count(), 3);
}

TEST_F(Players, PositionRisesToTheLengthAndNeverBeyond)
{
    MediaPlayerText player(*engine_);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(QString::fromStdString(Midi("EEE", 250).string()));
    player.Open();
    player.Play();
    qint64 last = 0;
    QElapsedTimer guard;
    guard.start();
    // Events are processed in slices of at most 5 ms, so the position is sampled often during the
    // play. The guard bounds the loop should no end event come.
    while (ends.count() == 0 && guard.elapsed() < 5000) {
        const qint64 position = player.Position();
        EXPECT_GE(position, last);
        EXPECT_LE(position, player.Length());
        last = position;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(ends.count(), 1);
    EXPECT_EQ(player.Position(), player.Length());
}

TEST_F(Players, NoisePlaysOnceToItsEnd)
{
    const auto noise = Scratch("noise.wav");
    WriteNoise(noise, 22050, 6, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0.3, 0.1f);
    MediaPlayerNoise player(*engine_);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(QString::fromStdString(noise.string()));
    player.Open();
    // The length counts frames at the recording's own rate, not single samples: 0.3 s at 22050 Hz
    // is 6615, whatever the six channels.
    EXPECT_EQ(player.Length(), 22050 * 3 / 10);
    player.Play();
    ASSERT_TRUE(ends.wait(5000));
    Settle();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(player.Position(), player.Length());
}

TEST_F(Players, PlayAndStopWithoutADeviceFailAndModeIsNeither)
{
    MediaPlayerText text(*engine_);
    MediaPlayerNoise noise(*engine_);
    // The players have no file opened yet, and both kinds must refuse alike through the common
    // base class.
    for (MediaPlayer* player : std::initializer_list<MediaPlayer*>{&text, &noise}) {
        EXPECT_EQ(player->Mode(), Mode::NoDevice);
        EXPECT_THROW(player->Play(), Error);
        EXPECT_THROW(player->Stop(), Error);
    }
}

TEST_F(Players, OpenRefusesMissingAndWrongFiles)
{
    const auto text = Scratch("notes.txt");
    std::ofstream(text) << "not a sound file at all";
    MediaPlayerText midi(*engine_);
    MediaPlayerNoise wave(*engine_);
    // Each player meets a path with no file and a file whose content is not sound, so both ways of
    // failing are covered for both.
    const std::vector<std::pair<MediaPlayer*, std::filesystem::path>> cases{
        {&midi, Scratch("missing.mid")},
        {&midi, text},
        {&wave, Scratch("missing.wav")},
        {&wave, text},
    };
    for (const auto& [player, path] : cases) {
        player->SetFileName(QString::fromStdString(path.string()));
        try {
            player->Open();
            ADD_FAILURE() << path << " opened";
        } catch (const Error& error) {
            // The path has to appear in the error's own text and in the Russian message, so that
            // the user can tell which file was refused.
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
            EXPECT_TRUE(RussianMessage(error).find(path.string()) != std::string::npos);
        }
        EXPECT_EQ(player->Mode(), Mode::NoDevice);
    }
}

TEST_F(Players, AnEndRenderedForAnEarlierPlayDoesNotEndTheNext)
{
    MediaPlayerText player(*engine_);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.SetFileName(QString::fromStdString(Midi("EE", 300).string()));
    player.Open();
    const PlayNumber first = player.Play();
    // No events are processed here, so the end the mixer has rendered is
    // not yet taken: it is still waiting to be heard when the text starts again.
    while (player.Position() < player.Length())
        std::this_thread::yield();
    // The position has reached the end, yet no end event has been taken. The Stop therefore closes
    // the first play itself, and the end already rendered must not be reported on top of it.
    player.Stop();
    QElapsedTimer sincePlay;
    // The position is at the length, so this Play starts from the beginning and should last the
    // whole text.
    const PlayNumber second = player.Play();
    sincePlay.start();
    EXPECT_NE(second, first);
    ASSERT_TRUE(ends.wait(5000));
    Settle(20);
    // A stale end credited to the second play would show as an extra event here, or as a too early
    // one in the time check below.
    ASSERT_EQ(ends.count(), 1) << "the Notify of the Stop";
    EXPECT_EQ(Ended(ends, 0), first);
    ASSERT_TRUE(ends.wait(5000));
    EXPECT_EQ(Ended(ends, 1), second);
    const double seconds = static_cast<double>(player.Length()) / engine_->OutputRate();
    // The timer starts only after Play has returned, so it may read slightly less than the text's
    // length; the tenth of slack allows for that.
    EXPECT_GE(sincePlay.elapsed(), 1000 * seconds * 0.9) << "the second play ended on the first one's end";
}

TEST_F(Players, AnEndLeftByAnEarlierPlayerDoesNotEndTheNextPlayersPlay)
{
    // Kept outside the block so that the number outlives its player. The block destroys the first
    // player, which frees the text track for the next.
    PlayNumber earlierPlay = kNoPlay;
    {
        MediaPlayerText earlier(*engine_);
        QSignalSpy ends(&earlier, &MediaPlayer::Notify);
        earlier.SetFileName(QString::fromStdString(Midi("E", 300).string()));
        earlier.Open();
        earlierPlay = earlier.Play();
        ASSERT_TRUE(ends.wait(5000));
    }
    MediaPlayerText later(*engine_);
    QSignalSpy ends(&later, &MediaPlayer::Notify);
    later.SetFileName(QString::fromStdString(Midi("PARIS", 20).string()));
    later.Open();
    EXPECT_NE(later.Play(), earlierPlay) << "a number is never handed out twice";
    // The text lasts about 15 s, so an end event within these 150 ms could only be one left over
    // from the earlier player.
    Settle(150);
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(later.Mode(), Mode::Playing);
    later.Stop();
}

TEST_F(Players, ASecondPlayerForATrackIsRefused)
{
    {
        MediaPlayerText first(*engine_);
        // The refusal comes from the constructor, so no second object exists and the first keeps
        // the track.
        EXPECT_THROW(MediaPlayerText second(*engine_), std::logic_error);
        MediaPlayerNoise noise(*engine_); // the other track is free
    }
    EXPECT_NO_THROW(MediaPlayerText again(*engine_)) << "a player gone frees its track";
}

TEST_F(Players, AFirstTextIsTheFirstThingTheOutputPlays)
{
    // However long the tones take to make, the output opens with the text
    // in its mixer: the listener does not wait behind a buffer of silence.
    WatchedOutput watched;
    MediaPlayerText player(watched.Engine());
    const MorseText text{.text = "E", .speed = 100};
    const auto path = Scratch("first.mid");
    WriteMorseMidi(text, path);
    player.SetFileName(QString::fromStdString(path.string()));
    player.Open();
    EXPECT_EQ(watched.Openings(), 0) << "opening a text opens no output";
    // Had opening the text started the output, this pause would put 100 ms of silence ahead of the
    // first tone and fail the check at the end.
    Settle(100);
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.Play();
    ASSERT_TRUE(ends.wait(10000));
    const std::vector<float> rendered = watched.Rendered();
    const auto sounding = std::find_if(rendered.begin(), rendered.end(), [](float s) { return std::abs(s) > 1e-4f; });
    ASSERT_NE(sounding, rendered.end());
    const double firstNote = ScoreOf(text).notes.front().start;
    // The note's own attack is a few milliseconds; the output's buffer is 40.
    EXPECT_LT(static_cast<double>(sounding - rendered.begin()) / WatchedOutput::kRate, firstNote + 0.01);
}

TEST_F(Players, AResumedTextSoundsTheProgramItChangedTo)
{
    // Every tone of the text is a copy, sample for sample, of the tone bank's
    // tone for its program: after a resume the organ's, not the default bassoon's.
    WatchedOutput watched;
    MediaPlayerText player(watched.Engine());
    const MorseText text{.text = "TTT", .speed = 40, .program = 19};
    const auto path = Scratch("organ.mid");
    WriteMorseMidi(text, path);
    player.SetFileName(QString::fromStdString(path.string()));
    player.Open();
    player.Play();
    // Stops a third of the way in, past the start of the file, so the resumed play has to know the
    // program without beginning again from there.
    while (player.Position() < player.Length() / 3)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    player.Stop();
    Settle(100);
    // Taken once the stream has had time to come to rest, so that the search below skips the sound
    // from before the Stop.
    const std::size_t resumedAt = watched.Rendered().size();
    QSignalSpy ends(&player, &MediaPlayer::Notify);
    player.Play();
    ASSERT_TRUE(ends.wait(10000));
    const std::vector<float> rendered = watched.Rendered();
    // The text is a single dash repeated, so the last note can stand for the tone that sounds
    // after the resume.
    const MidiNote note = ScoreOf(text).notes.back();
    // Index of the first sample at or above the audible threshold, or the size if there is none.
    // Used on the recording and on the bank's tone alike, it lines the two up at the same point of
    // the attack.
    const auto firstSound = [](const std::vector<float>& samples, std::size_t from) {
        while (from < samples.size() && std::abs(samples[from]) < 1e-4f)
            ++from;
        return from;
    };
    const std::size_t heard = firstSound(rendered, resumedAt);
    // Also keeps the comparison of 200 samples below from reading past the end of the recording.
    ASSERT_LT(heard + 200, rendered.size()) << "the resumed text sounds";
    // Program 70 is MorseText's default and must not match. Without that counter-check, a
    // comparison that holds for any tone would pass unnoticed.
    for (const int program : {19, 70}) {
        const auto tone = watched.Engine().Tones().ToneFor(program, note.key, note.velocity, note.length);
        const std::size_t start = firstSound(*tone, 0);
        const bool same = std::equal(tone->begin() + static_cast<std::ptrdiff_t>(start),
                                     tone->begin() + static_cast<std::ptrdiff_t>(start + 200),
                                     rendered.begin() + static_cast<std::ptrdiff_t>(heard));
        EXPECT_EQ(same, program == 19) << "program " << program;
    }
}

} // namespace
} // namespace zorvik::test
