// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/BandStage.h"

#include <cmath>

namespace zorvik::band {

// Derives a band's context from a text's settings. The pitch is equal-tempered and doubles with
// twelve keys: 69 gives 440 Hz, 81 gives 880.
double PitchOfKey(int midiKey)
{
    return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0);
}

BandContext ContextFor(const BandSettings& band, const TransmissionSettings& text, int sampleRate)
{
    const auto& n = text.Number;
    // Digits 0, 0, 4, 2 give 42.
    const int textNumber = n[0] * 1000 + n[1] * 100 + n[2] * 10 + n[3];
    return {.sampleRate = sampleRate,
            .pitchHz = PitchOfKey(text.Tone),
            .seed = band.seed.value_or(static_cast<std::uint32_t>(textNumber))};
}

} // namespace zorvik::band
