// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window asks of the sound to let the learner hear a band: the
// band goes on the mixer for a text about to play (a run's, a
// competition's or «Прослушать»'s) and comes off when that play has
// ended. Tests put a recorder here.

#include "band/BandSettings.h"
#include "settings/TransmissionSettings.h"

#include <filesystem>

namespace zorvik::ui {

class BandListening {
public:
    virtual ~BandListening() = default;
    // The band for the next play of `midiFile` (whose tones the ratio is
    // measured against), rendered from `text` (its pitch and number), whole
    // or not at all; throws Error.
    virtual void PutOn(const band::BandSettings& settings, const TransmissionSettings& text,
                       const std::filesystem::path& midiFile) = 0;
    virtual void TakeOff() = 0;
};

// No band under the sound: for a window without the engine's mixer.
class NoBand final : public BandListening {
public:
    void PutOn(const band::BandSettings&, const TransmissionSettings&, const std::filesystem::path&) override {}
    void TakeOff() override {}
};

} // namespace zorvik::ui
