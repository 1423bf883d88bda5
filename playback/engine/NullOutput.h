// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An output without a device that keeps real time: it renders the usual
// buffer ahead and then one refill at each step, paced from the start so it
// never drifts. For tests and machines without sound; a tap sees every frame
// rendered, and Lose makes it behave as a device that has gone away.

#include "playback/engine/AudioOutput.h"

#include <chrono>
#include <thread>
#include <vector>

namespace zorvik {

class NullOutput : public AudioOutput {
public:
    // Called on the output's thread with each block just rendered.
    using Tap = std::function<void(const float* interleaved, int frames)>;

    NullOutput(double sampleRate, Render render, Tap tap = {});
    ~NullOutput() override;

    double SampleRate() const override { return sampleRate_; }
    GrantedBuffer Granted() const override;
    void Drain() override;
    // From any thread: the stream is gone from now on.
    void Lose();

private:
    void Run();
    std::int64_t FramesPlayedBy(std::chrono::steady_clock::time_point time) const;

    double sampleRate_;
    Render render_;
    Tap tap_;
    int bufferFrames_;
    int refillFrames_;
    std::vector<float> block_;
    std::chrono::steady_clock::time_point start_;
    std::atomic<std::int64_t> rendered_{0};
    std::atomic<bool> running_{true};
    std::thread thread_;
};

} // namespace zorvik
