// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page «Эфир» asks of the sound to let the learner hear a band:
// the window puts the band on the mixer for a text it is about to play,
// and takes it off when that play has ended. Tests put a recorder here.

#include "band/BandSettings.h"

#include <filesystem>

namespace zorvik::ui {

class BandListening {
public:
    virtual ~BandListening() = default;
    // The band for the next play of `midiFile` (whose tones the ratio is
    // measured against), whole or not at all; throws Error.
    virtual void PutOn(const band::BandSettings& settings, const std::filesystem::path& midiFile) = 0;
    virtual void TakeOff() = 0;
};

} // namespace zorvik::ui
