// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound straight to an ALSA device when no sound server answers: explicit
// buffer and period sizes, read back after opening, playback from the first
// period, and a thread of our own (asking for real-time scheduling) that
// renders one period ahead each time the device has room. A Rewrite rewinds
// the device's queue where it can (dropping it where it cannot); a rest
// drops it and stops writing.

#include "playback/engine/AudioOutput.h"
#include "playback/engine/RealTimePriority.h"

#include <alsa/asoundlib.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvik {

class AlsaOutput : public AudioOutput {
public:
    // Throws OutputUnavailable when the device does not open at these sizes.
    AlsaOutput(double sampleRate, Render render);
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    double SampleRate() const override { return sampleRate_; }
    GrantedBuffer Granted() const override { return granted_; }
    void Drain() override;
    void Rewrite(const Change& change, After after) override;

private:
    void Run();
    // With the lock held; false when the device is gone.
    bool WritePeriod();
    std::int64_t Queued();
    void StopThread();

    double sampleRate_;
    Render render_;
    GrantedBuffer granted_;
    snd_pcm_t* pcm_ = nullptr;
    snd_pcm_uframes_t periodFrames_ = 0;
    std::vector<float> period_;
    RealTimeRequest priority_;

    // Guarded by mutex_, which the thread holds while it renders and writes.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::int64_t written_ = 0;
    bool resting_ = false;
    bool running_ = true;
    std::thread thread_;
};

} // namespace zorvik
