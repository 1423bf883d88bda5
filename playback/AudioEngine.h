#pragma once
// The sound engine under both players: one synthesiser with the General
// MIDI SoundFont (loaded once, kept between runs), the mixer that puts the
// noise under the text, and one output.
//
//   zorvik::AudioEngine engine({.soundFont = "", .driver = "auto"});
//   zorvik::MediaPlayerText text(engine);
//   zorvik::MediaPlayerNoise noise(engine);
//
// Nothing is loaded or opened until a player's Open calls Start, so
// constructing the engine never fails; Start's failures are the players'
// device errors. The engine must outlive its players.

#include "playback/SoundMixer.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace zorvik {

class AudioOutput;
class RateConverter;
class ToneShaper;

struct AudioEngineOptions {
    // An .sf2/.sf3 file; empty for the first of Debian's General MIDI ones.
    std::filesystem::path soundFont;
    // "auto" (PulseAudio, then ALSA), "pulseaudio", "alsa", or "null" for
    // an output that only keeps real time (tests, machines without sound).
    std::string driver = "auto";
    double outputRate = 48000;
};

class AudioEngine {
public:
    // The synthesiser runs at twice the usual output rates: FluidSynth
    // starts notes only on 64-frame blocks, and 96 kHz blocks keep every
    // onset within a third of a millisecond.
    static constexpr double kSynthRate = 96000;

    explicit AudioEngine(AudioEngineOptions options = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Loads the SoundFont and opens the output, once. Throws PlayerError.
    void Start();
    bool Started() const { return output_ != nullptr; }
    // The driver that opened ("pulseaudio", "alsa" or "null").
    const std::string& DriverName() const { return driverName_; }

    SoundMixer& Mixer() { return *mixer_; }
    // How to key a program and key crisply (probed once each). Start first.
    ToneShaper& Shaper() { return *shaper_; }

    // The players register to hear of their track's end; the engine passes
    // it on queued to the player's thread as a call of ended(play).
    using EndReceiver = std::function<void(std::uint64_t play)>;
    void SetEndReceiver(SoundMixer::Track track, QObject* context, EndReceiver receiver);
    void ClearEndReceiver(SoundMixer::Track track);

private:
    void OpenOutput();
    void DeliverEnd(SoundMixer::Track track, std::uint64_t play);

    AudioEngineOptions options_;
    std::string driverName_;
    std::unique_ptr<Synthesiser> synth_;
    std::unique_ptr<Synthesiser> probeSynth_;
    std::unique_ptr<ToneShaper> shaper_;
    std::unique_ptr<SoundMixer> mixer_;
    std::unique_ptr<RateConverter> converter_;
    std::unique_ptr<AudioOutput> output_;

    struct Receiver {
        QObject* context = nullptr;
        EndReceiver receive;
    };
    std::mutex receiversMutex_;
    Receiver receivers_[2];
};

} // namespace zorvik
