// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band under the window's sound, recorded instead of heard: what was
// put on, for which file and text, whether the file was there, and how
// often it came off. A failure set here is thrown as the mixer would.

#include "common/Error.h"
#include "ui/pages/BandListening.h"

#include <filesystem>
#include <optional>

class RecordingBand : public zorvik::ui::BandListening {
public:
    void PutOn(const zorvik::band::BandSettings& settings, const zorvik::TransmissionSettings& text,
               const std::filesystem::path& midiFile) override
    {
        if (fail)
            throw *fail;
        on = settings;
        tone = text.Tone;
        file = midiFile;
        fileExisted = std::filesystem::exists(midiFile);
    }
    void TakeOff() override
    {
        on.reset();
        ++takenOff;
    }
    std::optional<zorvik::band::BandSettings> on;
    int tone = 0;
    std::filesystem::path file;
    bool fileExisted = false;
    int takenOff = 0;
    std::optional<zorvik::Error> fail;
};
