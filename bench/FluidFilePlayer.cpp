// SPDX-License-Identifier: GPL-3.0-or-later
#include "FluidFilePlayer.h"

#include <fluidsynth.h>

#include <stdexcept>

namespace zorvik::bench {

// Renders a MIDI file through FluidSynth's player as fast as the machine allows and keeps the left
// channel, with the time at which the player stopped.
ReferenceRender RenderWithFluidPlayer(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont)
{
    ReferenceRender render;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", render.sampleRate);
    // The player's clock follows the samples rendered, not the wall clock, so the loop below need
    // not run in real time.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
    if (!player || fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED ||
        fluid_player_add(player, midiFile.c_str()) != FLUID_OK || fluid_player_play(player) != FLUID_OK)
        throw std::runtime_error("FluidSynth's player cannot play " + midiFile.string());
    std::vector<float> right(64);
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
        render.left.resize(render.left.size() + 64);
        // The pointer is taken after the resize, which may move the buffer. The right channel is
        // overwritten each time.
        fluid_synth_write_float(synth, 64, render.left.data() + render.left.size() - 64, 0, 1, right.data(), 0, 1);
    }
    render.endReported = render.left.size() / render.sampleRate;
    // The player uses the synth and the synth the settings, hence this order.
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return render;
}

} // namespace zorvik::bench
