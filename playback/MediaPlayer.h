// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface the window and the competition drive their sound through,
// small enough that their tests can put a scripted player in its place. A
// player opens one file, plays and stops it and says where it stands; for
// every play it emits Notify exactly once with the play's number, however
// the play ended (at its natural end, by Stop or Open or Close, or with a
// lost device), and never from inside the call that caused it, so a handler
// may play again at once. The player alone hands out the numbers: whoever
// keeps the number Play gave can tell the end of its play from the end of
// one cut short before.
// The text player plays the rendered MIDI file, the noise player a noise
// recording.

#include "common/Error.h"
#include "common/PlayNumber.h"

#include <QObject>
#include <QString>


namespace zorvik {

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum class PlayerMode { NoDevice, Stopped, Playing };

    using QObject::QObject;
    ~MediaPlayer() override = default;

    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    QString FileName() const { return fileName_; }

    // Opens a device for FileName, closing any open one first. Throws
    // Error when the file cannot be opened.
    virtual void Open() = 0;
    // Starts from the current position (from the start when at the end) and
    // returns at once with the play's number, never handed out before. While
    // playing it plays on and returns the number of the running play, whose
    // one end answers both. Throws Error when no device is open.
    virtual PlayNumber Play() = 0;
    // Changes what plays: opens fileName and plays it from its start, the
    // running play ending as by Open; a player may do it in one change of
    // its sound. Throws Error when the file cannot be opened.
    virtual PlayNumber PlayInstead(const QString& fileName)
    {
        SetFileName(fileName);
        Open();
        return Play();
    }
    // Stops at once. Throws Error when no device is open.
    virtual void Stop() = 0;
    // The level of what it plays, 0 (silent) to 100 % (as made); at once,
    // and for the plays to come. Needs no device.
    virtual void SetVolume(int percent) = 0;

    virtual PlayerMode Mode() const = 0;
    // Position and Length in one common unit; only their ratio is used.
    virtual qint64 Position() const = 0;
    virtual qint64 Length() const = 0;

signals:
    // Once per play, with the number Play returned for it: at the natural
    // end, after Stop, or when the device closes; always queued, after the
    // handler that called Play or Stop.
    void Notify(zorvik::PlayNumber play);
    // The sound of the current play was lost (the sound server went away,
    // a headset was pulled); its Notify follows at once. The next Play opens
    // the device again.
    void Failed(const zorvik::Error& error);

private:
    QString fileName_;
};

} // namespace zorvik
