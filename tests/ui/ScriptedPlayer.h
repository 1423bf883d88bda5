// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A media player whose end the test decides: it keeps the state a real
// player would (no device, stopped, playing; position and length; a new
// number for every play) and raises its end event once per play, queued,
// with the play's number, when the test finishes the medium, on Stop and
// when Open closes a playing medium.

#include "common/Error.h"
#include "playback/MediaPlayer.h"

#include <QFile>
#include <QStringList>

#include <optional>

class ScriptedPlayer : public zorvik::MediaPlayer {
public:
    void Open() override
    {
        if (failOpen)
            throw *failOpen;
        if (mode_ == PlayerMode::Playing)
            RaiseEnd();
        opened << FileName();
        openedFileExisted = QFile::exists(FileName());
        mode_ = PlayerMode::Stopped;
        position_ = 0;
    }
    zorvik::PlayNumber Play() override
    {
        RequireDevice();
        ++plays;
        if (mode_ == PlayerMode::Playing)
            return play_;
        if (position_ >= length_)
            position_ = 0;
        mode_ = PlayerMode::Playing;
        return play_ = ++lastPlay_;
    }
    void Stop() override
    {
        RequireDevice();
        ++stops;
        if (mode_ == PlayerMode::Playing)
            RaiseEnd();
        mode_ = PlayerMode::Stopped;
    }
    void SetVolume(int percent) override { volume = percent; }
    PlayerMode Mode() const override { return mode_; }
    qint64 Position() const override { return position_; }
    qint64 Length() const override { return length_; }

    void SetLength(qint64 length) { length_ = length; }
    // The medium plays on to `position`.
    void Advance(qint64 position) { position_ = position; }
    // The medium has played to its end.
    void Finish()
    {
        position_ = length_;
        mode_ = PlayerMode::Stopped;
        RaiseEnd();
    }

    std::optional<zorvik::Error> failOpen; // Open throws it when set
    QStringList opened;      // files opened, in order
    bool openedFileExisted = false;
    int plays = 0;
    int stops = 0;
    int endsRaised = 0;
    int volume = 100;

private:
    void RequireDevice() const
    {
        if (mode_ == PlayerMode::NoDevice)
            throw zorvik::Error(zorvik::ErrorKind::NoDeviceOpen);
    }
    void RaiseEnd()
    {
        ++endsRaised;
        const zorvik::PlayNumber ended = play_;
        QMetaObject::invokeMethod(this, [this, ended] { emit Notify(ended); }, Qt::QueuedConnection);
    }

    PlayerMode mode_ = PlayerMode::NoDevice;
    zorvik::PlayNumber play_ = zorvik::kNoPlay;
    zorvik::PlayNumber lastPlay_ = zorvik::kNoPlay;
    qint64 position_ = 0;
    qint64 length_ = 1000;
};
