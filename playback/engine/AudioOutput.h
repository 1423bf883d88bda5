// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last stage of the chain: a stream that asks for sound at its own pace.
// The device outputs (PulseAudio, ALSA) keep an explicit buffer of about
// kTargetLatency and refill it in steps of about kRefill, which a busy
// desktop can still serve in time; the null output keeps real time without a
// device. An output starts in its constructor and renders ahead into its
// buffer from its own thread; the destructor returns only when no render
// call runs any more.

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace zorvik {

// What the stream's buffer turned out to be, in milliseconds.
struct GrantedBuffer {
    double latencyMs = 0; // how far ahead of the listener the sound is rendered
    double refillMs = 0;  // how much is rendered at each wake-up
};

class AudioOutput {
public:
    static constexpr double kTargetLatencyMs = 40;
    static constexpr double kRefillMs = 10;

    // Fills frames of interleaved left and right samples. Called on the
    // output's thread only; must neither block nor allocate.
    using Render = std::function<void(float* interleaved, int frames)>;

    virtual ~AudioOutput() = default;

    virtual double SampleRate() const = 0;
    virtual GrantedBuffer Granted() const = 0;
    // Frames rendered but not yet heard (in the buffer or the device).
    std::int64_t PendingFrames() const { return pending_.load(std::memory_order_acquire); }
    // True once the stream is gone (server stopped, device unplugged); it
    // renders nothing more, and only a new output brings sound back.
    bool Lost() const { return lost_.load(std::memory_order_acquire); }
    // Plays out everything rendered so far and stops rendering; returns
    // when it has been heard (or the stream is lost).
    virtual void Drain() = 0;

protected:
    void PublishPending(std::int64_t frames) { pending_.store(frames, std::memory_order_release); }
    void MarkLost() { lost_.store(true, std::memory_order_release); }

private:
    std::atomic<std::int64_t> pending_{0};
    std::atomic<bool> lost_{false};
};

// Thrown by a device output's constructor when its device does not open;
// the message is the system's reason.
struct OutputUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Frames in a span of milliseconds at a rate, at least one.
inline int FramesIn(double milliseconds, double sampleRate)
{
    const int frames = static_cast<int>(milliseconds * sampleRate / 1000 + 0.5);
    return frames > 0 ? frames : 1;
}

} // namespace zorvik
