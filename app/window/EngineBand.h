// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's band on the engine's mixer: the text's tones are prepared as
// the player will sound them, so that the ratio is measured against the
// tones heard (and a chosen noise recording brought to it), and the band
// goes on as the mixer's one stage.

#include "ui/pages/BandListening.h"

namespace zorvik {

class AudioEngine;

class EngineBand final : public ui::BandListening {
public:
    explicit EngineBand(AudioEngine& engine) : engine_(engine) {}

    void PutOn(const band::BandSettings& settings, const TransmissionSettings& text,
               const std::filesystem::path& midiFile) override;
    void TakeOff() override;

private:
    AudioEngine& engine_;
};

} // namespace zorvik
