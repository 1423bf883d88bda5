// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/GainControl.h"

#include <algorithm>
#include <cmath>

namespace zorvik::band {

namespace {
// Brings a signal towards a steady RMS level. Run measures each 64 samples before the gain is
// applied, moves the followed power towards their mean square and sets the gain for the next 64;
// an unfinished step carries over to the next call.
constexpr double kLeastPower = 1e-10; // silence is not amplified without end
}

// Gain() reads outputRms_ and power_, so both must be declared before gain_.
GainControl::GainControl(double settleSeconds, double outputRms, double startPower, int sampleRate)
    : smoothing_(1 - std::exp(-kStep / (settleSeconds * sampleRate))),
      outputRms_(outputRms),
      power_(std::max(startPower, kLeastPower)),
      gain_(Gain())
{
}

double GainControl::Gain() const
{
    return outputRms_ / std::sqrt(std::max(power_, kLeastPower));
}

void GainControl::Run(float* samples, int frames)
{
    for (int i = 0; i < frames; ++i) {
        const double x = samples[i];
        sumOfSquares_ += x * x;
        samples[i] = static_cast<float>(x * gain_);
        if (++inStep_ == kStep) {
            power_ += smoothing_ * (sumOfSquares_ / kStep - power_);
            gain_ = Gain();
            sumOfSquares_ = 0;
            inStep_ = 0;
        }
    }
}

} // namespace zorvik::band
