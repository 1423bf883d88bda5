// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A signal's fading on its path: the slow fade of QSB (a Rayleigh-like
// random fade at a rate, held within a depth, or a sine fade for measuring)
// and the fast flutter of polar paths (Rayleigh fading at a few hertz).
// The random fade is the envelope of a sum of slowly turning phasors, the
// classical model of many paths whose lengths drift; its gain is worked out
// every few samples and followed linearly in between.

#include "band/BandRandom.h"

#include <array>
#include <complex>
#include <cstdint>

namespace zorvik::band {

class Fade {
public:
    enum class Kind { Rayleigh, Sine, Flutter };

    // depthDb: how far below its peak the fade reaches (Rayleigh, Sine);
    // flutter keeps the mean power and knows no depth.
    Fade(Kind kind, double rateHz, double depthDb, int sampleRate, BandRandom random);

    void Apply(float* samples, int frames);

private:
    static constexpr int kPaths = 8;

    // The gain a step on from the last; the sine fade's at `frame`.
    double NextGain(std::int64_t frame);

    Kind kind_;
    double rateHz_;
    double depthDb_;
    int sampleRate_;
    std::int64_t step_; // samples between two worked-out gains: fifty a period of the rate
    // Each path's phasor, in phase and in quadrature, and its turn a step.
    std::array<std::complex<double>, 2 * kPaths> path_{};
    std::array<std::complex<double>, 2 * kPaths> turn_{};
    std::int64_t frame_ = 0;
    double gain_ = 1;     // at frame_ rounded down to a step
    double nextGain_ = 1; // a step later
};

} // namespace zorvik::band
