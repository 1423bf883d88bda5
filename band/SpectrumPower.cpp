// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/SpectrumPower.h"

#include "common/Error.h"

#include <fftw3.h>

#include <memory>
#include <vector>

namespace zorvik::band {

// Sums the squared spectrum of the samples over the bins from lowHz up to, but not including,
// highHz, so that adjoining bands share no bin; the mean, bin 0, is left out.
double PowerWithin(std::span<const float> samples, int sampleRate, double lowHz, double highHz)
{
    const int n = static_cast<int>(samples.size());
    if (n == 0)
        return 0;
    std::vector<double> input(samples.begin(), samples.end());
    std::vector<fftw_complex> spectrum(static_cast<std::size_t>(n / 2 + 1));
    const std::unique_ptr<fftw_plan_s, decltype(&fftw_destroy_plan)> plan(
        fftw_plan_dft_r2c_1d(n, input.data(), spectrum.data(), FFTW_ESTIMATE), &fftw_destroy_plan);
    if (!plan)
        throw Error(ErrorKind::InvalidParameter, "", "snr");
    fftw_execute(plan.get());
    double sum = 0;
    for (int k = 1; k <= n / 2; ++k) {
        const double hz = static_cast<double>(k) * sampleRate / n;
        if (hz >= lowHz && hz < highHz)
            sum += spectrum[k][0] * spectrum[k][0] + spectrum[k][1] * spectrum[k][1];
    }
    // FFTW does not scale its result, and the real transform leaves out the mirrored half: a sine
    // of amplitude 1 on a bin has magnitude n/2, giving 2 * (n/2)^2 / n^2 = 0.5.
    return 2 * sum / (static_cast<double>(n) * n);
}

} // namespace zorvik::band
