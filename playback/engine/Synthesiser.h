// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One FluidSynth synthesiser with a General MIDI SoundFont, set up for crisp
// keying: no reverb or chorus, no minimum note length, and per channel a
// short attack, full sustain and the shortest release. Rendering is in
// whole 64-frame blocks so that commands given between blocks take effect
// exactly at a block edge. Not thread-safe: one thread uses it at a time.

#include "playback/engine/NoteSchedule.h"

#include <fluidsynth/types.h>

#include <filesystem>

namespace zorvik {

// How one program and key are keyed crisply (found by ToneShaper).
struct ToneShape {
    float attackOffset = 2400;  // timecents added to the preset's attack
    int startOffset = 0;        // sample points of recorded attack to skip
    float tremoloOffset = 0;    // centibels cancelling the preset's tremolo
    float attenuation = 0;      // centibels bringing the tone to a common level
    int keyShift = 0;           // semitones the key is played lower, tuned back up
    friend bool operator==(const ToneShape&, const ToneShape&) = default;
};

// Whether the file begins as a SoundFont (or a DLS file) does: a quick
// check that needs no synthesiser.
bool LooksLikeSoundFont(const std::filesystem::path& path);

class Synthesiser {
public:
    // Loads the SoundFont; throws Error when it or the synthesiser fails.
    Synthesiser(const std::filesystem::path& soundFont, double sampleRate);
    ~Synthesiser();
    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

    double SampleRate() const { return sampleRate_; }

    void Apply(const SynthCommand& command);
    // Shapes the envelope of the channel's voices: the attack in timecents
    // as an offset to the preset's own, full sustain, the shortest release,
    // and startOffset skips that many points of the sample's recorded attack.
    void ShapeChannel(int channel, const ToneShape& shape);
    // The preset's own value of a generator for a key on the channel, read
    // from a voice started for the purpose and ended at once.
    float PresetGenerator(int channel, int key, int generator);
    // Ends every sound at once and forgets the channels' settings.
    void Silence();
    // Writes frames (a multiple of kSynthBlock) of both channels into the buffers.
    void Render(float* left, float* right, int frames);

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    double sampleRate_;
};

} // namespace zorvik
