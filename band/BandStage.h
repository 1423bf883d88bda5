// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a text's settings meet the band: the tone's pitch the filter and
// the ratio are centred on, and the seed (the band's own, else the text
// number), so that the window and the command line put the same band
// under the same text.

#include "band/Band.h"
#include "settings/TransmissionSettings.h"

namespace zorvik::band {

double PitchOfKey(int midiKey);

BandContext ContextFor(const BandSettings& band, const TransmissionSettings& text, int sampleRate);

} // namespace zorvik::band
