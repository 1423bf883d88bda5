// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Summer static (QRN): crashes at random moments, each a short decaying
// rush of noise, and now and then a burst of them lasting a fraction of a
// second, as a distant storm sounds.

#include "band/BandRandom.h"

#include <cstdint>

namespace zorvik::band {

class StaticCrashes {
public:
    StaticCrashes(double ratePerSecond, double peakAmplitude, int sampleRate, BandRandom random);

    void AddTo(float* mix, int frames);

private:
    void Strike();

    double meanGapFrames_;
    double peak_;
    int sampleRate_;
    BandRandom random_;
    std::int64_t untilEvent_ = 0;    // frames to the next crash or burst
    std::int64_t burstLeft_ = 0;     // frames of the burst still to come
    std::int64_t untilStrike_ = 0;   // frames to the next crash within the burst
    float envelope_ = 0;
    float decay_ = 0;
};

} // namespace zorvik::band
