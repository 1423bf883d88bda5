#pragma once
// Sound through one of FluidSynth's audio drivers (PulseAudio, which
// PipeWire desktops also serve, or ALSA), with our own callback.

#include "playback/AudioOutput.h"

#include <fluidsynth/types.h>

#include <string>

namespace zorvik {

class DeviceOutput : public AudioOutput {
public:
    // Opens the driver; throws PlayerError naming it when it fails.
    DeviceOutput(const std::string& driver, double sampleRate, Pull pull);
    ~DeviceOutput() override;

private:
    static int Callback(void* self, int frames, int effectCount, float* effects[], int outCount, float* out[]);

    Pull pull_;
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
};

} // namespace zorvik
