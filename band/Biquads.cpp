// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/Biquads.h"

#include "common/Error.h"

#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvik::band {

// Designs a band pass with liquid and runs it over samples in place. The constructor turns the
// design into `order` sections scaled so that a0 is 1; Run passes the signal through them, and
// PowerAt and PassedPower work from the same coefficients without touching the running state. That
// state stays in the sections between calls, so a signal may come in blocks of any size but must
// come in order, with an object of its own.
Biquads::Biquads(double lowHz, double highHz, unsigned order, int sampleRate) : sampleRate_(sampleRate)
{
    // liquid takes the prototype's cut-off as the lower edge and the centre
    // where the digital band-pass transformation puts both edges.
    const double low = 2 * std::numbers::pi * lowHz / sampleRate;
    const double high = 2 * std::numbers::pi * highHz / sampleRate;
    const double centre = std::acos(std::cos((high + low) / 2) / std::cos((high - low) / 2)) / (2 * std::numbers::pi);
    // A band pass has twice the prototype's order, which makes `order` sections of three
    // coefficients each.
    std::vector<float> b(3 * order), a(3 * order);
    // acos gives NaN once the ratio leaves -1 to 1, as a negative lowHz can make it do.
    if (!std::isfinite(centre) ||
        liquid_iirdes(LIQUID_IIRDES_BUTTER, LIQUID_IIRDES_BANDPASS, LIQUID_IIRDES_SOS, order,
                      static_cast<float>(lowHz / sampleRate), static_cast<float>(centre), 1.0f, 60.0f, b.data(),
                      a.data()) != LIQUID_OK)
        throw Error(ErrorKind::InvalidParameter, "", "filter");
    for (unsigned i = 0; i < order; ++i) {
        const double a0 = a[3 * i];
        sections_.push_back({b[3 * i] / a0, b[3 * i + 1] / a0, b[3 * i + 2] / a0, a[3 * i + 1] / a0, a[3 * i + 2] / a0});
    }
}

void Biquads::Run(float* samples, int frames)
{
    // Sample by sample through all sections: each section's recursion waits
    // only on itself, so the processor works on several sections at once.
    const std::size_t count = sections_.size();
    Section* sections = sections_.data();
    for (int i = 0; i < frames; ++i) {
        double x = samples[i];
        for (std::size_t k = 0; k < count; ++k) {
            Section& s = sections[k];
            const double y = s.b0 * x + s.s1;
            // s1 takes the old s2, so it must be updated first.
            s.s1 = s.b1 * x - s.a1 * y + s.s2;
            s.s2 = s.b2 * x - s.a2 * y;
            x = y;
        }
        samples[i] = static_cast<float>(x);
    }
}

double Biquads::PowerAt(double hz) const
{
    const std::complex<double> z1 = std::polar(1.0, -2 * std::numbers::pi * hz / sampleRate_);
    const std::complex<double> z2 = z1 * z1;
    double power = 1;
    for (const Section& s : sections_)
        power *= std::norm((s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 + s.a1 * z1 + s.a2 * z2));
    return power;
}

double PassedPower(const std::vector<const Biquads*>& filters, double fromHz, double toHz, int sampleRate)
{
    double sum = 0;
    // Each 1 Hz step is sampled at its middle: 300 to 302 sums the power at 300.5 and 301.5.
    for (double hz = std::max(0.5, fromHz + 0.5); hz < toHz; hz += 1) {
        double power = 1;
        for (const Biquads* filter : filters)
            power *= filter->PowerAt(hz);
        sum += power;
    }
    return sum * 2.0 / sampleRate;
}

} // namespace zorvik::band
