// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An engine over the null output in which a test sees every frame the
// listener would hear, in order (index = mixer frame; what a change took
// back is overwritten by what was rendered in its place), and can make the
// stream go away as an unplugged headset does. Each opening of the output
// (the first, and one after each loss) is counted.

#include "playback/engine/AudioEngine.h"
#include "playback/engine/NullOutput.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace zorvik::test {

// A writer held back now and then, as by a busy desktop or a server slow to
// take the data: every "every", the block being written waits "length".
struct WriterStall {
    std::chrono::milliseconds every{0};
    std::chrono::milliseconds length{0};
};

class WatchedOutput {
public:
    static constexpr double kRate = 48000;
    static constexpr double kLongestSeconds = 30;

    explicit WatchedOutput(WriterStall stall = {});

    AudioEngine& Engine() { return *engine_; }
    // The left channel of everything rendered so far.
    std::vector<float> Rendered() const;
    int Openings() const { return openings_; }
    // The frames the null output has played out by now, by its own clock.
    std::int64_t PlayedFrames() const;
    // Times the listener heard a hole in the current stream.
    int Underruns() const { return current_->Underruns(); }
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
