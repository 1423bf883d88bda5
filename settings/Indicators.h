// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicators of the transmission settings: the up and down arrows with
// their wrap rules, and the text each indicator cell shows.

#include "settings/TransmissionSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zorvik {

enum class Indicator {
    TextType,
    Number1, Number2, Number3, Number4,
    Speed1, Speed2, Speed3,
    Pause,
    NoiseType,
    Groups1, Groups2, Groups3,
    CharInGroupe,
    Channel,
    Patch,
    StartSpeed1, StartSpeed2, StartSpeed3,
    StopSpeed1, StopSpeed2, StopSpeed3,
};

inline constexpr int kIndicatorCount = static_cast<int>(Indicator::StopSpeed3) + 1;

void StepUp(TransmissionSettings& settings, Indicator indicator);
void StepDown(TransmissionSettings& settings, Indicator indicator);

// What a number indicator's cell shows, in Windows-1251: a digit, "01".."16"
// for the channel, "000".."127" for the program. The text and noise types
// show a code instead (IndicatorCode): their text is empty.
std::string IndicatorText(const TransmissionSettings& settings, Indicator indicator);

// Which code the text type (0..5) or the noise type (0..4) indicator shows,
// for its host to name in its language; nothing for a value outside the
// range and for the number indicators.
std::optional<int> IndicatorCode(const TransmissionSettings& settings, Indicator indicator);

// An indicator as a number, for a screen reader's value: the value as the
// cell shows it (the channel counted from 1, a type by its code's index) and
// the range its arrows go through, shown the same way, with their step. A stored value out of
// range is given as it is.
struct IndicatorValue {
    std::int64_t value;
    int lowest;
    int highest;
    int step;

    friend bool operator==(const IndicatorValue&, const IndicatorValue&) = default;
};
IndicatorValue ValueOfIndicator(const TransmissionSettings& settings, Indicator indicator);

} // namespace zorvik
