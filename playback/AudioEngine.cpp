/*
 * Builds the sound chain on the first Start and carries the end of a track back to its player.
 * Sound is pulled: the output asks the converter for frames, and the converter is built over the
 * mixer, the mixer over the synthesiser. Ends go the other way, from the mixer's listener through
 * DeliverEnd to the receiver's thread.
 */
#include "playback/AudioEngine.h"

#include "playback/DeviceOutput.h"
#include "playback/FluidLog.h"
#include "playback/NullOutput.h"
#include "playback/RateConverter.h"
#include "playback/SoundErrors.h"
#include "playback/SoundFontLocator.h"
#include "playback/ToneShaper.h"

#include <QMetaObject>

#include <vector>

namespace zorvik {

AudioEngine::AudioEngine(AudioEngineOptions options) : options_(std::move(options)) {}

AudioEngine::~AudioEngine()
{
    // The receivers and their mutex are declared after output_, so they would be destroyed before
    // it, and a late pull could reach DeliverEnd without them.
    output_.reset(); // no callback runs past this point
}

void AudioEngine::Start()
{
    if (output_)
        return;
    // synth_ is set last and so marks a finished chain: an exception on the way leaves it null and
    // the next Start builds anew, while a failed output is retried without loading the SoundFont
    // again.
    if (!synth_) {
        const std::filesystem::path soundFont = LocateSoundFont(options_.soundFont);
        auto synth = std::make_unique<Synthesiser>(soundFont, kSynthRate);
        probeSynth_ = std::make_unique<Synthesiser>(soundFont, kSynthRate);
        shaper_ = std::make_unique<ToneShaper>(*probeSynth_);
        mixer_ = std::make_unique<SoundMixer>(*synth);
        mixer_->SetEndListener([this](SoundMixer::Track track, std::uint64_t play) { DeliverEnd(track, play); });
        converter_ = std::make_unique<RateConverter>(*mixer_, kSynthRate, options_.outputRate);
        synth_ = std::move(synth);
    }
    OpenOutput();
}

void AudioEngine::OpenOutput()
{
    const AudioOutput::Pull pull = [this](float* left, float* right, int frames) {
        converter_->Read(left, right, frames);
    };
    if (options_.driver == "null") {
        output_ = std::make_unique<NullOutput>(options_.outputRate, pull);
        driverName_ = "null";
        return;
    }
    const std::vector<std::string> drivers =
        options_.driver == "auto" ? std::vector<std::string>{"pulseaudio", "alsa"} : std::vector{options_.driver};
    std::string tried;
    for (const std::string& driver : drivers) {
        try {
            output_ = std::make_unique<DeviceOutput>(driver, options_.outputRate, pull);
            driverName_ = driver;
            return;
        } catch (const PlayerError&) {
            // Gathers the failures, as in "pulseaudio (reason), alsa", for the error thrown when
            // no driver opens.
            const std::string reason = LastFluidError();
            tried += (tried.empty() ? "" : ", ") + driver + (reason.empty() ? "" : " (" + reason + ")");
        }
    }
    throw NoSoundDeviceError(tried);
}

void AudioEngine::SetEndReceiver(SoundMixer::Track track, QObject* context, EndReceiver receiver)
{
    std::lock_guard lock(receiversMutex_);
    receivers_[static_cast<int>(track)] = {context, std::move(receiver)};
}

void AudioEngine::ClearEndReceiver(SoundMixer::Track track)
{
    std::lock_guard lock(receiversMutex_);
    receivers_[static_cast<int>(track)] = {};
}

void AudioEngine::DeliverEnd(SoundMixer::Track track, std::uint64_t play)
{
    // Held while the call is queued, so nothing more is queued for a receiver once
    // ClearEndReceiver returns; a call queued earlier may still arrive.
    std::lock_guard lock(receiversMutex_);
    const Receiver& receiver = receivers_[static_cast<int>(track)];
    if (!receiver.context)
        return;
    // Queued to the receiver's thread; dropped if the receiver is gone by then.
    QMetaObject::invokeMethod(
        receiver.context, [receive = receiver.receive, play] { receive(play); }, Qt::QueuedConnection);
}

} // namespace zorvik
