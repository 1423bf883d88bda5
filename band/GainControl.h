// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The receiver's automatic gain control: it follows the power of what the
// filter passes over seconds, so that a fading or a louder band comes out
// at one level while the dots and dashes of a text do not make it pump.
// The gain is worked out once a block of a few milliseconds and followed
// linearly in between.

namespace zorvik::band {

class GainControl {
public:
    // settleSeconds: the time constant of the power it follows; startPower:
    // the power it starts from, where it would settle.
    GainControl(double settleSeconds, double outputRms, double startPower, int sampleRate);

    void Run(float* samples, int frames);

private:
    static constexpr int kStep = 64;

    double Gain() const;

    double smoothing_; // of the followed power, each step
    double outputRms_;
    double power_;
    double gain_;
    double sumOfSquares_ = 0; // of the step so far
    int inStep_ = 0;
};

} // namespace zorvik::band
