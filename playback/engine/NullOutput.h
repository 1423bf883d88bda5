// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An output without a device that keeps time as a sound server does: it
// renders the usual buffer ahead, in one go at the start, and then one
// refill each time the listener's clock has taken that much, paced from the
// start so it never drifts. For tests and machines without sound; a tap sees
// every frame rendered with its place in the stream heard, Lose makes it
// behave as a device that has gone away, and the fast pace runs its clock a
// hundred times faster than real time (tests of the command line).

#include "playback/engine/AudioOutput.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvik {

class NullOutput : public AudioOutput {
public:
    // Called on the output's thread with each block just rendered and the
    // stream frame where it goes; after a Rewrite, blocks go again where
    // the frames taken back were, and an empty block (from the commanding
    // thread) says where the stream now ends.
    using Tap = std::function<void(const float* interleaved, int frames, std::int64_t at)>;
    enum class Pace { RealTime, Fast };
    static constexpr double kFastSpeed = 100;

    NullOutput(double sampleRate, Render render, Tap tap = {}, Pace pace = Pace::RealTime);
    ~NullOutput() override;

    double SampleRate() const override { return sampleRate_; }
    GrantedBuffer Granted() const override;
    void Drain() override;
    void Rewrite(const Change& change, After after) override;
    // From any thread: the stream is gone from now on.
    void Lose();
    // Times the listener's clock caught up with what had been rendered.
    int Underruns() const { return underruns_.load(std::memory_order_acquire); }

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    // With the lock held.
    std::int64_t PlayedBy(Clock::time_point time) const;
    void RestartClock(Clock::time_point time, std::int64_t played);
    void StopThread();

    double sampleRate_;
    Render render_;
    Tap tap_;
    double speed_;
    int bufferFrames_;
    int refillFrames_;
    std::vector<float> block_;
    std::atomic<int> underruns_{0};

    // Guarded by mutex_, which the thread holds while it renders.
    std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point origin_ = Clock::now();
    std::int64_t playedAtOrigin_ = 0;
    std::int64_t written_ = 0;
    bool resting_ = false;
    bool running_ = true;
    std::thread thread_;
};

} // namespace zorvik
