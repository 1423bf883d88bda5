// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/NullOutput.h"

#include <algorithm>

namespace zorvik {

// Simulates a stereo device by comparing written_, the frames rendered so far, with the frames a
// steady clock says have been heard. The thread in Run holds the mutex except while it waits on
// wake_, so rendering, the tap and the change passed to Rewrite never overlap. Rewrite moves
// written_ back and wakes the thread, which renders the missing frames again. Drain stops the
// thread first and then waits out what is still queued.
NullOutput::NullOutput(double sampleRate, Render render, Tap tap, Pace pace)
    : sampleRate_(sampleRate), render_(std::move(render)), tap_(std::move(tap)),
      speed_(pace == Pace::Fast ? kFastSpeed : 1), bufferFrames_(FramesIn(kTargetLatencyMs, sampleRate)),
      refillFrames_(FramesIn(kRefillMs, sampleRate)), block_(2 * static_cast<std::size_t>(bufferFrames_))
{
    thread_ = std::thread(&NullOutput::Run, this);
}

NullOutput::~NullOutput()
{
    StopThread();
}

void NullOutput::StopThread()
{
    {
        // Cleared under the lock, so the thread cannot miss the wake-up between testing running_
        // and starting to wait.
        const std::lock_guard lock(mutex_);
        running_ = false;
    }
    wake_.notify_all();
    // Drain may already have joined the thread when the destructor comes here.
    if (thread_.joinable())
        thread_.join();
}

GrantedBuffer NullOutput::Granted() const
{
    return {1000.0 * bufferFrames_ / sampleRate_, 1000.0 * refillFrames_ / sampleRate_};
}

// May run past written_, so callers cap it or count an underrun. At 48000 Hz and the fast pace, 10
// ms make 48000 frames.
std::int64_t NullOutput::PlayedBy(Clock::time_point time) const
{
    if (resting_)
        return written_;
    return playedAtOrigin_ +
           static_cast<std::int64_t>(std::chrono::duration<double>(time - origin_).count() * sampleRate_ * speed_);
}

void NullOutput::RestartClock(Clock::time_point time, std::int64_t played)
{
    origin_ = time;
    playedAtOrigin_ = played;
}

void NullOutput::Run()
{
    std::unique_lock lock(mutex_);
    RestartClock(Clock::now(), 0); // the stream starts with its first block
    while (running_ && !Lost()) {
        if (resting_) {
            PublishQueue(written_, 0);
            wake_.wait(lock);
            continue;
        }
        const auto now = Clock::now();
        std::int64_t played = PlayedBy(now);
        if (played > written_) { // the listener heard a hole: the clock goes on from there
            underruns_.fetch_add(1, std::memory_order_release);
            RestartClock(now, written_);
            played = written_;
        }
        // True once a whole refill has been heard. With a buffer of 4800 and refills of 960, a
        // queue of 3840 is topped up by 960, while 3841 still waits.
        while (written_ - played < bufferFrames_ - refillFrames_ + 1) {
            const int frames = static_cast<int>(std::min<std::int64_t>(bufferFrames_, bufferFrames_ - (written_ - played)));
            render_(block_.data(), frames);
            if (tap_)
                tap_(block_.data(), frames, written_);
            written_ += frames;
        }
        PublishQueue(written_, written_ - played);
        // The count of heard frames at which the next refill falls due, taken from the clock's
        // origin so that late wake-ups do not add up.
        const double framesToWait = static_cast<double>(written_ - bufferFrames_ + refillFrames_ - playedAtOrigin_);
        const auto due = origin_ + std::chrono::duration<double>(framesToWait / (sampleRate_ * speed_));
        wake_.wait_until(lock, std::chrono::time_point_cast<Clock::duration>(due));
    }
}

void NullOutput::Rewrite(const Change& change, After after)
{
    {
        const std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        const std::int64_t played = std::min(PlayedBy(now), written_);
        const std::int64_t pending = written_ - played;
        const std::int64_t kept = after == After::Rest ? 0 : std::min<std::int64_t>(pending, FramesIn(kKeptOnRewriteMs, sampleRate_));
        // With 4800 frames pending and 480 kept, written_ goes back by 4320 and change is told
        // 4320.
        written_ -= pending - kept;
        change(pending - kept);
        if (tap_)
            tap_(block_.data(), 0, written_);
        if (after == After::Rest) {
            resting_ = true;
        } else if (resting_) {
            resting_ = false;
            // Time spent resting must not count as heard, so the clock starts again at written_.
            RestartClock(now, written_);
        }
        PublishQueue(written_, after == After::Rest ? 0 : kept);
    }
    wake_.notify_all();
}

void NullOutput::Drain()
{
    std::int64_t pending = 0;
    {
        const std::lock_guard lock(mutex_);
        pending = written_ - std::min(PlayedBy(Clock::now()), written_);
    }
    StopThread();
    if (pending > 0 && !Lost())
        std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(pending) / (sampleRate_ * speed_)));
    // Read without the lock, since the thread has been joined.
    PublishQueue(written_, 0);
}

void NullOutput::Lose()
{
    MarkLost();
    wake_.notify_all();
}

} // namespace zorvik
