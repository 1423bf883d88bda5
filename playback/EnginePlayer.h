#pragma once
// What the text and the noise player share: the MediaPlayer operations on
// one track of the engine's mixer, with exactly one Notify per Play.
//
// Every Play gets a number. The mixer reports a natural end with that
// number, queued to this player's thread; Stop and Close finish the current
// play themselves, queued as well. A Play while playing changes nothing. A report that arrives for a
// play already finished is dropped, so no Play is notified twice.

#include "playback/AudioEngine.h"
#include "playback/MediaPlayer.h"

#include <cstdint>

namespace zorvik {

class EnginePlayer : public MediaPlayer {
    Q_OBJECT
public:
    ~EnginePlayer() override;

    void Open() override;
    void Play() override;
    void Stop() override;
    // Closes the device; a play in progress ends with its Notify.
    void Close();

    PlayerMode Mode() const override;
    qint64 Position() const override;
    qint64 Length() const override;

protected:
    EnginePlayer(AudioEngine& engine, SoundMixer::Track track, QObject* parent);

    AudioEngine& Engine() const { return engine_; }

private:
    // Reads FileName into memory; returns the medium's length. Throws PlayerError.
    virtual qint64 Load(const QString& fileName) = 0;
    virtual void Unload() = 0;
    virtual void StartTrack(qint64 fromPosition, std::uint64_t play) = 0;

    void StopTrack();
    qint64 TrackPosition() const;
    void RequireDevice() const;
    void FinishPlay();
    void MediumEnded(std::uint64_t play);

    AudioEngine& engine_;
    SoundMixer::Track track_;
    bool open_ = false;
    bool playing_ = false;
    std::uint64_t play_ = 0;
    qint64 length_ = 0;
    qint64 position_ = 0; // while not playing
};

} // namespace zorvik
