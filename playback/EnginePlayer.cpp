// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/EnginePlayer.h"

#include <QMetaObject>

#include <algorithm>

namespace zorvik {

namespace {

// Well inside the 50 ms within which an end must follow the last tone heard.
constexpr int kWatchMs = 10;

} // namespace

EnginePlayer::EnginePlayer(AudioEngine& engine, SoundMixer::Track track, QObject* parent)
    : MediaPlayer(parent), engine_(engine), track_(track)
{
    engine_.ClaimTrack(track_);
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, &EnginePlayer::Watch);
}

EnginePlayer::~EnginePlayer()
{
    // The mixer keeps what it plays alive until it has let go of it.
    if (playing_) {
        SoundMixer& mixer = engine_.Mixer();
        engine_.EndTrack(track_, [&] {
            if (track_ == SoundMixer::Track::Text)
                mixer.StopText();
            else
                mixer.StopNoise();
        });
    }
    engine_.ReleaseTrack(track_);
}

void EnginePlayer::Open()
{
    Close();
    engine_.Prepare();
    length_ = Load(FileName());
    position_ = 0;
    open_ = true;
}

PlayNumber EnginePlayer::Play()
{
    RequireDevice();
    // Already playing: it plays on, and the one end event to come answers
    // both Plays. Ending the first play here would make a handler that
    // plays again at each end event (the noise loop) spin forever.
    if (playing_)
        return play_;
    if (position_ >= length_)
        position_ = 0;
    play_ = engine_.NewPlay();
    // The track is in the mixer before an output opens (the first time, or
    // after a lost stream), so that a first text is the first thing the
    // output plays, not something queued behind a buffer of its silence. A
    // start in the background is waited for, and a lost output let go
    // first: nothing of the text goes into it.
    engine_.Prepare();
    engine_.LostOutputs();
    StartTrack(position_, play_);
    try {
        engine_.Start();
    } catch (...) {
        StopTrack();
        throw;
    }
    lostOutputs_ = engine_.LostOutputs();
    playing_ = true;
    watch_.start();
    return play_;
}

PlayNumber EnginePlayer::PlayInstead(const QString& fileName)
{
    // Loaded before the running play is touched: a file that does not open
    // leaves it playing.
    engine_.Prepare();
    const qint64 length = Load(fileName);
    SetFileName(fileName);
    open_ = true;
    length_ = length;
    position_ = 0;
    if (playing_)
        FinishPlay();
    return Play();
}

void EnginePlayer::SetVolume(int percent)
{
    engine_.Mixer().SetGain(track_, static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f);
}

void EnginePlayer::Stop()
{
    RequireDevice();
    if (!playing_)
        return;
    position_ = Position();
    StopTrack();
    FinishPlay();
}

void EnginePlayer::Close()
{
    if (!open_)
        return;
    if (playing_) {
        StopTrack();
        FinishPlay();
    }
    Unload();
    open_ = false;
    length_ = 0;
    position_ = 0;
}

MediaPlayer::PlayerMode EnginePlayer::Mode() const
{
    if (!open_)
        return PlayerMode::NoDevice;
    return playing_ ? PlayerMode::Playing : PlayerMode::Stopped;
}

qint64 EnginePlayer::Position() const
{
    if (!playing_)
        return position_;
    return std::clamp<qint64>(TrackPosition(play_).value_or(position_), 0, length_);
}

qint64 EnginePlayer::Length() const
{
    return length_;
}

void EnginePlayer::RequireDevice() const
{
    if (!open_)
        throw Error(ErrorKind::NoDeviceOpen);
}

PlayNumber EnginePlayer::EndPlay()
{
    playing_ = false;
    watch_.stop();
    const PlayNumber ended = play_;
    play_ = engine_.NewPlay(); // an end found later no longer matches
    return ended;
}

void EnginePlayer::FinishPlay()
{
    const PlayNumber ended = EndPlay();
    QMetaObject::invokeMethod(this, [this, ended] { emit Notify(ended); }, Qt::QueuedConnection);
}

void EnginePlayer::Watch()
{
    if (!playing_)
        return;
    if (engine_.LostOutputs() != lostOutputs_) {
        position_ = Position();
        StopTrack(); // taken by the next output, so nothing resumes by itself
        const PlayNumber ended = EndPlay();
        emit Failed(engine_.LostOutputError());
        emit Notify(ended);
        return;
    }
    const std::optional<std::int64_t> end = EndFrame(play_);
    if (!end || engine_.HeardFrames() < *end)
        return;
    playing_ = false;
    watch_.stop();
    position_ = length_;
    const PlayNumber ended = play_;
    emit Notify(ended);
    if (!playing_ && play_ == ended)
        Rest();
}

} // namespace zorvik
