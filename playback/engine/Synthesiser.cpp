// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/Synthesiser.h"

#include "common/Error.h"
#include "common/FileReading.h"
#include "playback/engine/FluidLog.h"

#include <fluidsynth.h>

#include <dlfcn.h>

#include <string_view>

namespace zorvik {

namespace {

// Envelope offsets in timecents and centibels; FluidSynth adds them to the
// preset's values and clamps the sums, so large values reach the limits.
constexpr float kHoldOffset = -12000;
constexpr float kDecayOffset = 12000;   // no decay: the level stays up
constexpr float kSustainOffset = -1440; // full sustain
constexpr float kReleaseOffset = -12000;

// Loud enough that every preset reaches -6 dBFS; ToneShaper attenuates each.
constexpr double kGain = 6.0;

void Set(fluid_settings_t* settings, const char* name, int value)
{
    if (fluid_settings_setint(settings, name, value) != FLUID_OK)
        throw Error(ErrorKind::SynthesiserFailed, {}, std::string("setting ") + name + " is refused");
}

void Set(fluid_settings_t* settings, const char* name, double value)
{
    if (fluid_settings_setnum(settings, name, value) != FLUID_OK)
        throw Error(ErrorKind::SynthesiserFailed, {}, std::string("setting ") + name + " is refused");
}

// FluidSynth loads samples in OpenMP loops whose worker threads then spin
// for a while; one thread is plenty for a single SoundFont. The setting
// belongs to the calling thread, and libgomp is there only when FluidSynth
// was built with it.
void OneOpenMpThread()
{
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        set(1);
}

} // namespace

// A SoundFont (or DLS) file is a RIFF file of the form "sfbk" ("DLS ");
// FluidSynth's loaders complain on the terminal about anything else.
bool LooksLikeSoundFont(const std::filesystem::path& path)
{
    std::string header;
    try {
        header = ReadFileBytes(path, 12);
    } catch (const Error&) {
        return false;
    }
    if (header.size() < 12)
        return false;
    const std::string_view form(header.data() + 8, 4);
    return header.starts_with("RIFF") && (form == "sfbk" || form == "DLS ");
}

Synthesiser::Synthesiser(const std::filesystem::path& soundFont, double sampleRate) : sampleRate_(sampleRate)
{
    CaptureFluidLog();
    OneOpenMpThread();
    settings_ = new_fluid_settings();
    if (!settings_)
        throw Error(ErrorKind::SynthesiserFailed, {}, "no memory for its settings");
    try {
        Set(settings_, "synth.sample-rate", sampleRate);
        Set(settings_, "synth.gain", kGain);
        Set(settings_, "synth.reverb.active", 0);
        Set(settings_, "synth.chorus.active", 0);
        Set(settings_, "synth.min-note-length", 0);
        Set(settings_, "synth.audio-channels", 1);
        Set(settings_, "synth.cpu-cores", 1);
        // Only the samples of the presets played are read, not the whole
        // SoundFont: the same samples, so the same sound, sooner.
        Set(settings_, "synth.dynamic-sample-loading", 1);
        synth_ = new_fluid_synth(settings_);
        if (!synth_)
            throw Error(ErrorKind::SynthesiserFailed, {}, LastFluidError());
        bool loaded = false;
        WithQuietLibraryLog([&] {
            loaded = LooksLikeSoundFont(soundFont) &&
                     fluid_synth_sfload(synth_, soundFont.string().c_str(), 1) != FLUID_FAILED;
        });
        if (!loaded)
            throw Error(ErrorKind::SoundFontUnloadable, soundFont.string());
    } catch (...) {
        if (synth_)
            delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw;
    }
}

Synthesiser::~Synthesiser()
{
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void Synthesiser::Apply(const SynthCommand& command)
{
    // The commands come from a parsed file and are in range, so FluidSynth
    // has no reason to refuse them; a refused note is only a missing tone.
    switch (command.kind) {
    case SynthCommand::Kind::NoteOn:
        fluid_synth_noteon(synth_, command.channel, command.key, command.velocity);
        break;
    case SynthCommand::Kind::NoteOff:
        fluid_synth_noteoff(synth_, command.channel, command.key);
        break;
    case SynthCommand::Kind::Program:
        fluid_synth_program_change(synth_, command.channel, command.key);
        break;
    }
}

void Synthesiser::ShapeChannel(int channel, const ToneShape& shape)
{
    fluid_synth_set_gen(synth_, channel, GEN_VOLENVATTACK, shape.attackOffset);
    fluid_synth_set_gen(synth_, channel, GEN_VOLENVHOLD, kHoldOffset);
    fluid_synth_set_gen(synth_, channel, GEN_VOLENVDECAY, kDecayOffset);
    fluid_synth_set_gen(synth_, channel, GEN_VOLENVSUSTAIN, kSustainOffset);
    fluid_synth_set_gen(synth_, channel, GEN_VOLENVRELEASE, kReleaseOffset);
    fluid_synth_set_gen(synth_, channel, GEN_STARTADDROFS, static_cast<float>(shape.startOffset));
    fluid_synth_set_gen(synth_, channel, GEN_MODLFOTOVOL, shape.tremoloOffset);
    fluid_synth_set_gen(synth_, channel, GEN_ATTENUATION, shape.attenuation);
    fluid_synth_set_gen(synth_, channel, GEN_COARSETUNE, static_cast<float>(-shape.keyShift));
}

float Synthesiser::PresetGenerator(int channel, int key, int generator)
{
    fluid_synth_noteon(synth_, channel, key, 100);
    fluid_voice_t* voices[8] = {};
    fluid_synth_get_voicelist(synth_, voices, 8, -1);
    const float value = voices[0] ? fluid_voice_gen_get(voices[0], generator) : 0.0f;
    fluid_synth_all_sounds_off(synth_, channel);
    return value;
}

void Synthesiser::Silence()
{
    fluid_synth_all_sounds_off(synth_, -1);
    fluid_synth_system_reset(synth_);
}

void Synthesiser::Render(float* left, float* right, int frames)
{
    fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
}

} // namespace zorvik
