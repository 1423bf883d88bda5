// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Butterworth band pass as liquid-dsp designs it, run here as a cascade
// of second-order sections in double precision: liquid's own filter object
// spends most of its time on the bookkeeping of each section, which the
// whole band's budget cannot spare, and a narrow filter's poles near the
// unit circle want the precision.

#include <complex>
#include <vector>

namespace zorvik::band {

class Biquads {
public:
    // -3 dB at lowHz and highHz; `order` is the low-pass prototype's.
    // Throws Error when the design fails.
    Biquads(double lowHz, double highHz, unsigned order, int sampleRate);

    void Run(float* samples, int frames);
    // |H|^2 at a frequency.
    double PowerAt(double hz) const;

private:
    struct Section {
        double b0, b1, b2, a1, a2;
        double s1 = 0, s2 = 0; // transposed direct form II
    };
    std::vector<Section> sections_;
    int sampleRate_;
};

// The power a noise of unit variance keeps through the filters between two
// frequencies (one-sided, 2/rate per hertz, summed in 1 Hz steps).
double PassedPower(const std::vector<const Biquads*>& filters, double fromHz, double toHz, int sampleRate);

} // namespace zorvik::band
