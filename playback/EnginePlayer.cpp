#include "playback/EnginePlayer.h"

#include "playback/SoundErrors.h"

#include <QMetaObject>

#include <algorithm>

namespace zorvik {

EnginePlayer::EnginePlayer(AudioEngine& engine, SoundMixer::Track track, QObject* parent)
    : MediaPlayer(parent), engine_(engine), track_(track)
{
    engine_.SetEndReceiver(track_, this, [this](std::uint64_t play) { MediumEnded(play); });
}

EnginePlayer::~EnginePlayer()
{
    engine_.ClearEndReceiver(track_);
    if (playing_)
        StopTrack();
}

void EnginePlayer::Open()
{
    Close();
    engine_.Start();
    length_ = Load(FileName());
    position_ = 0;
    open_ = true;
}

void EnginePlayer::Play()
{
    RequireDevice();
    // Already playing: it plays on, and the one end event to come answers
    // both Plays. Ending the first play here would make a handler that
    // plays again at each end event (the noise loop) spin forever.
    if (playing_)
        return;
    if (position_ >= length_)
        position_ = 0;
    StartTrack(position_, ++play_);
    playing_ = true;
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
    return std::clamp<qint64>(TrackPosition(), 0, length_);
}

qint64 EnginePlayer::Length() const
{
    return length_;
}

void EnginePlayer::StopTrack()
{
    if (track_ == SoundMixer::Track::Text)
        engine_.Mixer().StopText();
    else
        engine_.Mixer().StopNoise();
}

qint64 EnginePlayer::TrackPosition() const
{
    return track_ == SoundMixer::Track::Text ? engine_.Mixer().TextPosition() : engine_.Mixer().NoisePosition();
}

void EnginePlayer::RequireDevice() const
{
    if (!open_)
        throw NoDeviceOpenError();
}

void EnginePlayer::FinishPlay()
{
    playing_ = false;
    ++play_; // a late report of the natural end no longer matches
    QMetaObject::invokeMethod(this, &MediaPlayer::Notify, Qt::QueuedConnection);
}

void EnginePlayer::MediumEnded(std::uint64_t play)
{
    if (!playing_ || play != play_)
        return;
    playing_ = false;
    position_ = length_;
    emit Notify();
}

} // namespace zorvik
