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
    : kind_(kind),
      rateHz_(rateHz),
      depthDb_(depthDb),
      sampleRate_(sampleRate),
      step_(std::clamp<std::int64_t>(std::llround(sampleRate / (50 * rateHz)), 16, 1024))
{
    for (int i = 0; i < 2 * kPaths; ++i) {
        // Doppler shifts of paths from all directions: rate * cos(angle).
        const double frequency = rateHz * std::cos(random.Between(0, 2 * std::numbers::pi));
        path_[i] = std::polar(1.0, random.Between(0, 2 * std::numbers::pi));
        turn_[i] = std::polar(1.0, 2 * std::numbers::pi * frequency * static_cast<double>(step_) / sampleRate);
    }
    gain_ = NextGain(0);
    nextGain_ = NextGain(step_);
}

double Fade::NextGain(std::int64_t frame)
{
    if (kind_ == Kind::Sine) {
        const double seconds = static_cast<double>(frame) / sampleRate_;
        return DbToGain(-depthDb_ * 0.5 * (1 - std::cos(2 * std::numbers::pi * std::fmod(rateHz_ * seconds, 1.0))));
    }
    double inPhase = 0;
    double quadrature = 0;
    for (int i = 0; i < kPaths; ++i) {
        inPhase += path_[i].real();
        quadrature += path_[kPaths + i].real();
    }
    // A turn's rounding changes a phasor's size by 1e-16 a step: hours of
    // fading leave it as it was.
    for (int i = 0; i < 2 * kPaths; ++i)
        path_[i] *= turn_[i];
    // Each sum has a mean square of kPaths / 2; the envelope one of 1.
    const double envelope = std::sqrt((inPhase * inPhase + quadrature * quadrature) / kPaths);
    const double db = 20 * std::log10(std::max(envelope, 1e-6));
    if (kind_ == Kind::Flutter)
        return DbToGain(std::max(db, kFlutterFloorDb));
    return DbToGain(std::clamp(db - 20 * std::log10(kPeakEnvelope), -depthDb_, 0.0));
}

void Fade::Apply(float* samples, int frames)
{
    for (int i = 0; i < frames;) {
        std::int64_t inStep = frame_ % step_;
        if (inStep == 0 && frame_ > 0) {
            gain_ = nextGain_;
            nextGain_ = NextGain(frame_ + step_);
        }
        const int run = static_cast<int>(std::min<std::int64_t>(frames - i, step_ - inStep));
        const auto slope = static_cast<float>((nextGain_ - gain_) / static_cast<double>(step_));
        const auto from = static_cast<float>(gain_);
        for (int j = 0; j < run; ++j, ++inStep)
            samples[i + j] *= from + slope * static_cast<float>(inStep);
        i += run;
        frame_ += run;
    }
}

} // namespace zorvik::band
