// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference the sound figures are compared with: FluidSynth's own MIDI
// file player with its default settings, rendered offline at 44.1 kHz.

#include <filesystem>
#include <vector>

namespace zorvik::bench {

struct ReferenceRender {
    std::vector<float> left;
    double sampleRate = 44100;
    double endReported = 0; // seconds of audio rendered when the player said it was done
};

ReferenceRender RenderWithFluidPlayer(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont);

} // namespace zorvik::bench
