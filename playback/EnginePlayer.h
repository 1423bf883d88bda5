// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the text and the noise player share: the MediaPlayer operations on
// one track of the engine's mixer, with exactly one Notify per Play.
//
// Every play gets its number from the engine, so that no two players on one
// engine ever hand out the same one. While a play runs, a timer on this
// player's thread looks at the mixer's atomics: the play has ended when the
// mixer has rendered its end and the listener has heard it. Stop and Close
// finish the current play themselves, with the Notify queued. A Play while
// playing changes nothing. A lost output ends the play as failed: Failed,
// then its Notify. The number keeps an end from counting twice: an end found
// for a play already finished is ignored.

#include "playback/MediaPlayer.h"
#include "playback/engine/AudioEngine.h"

#include <QTimer>

#include <cstdint>
#include <optional>

namespace zorvik {

class EnginePlayer : public MediaPlayer {
    Q_OBJECT
public:
    ~EnginePlayer() override;

    void Open() override;
    PlayNumber Play() override;
    // In one change of the sound: the running play ends (its Notify
    // follows) and the new file's sounds after the output's shortest
    // latency, with nothing of the old one after it.
    PlayNumber PlayInstead(const QString& fileName) override;
    void Stop() override;
    void SetVolume(int percent) override;
    // Closes the device; a play in progress ends with its Notify.
    void Close();

    PlayerMode Mode() const override;
    qint64 Position() const override;
    qint64 Length() const override;

protected:
    // Claims the track; throws std::logic_error when another player has it.
    EnginePlayer(AudioEngine& engine, SoundMixer::Track track, QObject* parent);

    AudioEngine& Engine() const { return engine_; }

private:
    // Reads FileName into memory; returns the medium's length. Throws Error.
    virtual qint64 Load(const QString& fileName) = 0;
    virtual void Unload() = 0;
    virtual void StartTrack(qint64 fromPosition, std::uint64_t play) = 0;
    virtual void StopTrack() = 0;
    // Nothing until the mixer has begun the play.
    virtual std::optional<qint64> TrackPosition(std::uint64_t play) const = 0;
    // The mixer frame where the current play ends, once the mixer knows it.
    virtual std::optional<std::int64_t> EndFrame(std::uint64_t play) const = 0;
    // After a natural end's Notify, when no handler has played again.
    virtual void Rest() {}

    void RequireDevice() const;
    // Ends the current play here; returns its number, which no later end matches.
    PlayNumber EndPlay();
    void FinishPlay();
    void Watch();

    AudioEngine& engine_;
    SoundMixer::Track track_;
    QTimer watch_;
    bool open_ = false;
    bool playing_ = false;
    PlayNumber play_ = kNoPlay;
    std::uint64_t lostOutputs_ = 0; // the engine's count when the play began
    qint64 length_ = 0;
    qint64 position_ = 0; // while not playing
};

} // namespace zorvik
