// SPDX-License-Identifier: GPL-3.0-or-later
// A released tone ends in a raised-cosine fade of 2 ms, and only there.
#include "playback/engine/ToneRelease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zorvik::test {
namespace {

TEST(ToneRelease, EndsInARaisedCosineOfTwoMilliseconds)
{
    // A steady sine, as a preset that neither swells nor fades gives it: the
    // level hold leaves it alone, so the tone over the held note is the fade.
    constexpr int kKey = 69;
    constexpr double kHz = 440;
    for (const double rate : {44100.0, 48000.0, 96000.0}) {
        const double seconds = 0.06;
        std::vector<float> held(static_cast<std::size_t>(std::ceil(HeldSecondsFor(seconds) * rate)));
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * kHz * (static_cast<double>(i) + 0.25) / rate));
        const std::vector<float> tone = ReleasedAtLength(held, rate, kKey, seconds);
        const auto fade = static_cast<std::size_t>(std::llround(0.002 * rate));
        ASSERT_GT(tone.size(), 2 * fade) << rate;
        const std::size_t fadeFrom = tone.size() - fade;
        for (std::size_t i = fadeFrom - fade; i < tone.size(); ++i) {
            if (std::abs(held[i]) < 0.05f)
                continue; // near a zero crossing the ratio says nothing
            const double expected =
                i < fadeFrom ? 1.0 : 0.5 * (1 + std::cos(M_PI * (static_cast<double>(i - fadeFrom) + 0.5) / fade));
            ASSERT_NEAR(tone[i] / held[i], expected, 0.01) << "rate " << rate << ", sample " << i - fadeFrom
                                                           << " of the fade";
        }
    }
}

} // namespace
} // namespace zorvik::test
