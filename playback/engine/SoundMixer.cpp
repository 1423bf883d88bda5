// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/SoundMixer.h"

#include "common/Error.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zorvik {

namespace {
// Turns start, stop and stage commands into a stereo mix that can be taken back and rendered
// again. Send queues a raw pointer and keeps its owner on the commanding side; Render drains the
// queue through Take, then sums text and noise block by block and counts the frames in rendered_.
// Positions are published under a play number, so a query is answered only for the play it names.
// Rewind works from the saved start points of the current plays, not from a history of commands.
constexpr int kStageSlot = 2;
} // namespace

// The part above the knee goes through tanh, scaled to the room left. The slope there is 1, so the
// curve leaves the straight part without a corner. A sample of 1.0 exceeds the knee by 0.25, and
// 0.75 + 0.22 * tanh(0.25 / 0.22) gives about 0.93.
float SoftLimit(float sample)
{
    const float size = std::abs(sample);
    if (size <= kLimiterKnee)
        return sample;
    constexpr float kRoom = kLimiterCeiling - kLimiterKnee;
    return std::copysign(kLimiterKnee + kRoom * std::tanh((size - kLimiterKnee) / kRoom), sample);
}

void SoundMixer::PlayMark::Publish(std::uint64_t newPlay, std::int64_t newFrame)
{
    const std::uint64_t before = version.load(std::memory_order_relaxed);
    version.store(before + 1, std::memory_order_relaxed);
    // Keeps the odd version ahead of the new values: a reader that picks up either value finds the
    // version changed at its second look and tries again.
    std::atomic_thread_fence(std::memory_order_release);
    play.store(newPlay, std::memory_order_relaxed);
    frame.store(newFrame, std::memory_order_relaxed);
    version.store(before + 2, std::memory_order_release);
}

std::optional<std::int64_t> SoundMixer::PlayMark::FrameOf(std::uint64_t wanted) const
{
    for (;;) {
        const std::uint64_t before = version.load(std::memory_order_acquire);
        const std::uint64_t seenPlay = play.load(std::memory_order_relaxed);
        const std::int64_t seenFrame = frame.load(std::memory_order_relaxed);
        // Keeps both value loads ahead of the second look at the version; without it a play could
        // be paired with another play's frame.
        std::atomic_thread_fence(std::memory_order_acquire);
        if (before % 2 == 0 && version.load(std::memory_order_relaxed) == before)
            return seenPlay == wanted ? std::optional(seenFrame) : std::nullopt;
    }
}

void SoundMixer::StartText(std::shared_ptr<const PreparedText> text, std::int64_t fromFrame, std::uint64_t play)
{
    // Read before the call, because std::move(text) may empty the pointer before the command is
    // built.
    const void* item = text.get();
    Send({Command::Kind::StartText, item, fromFrame, play}, std::move(text), static_cast<int>(Track::Text));
}

// The null owner empties the text's slot, so the old text is retired and lives on until the
// renderer has taken this command.
void SoundMixer::StopText()
{
    Send({Command::Kind::StopText}, nullptr, static_cast<int>(Track::Text));
}

void SoundMixer::StartNoise(std::shared_ptr<const NoiseLoop> noise, std::int64_t fromFrame, std::uint64_t play)
{
    const void* item = noise.get();
    Send({Command::Kind::StartNoise, item, fromFrame, play}, std::move(noise), static_cast<int>(Track::Noise));
}

void SoundMixer::StopNoise()
{
    Send({Command::Kind::StopNoise}, nullptr, static_cast<int>(Track::Noise));
}

void SoundMixer::SetStage(std::shared_ptr<MixStage> stage)
{
    const void* item = stage.get();
    Send({Command::Kind::SetStage, item}, std::move(stage), kStageSlot);
}

// The push comes before any change of ownership, so a full queue throws with held_ and sent_ as
// they were. The slots are the two Track values, 0 and 1, then kStageSlot.
void SoundMixer::Send(Command command, std::shared_ptr<const void> keep, int slot)
{
    FreeWhatIsDone();
    if (!commands_.Push(command))
        throw Error(ErrorKind::SoundLost, "the output takes no more commands"); // its thread has stalled
    ++sent_;
    auto& held = held_[slot];
    // The renderer may use the old item until it has taken the command that replaces it. If
    // command 1 started a text and command 2 starts another, the first is retired with
    // afterCommand 2.
    if (held)
        retired_.push_back({std::move(held), sent_});
    held = std::move(keep);
}

