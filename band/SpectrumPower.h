// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power of a recording within a band of frequencies, as the ratio of
// tone to noise counts it: from the recording's whole spectrum (FFTW), so
// that a noise loop of any colour can be brought to a ratio exactly.

#include <span>

namespace zorvik::band {

// Mean power of the samples' components from lowHz to highHz (one-sided);
// throws Error when the transform cannot be planned.
double PowerWithin(std::span<const float> samples, int sampleRate, double lowHz, double highHz);

} // namespace zorvik::band
