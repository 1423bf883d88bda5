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
    static constexpr int kStep = 32; // samples between two worked-out gains

    double GainAt(std::int64_t frame) const;

    Kind kind_;
    double rateHz_;
    double depthDb_;
    int sampleRate_;
    std::array<double, 2 * kPaths> frequency_{}; // of each path, in and out of phase
    std::array<double, 2 * kPaths> phase_{};
    std::int64_t frame_ = 0;
    double gain_ = 1;     // at frame_ rounded down to a step
    double nextGain_ = 1; // a step later
};

} // namespace zorvik::band