// Runs only from Send, so a retired item waits for the next command even when the renderer is long
// past it. The acquire pairs with the release in Render.
void SoundMixer::FreeWhatIsDone()
{
    const std::uint64_t taken = taken_.load(std::memory_order_acquire);
    std::erase_if(retired_, [taken](const Retired& retired) { return retired.afterCommand <= taken; });
}

void SoundMixer::SetGain(Track track, float gain)
{
    gains_[static_cast<int>(track)].store(gain, std::memory_order_relaxed);
}

std::optional<std::int64_t> SoundMixer::Position(Track track, std::uint64_t play) const
{
    return (track == Track::Text ? textAt_ : noiseAt_).FrameOf(play);
}

std::optional<std::int64_t> SoundMixer::TextEndFrame(std::uint64_t play) const
{
    return textEnd_.FrameOf(play);
}

std::optional<std::int64_t> SoundMixer::NoiseStartFrame(std::uint64_t play) const
{
    return noiseStart_.FrameOf(play);
}

std::optional<std::int64_t> SoundMixer::TextStartFrame(std::uint64_t play) const
{
    return textStart_.FrameOf(play);
}

void SoundMixer::PlaceText(std::int64_t startsAt, std::int64_t textFrame)
{
    textStartsAt_ = startsAt;
    textFrame_ = textFrame;
    textStart_.Publish(textPlay_, textStartsAt_);
    textAt_.Publish(textPlay_, textFrame_);
}

void SoundMixer::Take(const Command& command)
{
    switch (command.kind) {
    case Command::Kind::StartText:
        text_ = static_cast<const PreparedText*>(command.item);
        endedText_ = nullptr;
        textPlay_ = command.play;
        // A start at or past the end leaves nothing to play, and the next RenderText ends the
        // text.
        textFrom_ = std::clamp<std::int64_t>(command.fromFrame, 0, text_->lengthFrames);
        // A text resumed in the middle starts with its next tone.
        firstTone_ = firstSounding_ = static_cast<std::size_t>(
            std::lower_bound(text_->placements.begin(), text_->placements.end(), textFrom_,
                             [](const TonePlacement& placement, std::int64_t frame) { return placement.frame < frame; }) -
            text_->placements.begin());
        PlaceText(rendered_.load(std::memory_order_relaxed), textFrom_);
        break;
    case Command::Kind::StopText:
        text_ = endedText_ = nullptr;
        break;
    case Command::Kind::StartNoise:
        noise_ = static_cast<const NoiseLoop*>(command.item);
        noisePlay_ = command.play;
        // A start beyond the loop wraps: frame 2500 of a 1000-frame loop is 500. The loop must not
        // be empty nor the frame negative.
        noiseFrom_ = noiseFrame_ = static_cast<std::size_t>(command.fromFrame) % noise_->Samples().size();
        noiseStarting_ = true;
        noiseAt_.Publish(noisePlay_, static_cast<std::int64_t>(noiseFrame_));
        break;
    case Command::Kind::StopNoise:
        noise_ = nullptr;
        break;
    case Command::Kind::SetStage:
        // Removing const is allowed here, since SetStage took the pointer from a non-const
        // MixStage.
        stage_ = static_cast<MixStage*>(const_cast<void*>(command.item));
        break;
    }
}

void SoundMixer::RenderText(float* mono, int frames, float gain)
{
    const auto& placements = text_->placements;
    const std::int64_t from = textFrame_;
    const std::int64_t to = from + frames;
    const auto ends = [](const TonePlacement& placement) {
        return placement.frame + static_cast<std::int64_t>(placement.tone->size());
    };
    // Only finished tones at the front are passed over. A shorter one behind a long one stays in
    // the range, and the loop below then finds no frames for it.
    while (firstSounding_ < placements.size() && ends(placements[firstSounding_]) <= from)
        ++firstSounding_;
    // Stopping at the first tone beyond the block relies on placements being sorted by frame, as
    // does the search in Take.
    for (std::size_t i = firstSounding_; i < placements.size() && placements[i].frame < to; ++i) {
        const TonePlacement& placement = placements[i];
        const std::int64_t start = std::max(from, placement.frame);
        const std::int64_t stop = std::min(to, ends(placement));
        const float* tone = placement.tone->data() + (start - placement.frame);
        // At the gain of 1 the tone is added exactly as it was made.
        for (std::int64_t frame = start; frame < stop; ++frame)
            mono[frame - from] += gain * *tone++;
    }
    if (to >= text_->lengthFrames) {
        textFrame_ = text_->lengthFrames;
        // rendered_ still counts to the start of this block. With 10000 rendered, a block from
        // text frame 4096 and a length of 5000, the end is at 10904.
        textEndedAt_ = rendered_.load(std::memory_order_relaxed) + (text_->lengthFrames - from);
        textEnd_.Publish(textPlay_, textEndedAt_);
        endedText_ = text_;
        text_ = nullptr;
    } else {
        textFrame_ = to;
    }
    textAt_.Publish(textPlay_, textFrame_);
}

