// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/AudioEngine.h"

#include "common/Error.h"
#include "playback/engine/AlsaOutput.h"
#include "playback/engine/NullOutput.h"
#include "playback/engine/PreparedText.h"
#include "playback/engine/PulseOutput.h"
#include "playback/engine/SoundLog.h"
#include "playback/engine/ToneSource.h"

#include <stdexcept>
#include <vector>

namespace zorvik {

namespace {

// Any name other than the two real drivers gives the silent output. PulseOutput and AlsaOutput may
// throw OutputUnavailable, which OpenOutput catches to try the next name.
std::unique_ptr<AudioOutput> OpenDriver(const std::string& driver, double rate, AudioOutput::Render render,
                                        NullOutput::Pace nullPace)
{
    if (driver == "pulseaudio")
        return std::make_unique<PulseOutput>(rate, std::move(render));
    if (driver == "alsa")
        return std::make_unique<AlsaOutput>(rate, std::move(render));
    return std::make_unique<NullOutput>(rate, std::move(render), NullOutput::Tap{}, nullPace);
}

} // namespace

AudioEngine::AudioEngine(AudioEngineOptions options)
    : options_(std::move(options)), noiseLoops_(options_.noiseLoopCache)
{
}

AudioEngine::~AudioEngine()
{
    // The worker uses this object's members, so it must end first. wait, unlike get, does not
    // rethrow its failure inside the destructor.
    if (starting_.valid())
        starting_.wait();
    if (output_)
        output_->Drain(); // every tone rendered is heard to its end
    output_.reset();       // no render call runs past this point
}

// Does nothing if a start is pending or an output is open. The worker fills source_ and output_
// without a lock, so the caller must go through Prepare or Start before using them; a failure
// stays in the future until then.
void AudioEngine::StartInBackground(MidiScore likelyText)
{
    if (starting_.valid() || output_)
        return;
    starting_ = std::async(std::launch::async, [this, likelyText = std::move(likelyText)] {
        Load();
        OpenOutput();
        PrepareText(likelyText, source_->Tones()); // only for the tones it leaves in the bank
    });
}

// True also when no start is pending, and when the worker has ended by failing; Prepare brings out
// that failure.
bool AudioEngine::WaitForStart(std::chrono::milliseconds longest)
{
    return !starting_.valid() || starting_.wait_for(longest) == std::future_status::ready;
}

void AudioEngine::Prepare()
{
    // get also empties the future, so a later call skips this and, if the worker failed before
    // making source_, tries Load again on the calling thread.
    if (starting_.valid())
        starting_.get(); // rethrows the worker's failure
    Load();
}

void AudioEngine::Start()
{
    Prepare();
    // Must come before OpenOutput, which keeps any output it finds, even a lost one.
    LostOutputs();
    OpenOutput();
}

void AudioEngine::Load()
{
    if (!source_)
        source_ = std::make_unique<ToneSource>(options_.soundFont, options_.outputRate, options_.toneShapeCache);
}

// Valid only after Load has succeeded, through Prepare or Start, since source_ is null before
// that.
ToneBank& AudioEngine::Tones()
{
    return source_->Tones();
}

void AudioEngine::OpenOutput()
{
    if (output_)
        return;
    // HeardFrames adds this base to the output's own count, so positions carry on over a replaced
    // output: 96000 frames rendered before opening and 4800 heard since give 100800.
    outputBase_ = mixer_.RenderedFrames();
    AudioOutput::Render render = [this](float* interleaved, int frames) { mixer_.Render(interleaved, frames); };
    if (options_.makeOutput) {
        output_ = options_.makeOutput(options_.outputRate, std::move(render));
        driverName_ = "null";
        return;
    }
    const std::vector<std::string> drivers =
        options_.driver == "auto" ? std::vector<std::string>{"pulseaudio", "alsa"} : std::vector{options_.driver};
    std::string tried;
    for (const std::string& driver : drivers) {
        try {
            // render is copied, not moved, so it is still whole for the next driver if this one is
            // unavailable. Other exceptions end the search.
            output_ = OpenDriver(driver, options_.outputRate, render, options_.nullPace);
            driverName_ = driver;
            return;
        } catch (const OutputUnavailable& error) {
            tried += (tried.empty() ? "" : ", ") + driver + " (" + error.what() + ")";
        }
    }
    throw Error(ErrorKind::NoSoundDevice, tried);
}

GrantedBuffer AudioEngine::Granted() const
{
    return output_ ? output_->Granted() : GrantedBuffer{};
}

std::int64_t AudioEngine::HeardFrames() const
{
    return output_ ? outputBase_ + output_->HeardFrames() : mixer_.RenderedFrames();
}

// The mixer is rewound before send, so the change takes effect from the first frame taken back
// rather than after the queue. The lambda refers to locals, so Rewrite must call it before
// returning.
void AudioEngine::Change(const std::function<void()>& send, AudioOutput::After after)
{
    if (!output_) {
        send();
        return;
    }
    output_->Rewrite(
        [&](std::int64_t takenBack) {
            mixer_.Rewind(takenBack);
            send();
        },
        after);
}

// Relies on Text being index 0 and Noise index 1.
bool AudioEngine::OtherPlays(SoundMixer::Track track) const
{
    return playing_[track == SoundMixer::Track::Text ? 1 : 0];
}

void AudioEngine::BeginTrack(SoundMixer::Track track, const std::function<void()>& send)
{
    Change(send, AudioOutput::After::Play);
    // Set only after the change went through, so a send that throws does not leave the track
    // marked as playing.
    playing_[static_cast<int>(track)] = true;
}

void AudioEngine::EndTrack(SoundMixer::Track track, const std::function<void()>& send)
{
    playing_[static_cast<int>(track)] = false;
    // Both tracks share one output and a rest silences it whole, so it rests only when the other
    // track is not playing.
    Change(send, OtherPlays(track) ? AudioOutput::After::Play : AudioOutput::After::Rest);
}

// For a track that ran out by itself: there is nothing to send to the mixer, only perhaps a rest
// to begin.
void AudioEngine::TrackEnded(SoundMixer::Track track)
{
    playing_[static_cast<int>(track)] = false;
    if (!OtherPlays(track))
        Change([] {}, AudioOutput::After::Rest);
}

// Discards a lost output and returns a count that only grows, so a caller can notice a loss by
// comparing with an earlier value even if another call did the discarding.
std::uint64_t AudioEngine::LostOutputs()
{
    if (output_ && output_->Lost()) {
        qCWarning(soundLog, "the %s stream is lost", driverName_.c_str());
        output_.reset();
        ++lostOutputs_;
    }
    return lostOutputs_;
}

Error AudioEngine::LostOutputError() const
{
    // driverName_ outlives the discarded output, so the message can still name it.
    return Error(ErrorKind::SoundLost, driverName_);
}

// Each track takes one player at a time; a second claim throws and leaves the first in force until
// ReleaseTrack.
void AudioEngine::ClaimTrack(SoundMixer::Track track)
{
    bool& claimed = claimed_[static_cast<int>(track)];
    if (claimed)
        throw std::logic_error("a second player for one track of the sound engine");
    claimed = true;
}

void AudioEngine::ReleaseTrack(SoundMixer::Track track)
{
    claimed_[static_cast<int>(track)] = false;
}

} // namespace zorvik
