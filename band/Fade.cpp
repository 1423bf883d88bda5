// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/Fade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvik::band {

namespace {

// The random fade's peak: its envelope lies above it a tenth of the time,
// where the fade holds at full strength.
constexpr double kPeakEnvelope = 1.5174; // sqrt(ln 10) of an envelope of mean square 1
constexpr double kFlutterFloorDb = -30;

double DbToGain(double db)
{
    return std::pow(10.0, db / 20.0);
}

} // namespace

Fade::Fade(Kind kind, double rateHz, double depthDb, int sampleRate, BandRandom random)
    : kind_(kind), rateHz_(rateHz), depthDb_(depthDb), sampleRate_(sampleRate)
{
    for (int i = 0; i < 2 * kPaths; ++i) {
        // Doppler shifts of paths from all directions: rate * cos(angle).
        frequency_[i] = rateHz * std::cos(random.Between(0, 2 * std::numbers::pi));
        phase_[i] = random.Between(0, 2 * std::numbers::pi);
    }
    gain_ = GainAt(0);
    nextGain_ = GainAt(kStep);
}

double Fade::GainAt(std::int64_t frame) const
{
    const double seconds = static_cast<double>(frame) / sampleRate_;
    if (kind_ == Kind::Sine)
        return DbToGain(-depthDb_ * 0.5 * (1 - std::cos(2 * std::numbers::pi * rateHz_ * seconds)));
    double inPhase = 0;
    double quadrature = 0;
    for (int i = 0; i < kPaths; ++i) {
        inPhase += std::cos(2 * std::numbers::pi * std::fmod(frequency_[i] * seconds, 1.0) + phase_[i]);
        quadrature += std::cos(2 * std::numbers::pi * std::fmod(frequency_[kPaths + i] * seconds, 1.0) + phase_[kPaths + i]);
    }
    // Each sum has a mean square of kPaths / 2; the envelope one of 1.
    const double envelope = std::sqrt((inPhase * inPhase + quadrature * quadrature) / kPaths);
    const double db = 20 * std::log10(std::max(envelope, 1e-6));
    if (kind_ == Kind::Flutter)
        return DbToGain(std::max(db, kFlutterFloorDb));
    return DbToGain(std::clamp(db - 20 * std::log10(kPeakEnvelope), -depthDb_, 0.0));
}

void Fade::Apply(float* samples, int frames)
{
    for (int i = 0; i < frames; ++i) {
        const std::int64_t inStep = frame_ % kStep;
        if (inStep == 0 && frame_ > 0) {
            gain_ = nextGain_;
            nextGain_ = GainAt(frame_ + kStep);
        }
        const double gain = gain_ + (nextGain_ - gain_) * static_cast<double>(inStep) / kStep;
        samples[i] = static_cast<float>(samples[i] * gain);
        ++frame_;
    }
}

} // namespace zorvik::band
