// SPDX-License-Identifier: GPL-3.0-or-later
#include "WatchedOutput.h"

#include <algorithm>

namespace zorvik::test {

WatchedOutput::WatchedOutput() : left_(static_cast<std::size_t>(kLongestSeconds * kRate))
{
    AudioEngineOptions options;
    options.outputRate = kRate;
    options.makeOutput = [this](double rate, AudioOutput::Render render) {
        ++openings_;
        auto output = std::make_unique<NullOutput>(rate, std::move(render), [this](const float* frames, int count) {
            // Only this thread writes; the count publishes what it wrote.
            std::size_t at = count_.load(std::memory_order_relaxed);
            for (int i = 0; i < count && at < left_.size(); ++i)
                left_[at++] = frames[2 * i];
            count_.store(at, std::memory_order_release);
        });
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
    return static_cast<std::int64_t>(count_.load(std::memory_order_acquire)) - current_->PendingFrames();
}

} // namespace zorvik::test
