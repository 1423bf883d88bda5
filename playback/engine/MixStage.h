// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stage the mixer passes its sum through before the limiter: the text's
// tones as placed, and apart from them what sounds under them (the noise
// loop), so that the stage can treat the wanted signal on its own. It runs
// on the rendering thread: it must neither lock nor allocate.

#include <vector>

namespace zorvik {

// What a stage is made from once the sound is ready: the mean power of the
// text's tones while they sound, and the noise loop that will sound under
// them (none when there is none).
struct StageSource {
    double wantedPower = 0;
    const std::vector<float>* noiseLoop = nullptr;
};

class MixStage {
public:
    virtual ~MixStage() = default;
    // Turns `wanted` (the tones) and `under` (the noise loop, or silence)
    // into the mix, in place in `wanted`.
    virtual void Process(float* wanted, const float* under, int frames) = 0;
};

} // namespace zorvik
