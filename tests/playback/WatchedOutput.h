// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An engine over the null output in which a test sees every frame the
// listener would hear, in order (index = mixer frame), and can make the
// stream go away as an unplugged headset does. Each opening of the output
// (the first, and one after each loss) is counted.

#include "playback/engine/AudioEngine.h"
#include "playback/engine/NullOutput.h"

#include <atomic>
#include <memory>
#include <vector>

namespace zorvik::test {

class WatchedOutput {
public:
    static constexpr double kRate = 48000;
    static constexpr double kLongestSeconds = 30;

    WatchedOutput();

    AudioEngine& Engine() { return *engine_; }
    // The left channel of everything rendered so far.
    std::vector<float> Rendered() const;
    int Openings() const { return openings_; }
    // The frames the null output has played out by now, by its own clock.
    std::int64_t PlayedFrames() const;
    // From the test's thread: the current stream is lost.
    void Lose() { current_->Lose(); }

private:
    std::vector<float> left_;
    std::atomic<std::size_t> count_{0};
    int openings_ = 0;
    NullOutput* current_ = nullptr;
    std::unique_ptr<AudioEngine> engine_; // last: its output stops before the rest goes
};

} // namespace zorvik::test
