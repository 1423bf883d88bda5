#pragma once
// The last stage of the chain: something that asks for sound at its own
// pace and rate. A device output runs FluidSynth's driver; the null output
// runs the same callback on a thread of its own at real-time pace, for
// machines without sound. Both start in the constructor and stop in the
// destructor, which returns only when no callback runs any more.

#include <functional>

namespace zorvik {

class AudioOutput {
public:
    // Fills frames of left and right at the output's rate.
    using Pull = std::function<void(float* left, float* right, int frames)>;

    virtual ~AudioOutput() = default;
};

} // namespace zorvik
