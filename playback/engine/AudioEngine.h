// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound engine under both players: one synthesiser with the General
// MIDI SoundFont that renders each distinct tone once (loaded once, kept
// between runs), the mixer that places the tones and loops the noise under
// them, and one output that renders ahead from a thread of its own.
//
//   zorvik::AudioEngine engine({.soundFont = "", .driver = "auto"});
//   engine.StartInBackground(likelyText); // optional: load while the window opens
//   zorvik::MediaPlayerText text(engine);
//   zorvik::MediaPlayerNoise noise(engine);
//
// Nothing is loaded or opened until StartInBackground, a player's Open
// (which calls Prepare) or its Play (which calls Start once its track is
// in the mixer), so constructing the engine never fails; Start's failures
// are the players' device errors. The engine must outlive its
// players; destroying it lets the output play out what it holds.

#include "playback/engine/AudioOutput.h"
#include "playback/engine/MidiScore.h"
#include "playback/engine/NoiseLoopCache.h"
#include "playback/engine/NullOutput.h"
#include "playback/engine/SoundMixer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace zorvik {

class Error;
class ToneBank;
class ToneSource;

struct AudioEngineOptions {
    // An .sf2/.sf3 file; empty for the first of Debian's General MIDI ones.
    std::filesystem::path soundFont;
    // "auto" (PulseAudio, then ALSA), "pulseaudio", "alsa", or "null" for
    // an output that only keeps real time (tests, machines without sound).
    std::string driver = "auto";
    double outputRate = 48000;
    // The null output's clock: real time, or fast for tests that only want
    // what it renders and the events in their order.
    NullOutput::Pace nullPace = NullOutput::Pace::RealTime;
    // When set, makes the output instead of the driver (tests that watch or
    // break the stream); called again after a lost stream.
    std::function<std::unique_ptr<AudioOutput>(double rate, AudioOutput::Render render)> makeOutput = {};
    // Where the tones' probe results are kept between runs, and the
    // rendered tones in the folder "tones" beside it; empty for nowhere
    // (ToneShapeCache::DefaultFile for the user's cache folder).
    std::filesystem::path toneShapeCache = {};
    // Where converted noise loops are kept; empty for nowhere
    // (NoiseLoopCache::DefaultFolder for the user's cache folder).
    std::filesystem::path noiseLoopCache = {};
};

class AudioEngine {
public:
    explicit AudioEngine(AudioEngineOptions options = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Begins Start on a worker thread, then makes the tones of the text
    // given (one like the first that will likely play: its program, note,
    // speed and pauses), so that the first play finds them made; the next
    // Start waits for it and reports its failure.
    void StartInBackground(MidiScore likelyText = {});
    // Waits at most that long for a start in the background to end, leaving
    // its failure for the next Start; true when it has ended (or none runs).
    bool WaitForStart(std::chrono::milliseconds longest);
    // Waits for a start in the background (reporting its failure) and
    // loads the SoundFont once, opening no output: a text's tones can be
    // made before the output opens. Throws Error.
    void Prepare();
    // Prepares, and opens the output when none is open (the first time, or
    // after a lost stream). Throws Error.
    void Start();
    bool Started() const { return output_ != nullptr; }
    // The driver that opened ("pulseaudio", "alsa" or "null").
    const std::string& DriverName() const { return driverName_; }
    double OutputRate() const { return options_.outputRate; }
    GrantedBuffer Granted() const;

    SoundMixer& Mixer() { return mixer_; }
    const NoiseLoopCache& NoiseLoops() const { return noiseLoops_; }
    ToneBank& Tones();

    // Mixer frames the listener has heard by now.
    std::int64_t HeardFrames() const;
    // Counts the outputs that have been lost; a play begun under an
    // earlier count has lost its sound. Looks at the output first.
    std::uint64_t LostOutputs();
    // What to tell the user about the last lost stream.
    Error LostOutputError() const;

    // A number for a new play, never given before by this engine: the
    // mixer's ends and positions carry it, so that an end left from another
    // play, or from another player before, never counts for this one.
    std::uint64_t NewPlay() { return ++plays_; }

    // What the players change in the mixer goes through these, so that it is
    // heard at once rather than behind the sound queued ahead: the output
    // takes its queue back and renders it again with the change (send, the
    // mixer commands). BeginTrack also wakes a resting stream; EndTrack,
    // when the other track does not play, drops the queue and lets the
    // stream rest; TrackEnded says a play ran out by itself. Throw what send
    // throws.
    void BeginTrack(SoundMixer::Track track, const std::function<void()>& send);
    void EndTrack(SoundMixer::Track track, const std::function<void()>& send);
    void TrackEnded(SoundMixer::Track track);

    // Each track has one player; a second claim is a programming error.
    // Throws std::logic_error.
    void ClaimTrack(SoundMixer::Track track);
    void ReleaseTrack(SoundMixer::Track track);

private:
    void Load();
    void OpenOutput();
    void Change(const std::function<void()>& send, AudioOutput::After after);
    bool OtherPlays(SoundMixer::Track track) const;

    AudioEngineOptions options_;
    std::string driverName_;
    SoundMixer mixer_;
    NoiseLoopCache noiseLoops_;
    std::unique_ptr<ToneSource> source_;
    std::unique_ptr<AudioOutput> output_;
    std::int64_t outputBase_ = 0; // mixer frames rendered before the output opened
    std::future<void> starting_;
    std::uint64_t lostOutputs_ = 0;
    std::uint64_t plays_ = 0;
    bool claimed_[2] = {false, false};
    bool playing_[2] = {false, false};
};

} // namespace zorvik
