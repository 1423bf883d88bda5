// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The render parameters of a transmission, taken from the settings. A store
// edited by hand may hold any number; the MIDI file must still be sound, so
// the values the file format limits are brought into their ranges here.

#include "morse/MidiWriter.h"
#include "settings/TransmissionSettings.h"

#include <filesystem>
#include <string>

namespace zorvik {

// Channel, program and tone into the ranges of their settings, the pause
// factor to the nearest of 3, 5, 7 and 9 (ties to the shorter pause), the
// speed to at least 5; the Farnsworth speed converted as the speed is, and
// off when it is not below the speed; the framing as it is.
RenderParameters RenderParametersFor(const TransmissionSettings& settings, std::string text,
                                     std::filesystem::path path, int speed);

} // namespace zorvik
