// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchedOutput.h"

#include <algorithm>
#include <thread>

namespace zorvik::test {

// Builds an engine whose null output passes each rendered block to a tap that copies the left
// channel into left_. The engine opens a stream through makeOutput; the tap stores the samples
// first and then publishes their end in count_, which Rendered and PlayedFrames read from other
// threads. The callbacks hold this object's address, so it must stay in place while the engine
// lives.
WatchedOutput::WatchedOutput(WriterStall stall) : left_(static_cast<std::size_t>(kLongestSeconds * kRate))
{
    AudioEngineOptions options;
    options.outputRate = kRate;
    options.makeOutput = [this, stall](double rate, AudioOutput::Render render) {
        ++openings_;
        // A new stream goes on where the last one ended, as the mixer does.
        const std::size_t base = count_.load(std::memory_order_acquire);
        auto lastStall = std::chrono::steady_clock::now();
        auto tap = [this, base, stall, lastStall](const float* frames, int count, std::int64_t streamFrame) mutable {
            // A zero interval turns stalling off.
            if (count > 0 && stall.every.count() > 0 && std::chrono::steady_clock::now() - lastStall >= stall.every) {
                std::this_thread::sleep_for(stall.length);
                lastStall = std::chrono::steady_clock::now();
            }
            // Only this thread writes; the count publishes what it wrote.
            std::size_t at = base + static_cast<std::size_t>(streamFrame);
            for (int i = 0; i < count && at < left_.size(); ++i)
                left_[at++] = frames[2 * i];
            // A stream that goes back to an earlier frame lowers the count too, so samples past
            // the new end drop out of Rendered.
            count_.store(at, std::memory_order_release);
        };
        auto output = std::make_unique<NullOutput>(rate, std::move(render), std::move(tap));
        current_ = output.get();
        return output;
    };
    engine_ = std::make_unique<AudioEngine>(std::move(options));
}

std::vector<float> WatchedOutput::Rendered() const
{
    const std::size_t count = count_.load(std::memory_order_acquire);
    return {left_.begin(), left_.begin() + static_cast<std::ptrdiff_t>(count)};
}

} // namespace zorvik::test

namespace zorvik::test {

std::int64_t WatchedOutput::PlayedFrames() const
{
    // With 4800 frames recorded and 1200 pending, 3600 have been played. An output must have been
    // opened first, as current_ is null until then.
    return static_cast<std::int64_t>(count_.load(std::memory_order_acquire)) - current_->PendingFrames();
}

} // namespace zorvik::test
