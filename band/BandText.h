// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band's settings as one line of text, in the words of the command
// line's options: "snr=5 filter=500 qsb=0.2:15 qrm=350:-6:90 qrm=-620:-12:130:call
// qrn=3:6 seed=17". The settings store keeps the band so, and the history
// records the conditions of a check so; the studio sound is the empty text.

#include "band/BandSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvik::band {

// Numbers in their shortest exact form, so that reading gives them back.
std::string BandText(const BandSettings& settings);

// Nothing for a text that is malformed or holds a value FindFault refuses.
std::optional<BandSettings> ParseBandText(std::string_view text);

// One number of the band as written (the shortest exact form) and as read
// (the whole text a finite number, else nothing): the command line's too.
std::string ShownNumber(double value);
std::optional<double> NumberOf(std::string_view text);

} // namespace zorvik::band
