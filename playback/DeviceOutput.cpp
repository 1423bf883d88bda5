/*
 * Opens a FluidSynth audio driver that calls back for sound instead of playing a synthesiser of
 * its own. The constructor fills the settings, starts the driver and turns a failure at either
 * step into one exception; from then on Callback passes each request to pull_ on the driver's
 * thread.
 */
#include "playback/DeviceOutput.h"

#include "playback/FluidLog.h"
#include "playback/SoundErrors.h"

#include <fluidsynth.h>

#ifdef ZORVIK_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

namespace zorvik {

namespace {

#ifdef ZORVIK_QUIET_ALSA
// ALSA prints its failures itself; ours name the driver and say what to do.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// 4 periods of 256 frames: about 21 ms of buffer at 48 kHz.
constexpr int kPeriodFrames = 256;
constexpr int kPeriods = 4;

} // namespace

DeviceOutput::DeviceOutput(const std::string& driver, double sampleRate, Pull pull)
    : pull_(std::move(pull))
{
    CaptureFluidLog();
#ifdef ZORVIK_QUIET_ALSA
    // This handler is global to the process, not tied to this output.
    snd_lib_error_set_handler(&IgnoreAlsa);
#endif
    settings_ = new_fluid_settings();
    if (!settings_)
        throw SynthesiserError("no memory for the driver's settings");
    const bool configured = fluid_settings_setstr(settings_, "audio.driver", driver.c_str()) == FLUID_OK &&
                            fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate) == FLUID_OK &&
                            fluid_settings_setint(settings_, "audio.period-size", kPeriodFrames) == FLUID_OK &&
                            fluid_settings_setint(settings_, "audio.periods", kPeriods) == FLUID_OK;
    // The callback may run before the constructor returns, so pull_ must already be set.
    if (configured)
        driver_ = new_fluid_audio_driver2(settings_, &DeviceOutput::Callback, this);
    if (!driver_) {
        const std::string reason = LastFluidError();
        // The destructor does not run when a constructor throws, so the settings are freed here.
        delete_fluid_settings(settings_);
        throw NoSoundDeviceError(driver + (reason.empty() ? "" : " (" + reason + ")"));
    }
}

DeviceOutput::~DeviceOutput()
{
    // The driver goes first: it stops the callbacks and still relies on the settings.
    delete_fluid_audio_driver(driver_);
    delete_fluid_settings(settings_);
}

int DeviceOutput::Callback(void* self, int frames, int, float*[], int outCount, float* out[])
{
    // Left and right need a buffer each; further outputs are left alone.
    if (outCount < 2)
        return FLUID_FAILED;
    static_cast<DeviceOutput*>(self)->pull_(out[0], out[1], frames);
    return FLUID_OK;
}

} // namespace zorvik
