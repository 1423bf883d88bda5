/*
 * Renders the text and noise tracks under one mutex, which the starting and stopping calls also
 * take, so a track never changes halfway through a Render. The text is rendered first because the
 * noise stream adds to what the buffers already hold. Ends are noted under the lock together with
 * a copy of the listener and reported after it is released, so the listener may call back into the
 * mixer without deadlock.
 */
#include "playback/SoundMixer.h"

#include <algorithm>

namespace zorvik {

// A Render that has already copied the old listener may still call it once after this returns.
void SoundMixer::SetEndListener(EndListener listener)
{
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void SoundMixer::StartText(std::shared_ptr<const PreparedText> text, std::int64_t fromFrame, std::uint64_t play)
{
    std::lock_guard lock(mutex_);
    synth_.Silence();
    TextState state{std::move(text), 0, fromFrame, play};
    const auto& commands = state.text->schedule.commands;
    // Programs first, then the shapes: a program change does not undo them.
    for (const SynthCommand& command : commands)
        if (command.kind == SynthCommand::Kind::Program && command.frame <= fromFrame)
            synth_.Apply(command);
    for (const auto& [channel, shape] : state.text->shapes)
        synth_.ShapeChannel(channel, shape);
    // Commands before the start are skipped, notes included, so a note already under way at
    // fromFrame is not heard. From frame 128, a note-on at 64 is passed over while one at 128
    // sounds in the first block.
    while (state.next < commands.size() && commands[state.next].frame < fromFrame)
        ++state.next;
    text_ = std::move(state);
    textPosition_.store(fromFrame, std::memory_order_relaxed);
}

void SoundMixer::StopText()
{
    std::lock_guard lock(mutex_);
    if (text_)
        synth_.Silence();
    text_.reset();
}

void SoundMixer::StartNoise(std::shared_ptr<const NoiseRecording> noise, std::int64_t fromFrame, bool loop,
                            std::uint64_t play)
{
    // Built before the lock is taken, so the audio thread does not wait for the converter's
    // set-up, and a throw leaves the current noise playing.
    auto stream = std::make_unique<NoiseStream>(std::move(noise), synth_.SampleRate(), fromFrame, loop);
    std::lock_guard lock(mutex_);
    noisePosition_.store(stream->Position(), std::memory_order_relaxed);
    noise_ = NoiseState{std::move(stream), play};
}

void SoundMixer::StopNoise()
{
    std::unique_ptr<NoiseStream> old; // freed after the lock is released
    std::lock_guard lock(mutex_);
    if (noise_)
        old = std::move(noise_->stream);
    noise_.reset();
}

// Returns true when the text reached its end within these frames. The remaining blocks are still
// rendered, so the releases of the last notes fill the buffer, but no more commands are sent and
// the frame stands still.
bool SoundMixer::RenderText(float* left, float* right, int frames)
{
    bool ended = false;
    for (int done = 0; done < frames; done += kSynthBlock) {
        if (text_ && !ended) {
            const auto& commands = text_->text->schedule.commands;
            while (text_->next < commands.size() && commands[text_->next].frame <= text_->frame)
                synth_.Apply(commands[text_->next++]);
            // The last note-off lies at the end, so it has just been given.
            ended = text_->frame >= text_->text->schedule.lengthFrames;
        }
        synth_.Render(left + done, right + done, kSynthBlock);
        if (text_ && !ended)
            text_->frame += kSynthBlock;
    }
    return ended;
}

void SoundMixer::Render(float* left, float* right, int frames)
{
    std::optional<std::uint64_t> textEnded;
    std::optional<std::uint64_t> noiseEnded;
    EndListener listener;
    {
        std::lock_guard lock(mutex_);
        if (RenderText(left, right, frames)) {
            // RenderText returns true only while text_ is set, so it can be read here.
            textPosition_.store(text_->text->schedule.lengthFrames, std::memory_order_relaxed);
            textEnded = text_->play;
            text_.reset();
        } else if (text_) {
            textPosition_.store(text_->frame, std::memory_order_relaxed);
        }
        if (noise_) {
            noise_->stream->MixInto(left, right, frames);
            noisePosition_.store(noise_->stream->Position(), std::memory_order_relaxed);
            if (noise_->stream->Finished()) {
                noiseEnded = noise_->play;
                noise_.reset();
            }
        }
        if (textEnded || noiseEnded)
            listener = listener_;
    }
    // Another play may have started since the lock was released; the play number tells the
    // listener which one ended.
    if (textEnded && listener)
        listener(Track::Text, *textEnded);
    if (noiseEnded && listener)
        listener(Track::Noise, *noiseEnded);
}

} // namespace zorvik
