// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last stage of the chain: a stream that asks for sound at its own pace.
// What sounds is known ahead (a text, its noise), so an output keeps as much
// queued as a file player does, about kTargetLatency, refilled in steps of
// about kRefill: a busy desktop that holds the process back for a few
// hundred milliseconds then leaves no hole. It still starts at once: playback
// begins after kPrebuffer, and the first block goes out as soon as it is
// rendered. A change of what sounds does not wait behind that queue: Rewrite
// takes back what the listener has not yet heard and renders it again with
// the change. The null output keeps real time without a device (or runs as
// fast as it can, for tests of the command line). An output starts in its
// constructor and renders ahead into its buffer from its own thread; the
// destructor returns only when no render call runs any more.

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
    static constexpr double kTargetLatencyMs = 600;
    static constexpr double kRefillMs = 20;
    static constexpr double kPrebufferMs = 10;
    // What is left queued when a change takes the rest back: the sound the
    // server may already be handing to the device, so that nothing the
    // listener has heard is rendered twice. The new sound's latency.
    static constexpr double kKeptOnRewriteMs = 15;

    // Fills frames of interleaved left and right samples. Called on the
    // output's thread only; must neither block nor allocate.
    using Render = std::function<void(float* interleaved, int frames)>;
    // Told how many frames were taken back from the end of what had been
    // rendered; called while no render call runs.
    using Change = std::function<void(std::int64_t takenBack)>;
    enum class After { Play, Rest };

    virtual ~AudioOutput() = default;

    virtual double SampleRate() const = 0;
    virtual GrantedBuffer Granted() const = 0;
    // Frames rendered but not yet heard (in the buffer or the device).
    std::int64_t PendingFrames() const { return pending_.load(std::memory_order_acquire); }
    // Frames of this stream the listener has heard: one value, so that no
    // reader pairs a count from before a Rewrite with one from after it.
    std::int64_t HeardFrames() const { return heard_.load(std::memory_order_acquire); }
    // True once the stream is gone (server stopped, device unplugged); it
    // renders nothing more, and only a new output brings sound back.
    bool Lost() const { return lost_.load(std::memory_order_acquire); }
    // Plays out everything rendered so far and stops rendering; returns
    // when it has been heard (or the stream is lost).
    virtual void Drain() = 0;
    // From the commanding thread: takes back what is queued beyond the next
    // kKeptOnRewrite (all of it where the server can only flush its queue)
    // and runs change with the number of frames taken back,
    // while no render call runs; rendering then goes on from there, so a
    // change the mixer is sent in change sounds after that short while.
    // With After::Rest the whole queue is dropped and the stream paused
    // (nothing is rendered) until a Rewrite with After::Play.
    virtual void Rewrite(const Change& change, After after) = 0;

protected:
    // Of the frames written to the stream so far, pending are still queued.
    void PublishQueue(std::int64_t written, std::int64_t pending)
    {
        pending_.store(pending, std::memory_order_release);
        heard_.store(written - pending, std::memory_order_release);
    }
    void MarkLost() { lost_.store(true, std::memory_order_release); }

private:
    std::atomic<std::int64_t> pending_{0};
    std::atomic<std::int64_t> heard_{0};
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
