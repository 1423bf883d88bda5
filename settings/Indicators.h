// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicators of the transmission settings: the up and down arrows with
// their wrap rules, and the text each indicator cell shows.

#include "settings/TransmissionSettings.h"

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

// What the cell shows, in Windows-1251: a digit, a code such as "ЦУ" or
// "---", "01".."16" for the channel, "000".."127" for the program. A text
// or noise type outside its range shows an empty text.
std::string IndicatorText(const TransmissionSettings& settings, Indicator indicator);

} // namespace zorvik