void SoundMixer::RenderNoise(float* mono, int frames, float gain)
{
    if (noiseStarting_) {
        noiseStartsAt_ = rendered_.load(std::memory_order_relaxed);
        noiseStart_.Publish(noisePlay_, noiseStartsAt_);
        noiseStarting_ = false;
    }
    const std::vector<float>& samples = noise_->Samples();
    for (int i = 0; i < frames; ++i) {
        mono[i] += gain * samples[noiseFrame_];
        if (++noiseFrame_ == samples.size())
            noiseFrame_ = 0;
    }
    noiseAt_.Publish(noisePlay_, static_cast<std::int64_t>(noiseFrame_));
}

void SoundMixer::Rewind(std::int64_t frames)
{
    const std::int64_t back = rendered_.load(std::memory_order_relaxed) - frames;
    rendered_.store(back, std::memory_order_release);
    // An end exactly at the new count has been rendered in full and stays ended.
    if (!text_ && endedText_ && textEndedAt_ > back)
        text_ = endedText_; // its end has not been heard yet
    if (text_) {
        // Every tone of the play still sounding there is found again as rendering goes on.
        firstSounding_ = firstTone_;
        // A play begun at rendered frame 5000 from text frame 1000 and set back to 5600 stands at
        // 1600 again.
        if (back <= textStartsAt_)
            PlaceText(back, textFrom_); // begun in what was taken back: begins afresh
        else
            PlaceText(textStartsAt_, std::min(textFrom_ + (back - textStartsAt_), text_->lengthFrames));
    }
    // A noise still waiting for its first block already stands at noiseFrom_, so there is nothing
    // to set back.
    if (noise_ && !noiseStarting_) {
        if (back <= noiseStartsAt_) {
            noiseFrame_ = noiseFrom_;
            noiseStarting_ = true;
        } else {
            const auto length = static_cast<std::int64_t>(noise_->Samples().size());
            // In a loop of 1000 begun at 900, going back to 300 frames after the start gives 1200
            // % 1000 = 200.
            noiseFrame_ = static_cast<std::size_t>((static_cast<std::int64_t>(noiseFrom_) + back - noiseStartsAt_) % length);
        }
        noiseAt_.Publish(noisePlay_, static_cast<std::int64_t>(noiseFrame_));
    }
}

void SoundMixer::Render(float* interleaved, int frames)
{
    Command command;
    std::uint64_t taken = taken_.load(std::memory_order_relaxed);
    while (commands_.Pop(command)) {
        Take(command);
        ++taken;
    }
    // Stored only after every Take, since the commanding side may free replaced items as soon as
    // it sees this count.
    taken_.store(taken, std::memory_order_release);
    for (int done = 0; done < frames;) {
        // Long requests are split to fit the fixed buffers. Commands were taken once for the whole
        // call, but gains are read anew for each block.
        const int block = std::min(frames - done, kMaxBlock);
        std::fill_n(mono_, block, 0.0f);
        if (text_)
            RenderText(mono_, block, gains_[static_cast<int>(Track::Text)].load(std::memory_order_relaxed));
        const float noiseGain = gains_[static_cast<int>(Track::Noise)].load(std::memory_order_relaxed);
        // The stage gets tones and noise apart, with silence for a missing noise. Only what it
        // leaves in mono_ goes out.
        if (stage_) {
            std::fill_n(under_, block, 0.0f);
            if (noise_)
                RenderNoise(under_, block, noiseGain);
            stage_->Process(mono_, under_, block);
        } else if (noise_) {
            RenderNoise(mono_, block, noiseGain);
        }
        for (int i = 0; i < block; ++i)
            interleaved[2 * (done + i)] = interleaved[2 * (done + i) + 1] = SoftLimit(mono_[i]);
        // Counted after the block is mixed, because RenderText and RenderNoise read rendered_ as
        // the frame of its first sample.
        rendered_.fetch_add(block, std::memory_order_release);
        done += block;
    }
}

} // namespace zorvik
