// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound straight to an ALSA device when no sound server answers: explicit
// buffer and period sizes, read back after opening, and a thread of our
// own that renders one period ahead each time the device has room.

#include "playback/engine/AudioOutput.h"

#include <alsa/asoundlib.h>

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

private:
    void Run();
    void StopThread();

    double sampleRate_;
    Render render_;
    GrantedBuffer granted_;
    snd_pcm_t* pcm_ = nullptr;
    snd_pcm_uframes_t periodFrames_ = 0;
    std::vector<float> period_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};

} // namespace zorvik
