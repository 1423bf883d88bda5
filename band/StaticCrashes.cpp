// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/StaticCrashes.h"

#include <algorithm>
#include <cmath>

namespace zorvik::band {

namespace {

// Adds crashes of noise to a mix. AddTo counts down to the next event, which is one Strike or the
// start of a burst of them; a Strike raises the envelope, and the noise follows it as it decays.
// Counters, envelope and random numbers carry on between calls, so a crash can run across blocks.
constexpr double kBurstShare = 0.3;            // of the events; the rest are single crashes
constexpr double kLeastBurst = 0.08, kMostBurst = 0.4; // seconds
constexpr double kStrikeGapInBurst = 0.015;    // mean seconds between crashes of a burst
constexpr double kLeastDecay = 0.001, kMostDecay = 0.004; // seconds for a crash to fall by e
constexpr float kSilent = 1e-4f;

} // namespace

StaticCrashes::StaticCrashes(double ratePerSecond, double peakAmplitude, int sampleRate, BandRandom random)
    : meanGapFrames_(sampleRate / ratePerSecond), peak_(peakAmplitude), sampleRate_(sampleRate), random_(random)
{
    untilEvent_ = std::llround(random_.Exponential(meanGapFrames_));
}

void StaticCrashes::Strike()
{
    // A weaker crash does not cut down a louder one still sounding, though its decay takes over.
    envelope_ = std::max(envelope_, static_cast<float>(peak_ * random_.Between(0.3, 1.0)));
    decay_ = static_cast<float>(std::exp(-1.0 / (random_.Between(kLeastDecay, kMostDecay) * sampleRate_)));
}

void StaticCrashes::AddTo(float* mix, int frames)
{
    for (int i = 0; i < frames; ++i) {
        if (--untilEvent_ <= 0) {
            untilEvent_ = std::max<std::int64_t>(1, std::llround(random_.Exponential(meanGapFrames_)));
            if (random_.Uniform() < kBurstShare) {
                burstLeft_ = std::llround(random_.Between(kLeastBurst, kMostBurst) * sampleRate_);
                // Makes the burst's first crash fall on this very frame, through the block below.
                untilStrike_ = 0;
            } else {
                Strike();
            }
        }
        if (burstLeft_ > 0) {
            --burstLeft_;
            if (--untilStrike_ <= 0) {
                Strike();
                untilStrike_ = std::max<std::int64_t>(1, std::llround(random_.Exponential(kStrikeGapInBurst * sampleRate_)));
            }
        }
        // Noise is drawn only while a crash sounds, so changing kSilent shifts the random numbers
        // of later crashes.
        if (envelope_ > kSilent) {
            mix[i] += envelope_ * static_cast<float>(random_.Between(-1.0, 1.0));
            envelope_ *= decay_;
        }
    }
}

} // namespace zorvik::band
