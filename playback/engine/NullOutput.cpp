// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/NullOutput.h"

#include <algorithm>

namespace zorvik {

NullOutput::NullOutput(double sampleRate, Render render, Tap tap)
    : sampleRate_(sampleRate), render_(std::move(render)), tap_(std::move(tap)),
      bufferFrames_(FramesIn(kTargetLatencyMs, sampleRate)), refillFrames_(FramesIn(kRefillMs, sampleRate)),
      block_(2 * static_cast<std::size_t>(bufferFrames_)), start_(std::chrono::steady_clock::now())
{
    thread_ = std::thread(&NullOutput::Run, this);
}

NullOutput::~NullOutput()
{
    running_ = false;
    if (thread_.joinable())
        thread_.join();
}

GrantedBuffer NullOutput::Granted() const
{
    return {1000.0 * bufferFrames_ / sampleRate_, 1000.0 * refillFrames_ / sampleRate_};
}

std::int64_t NullOutput::FramesPlayedBy(std::chrono::steady_clock::time_point time) const
{
    return static_cast<std::int64_t>(std::chrono::duration<double>(time - start_).count() * sampleRate_);
}

void NullOutput::Run()
{
    while (running_ && !Lost()) {
        const auto now = std::chrono::steady_clock::now();
        const std::int64_t played = FramesPlayedBy(now);
        std::int64_t rendered = rendered_.load(std::memory_order_relaxed);
        // Renders up to a full buffer ahead of the listener, in one go at the start.
        while (rendered - played < bufferFrames_ - refillFrames_ + 1) {
            const int frames = static_cast<int>(std::min<std::int64_t>(bufferFrames_, bufferFrames_ - (rendered - played)));
            render_(block_.data(), frames);
            if (tap_)
                tap_(block_.data(), frames);
            rendered += frames;
        }
        rendered_.store(rendered, std::memory_order_relaxed);
        PublishPending(rendered - played);
        const auto due = start_ + std::chrono::duration<double>((rendered - bufferFrames_ + refillFrames_) / sampleRate_);
        std::this_thread::sleep_until(std::chrono::time_point_cast<std::chrono::steady_clock::duration>(due));
    }
}

void NullOutput::Drain()
{
    running_ = false;
    if (thread_.joinable())
        thread_.join();
    const double seconds = (rendered_.load() - FramesPlayedBy(std::chrono::steady_clock::now())) / sampleRate_;
    if (seconds > 0 && !Lost())
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    PublishPending(0);
}

void NullOutput::Lose()
{
    MarkLost();
}

} // namespace zorvik
