// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneBank.h"

#include "playback/engine/RateConversion.h"
#include "playback/engine/ToneRelease.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// FluidSynth's own release is over when a whole block stays below this
// (about -100 dBFS).
constexpr float kSilent = 1e-5f;
// Bounds the wait in Render, so a preset that stays above kSilent cannot hold it up for good.
constexpr std::int64_t kLongestReleaseBlocks = 150; // 0.1 s at the synthesiser's rate

float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

ToneBank::ToneBank(std::function<Renderer()> makeRenderer, double outputRate, std::optional<KeptTones> kept)
    : makeRenderer_(std::move(makeRenderer)), outputRate_(outputRate), kept_(kept)
{
}

// The lambda holds references, so both objects must outlive the bank. No kept tones are passed, so
// each distinct tone is rendered once here.
ToneBank::ToneBank(Synthesiser& synth, ToneShaper& shaper, double outputRate)
    : ToneBank([&synth, &shaper] { return Renderer{synth, shaper}; }, outputRate)
{
}

// If making the renderer throws, renderer_ stays empty and the next call tries again.
ToneBank::Renderer& ToneBank::Rendering()
{
    if (!renderer_)
        renderer_.emplace(makeRenderer_());
    return *renderer_;
}

std::shared_ptr<const Tone> ToneBank::ToneFor(int program, int key, int velocity, double seconds)
{
    // Rounded before the lookup, so lengths that differ by less than the rounding share a tone:
    // 0.06 s and 0.060001 s are both 5760 frames. A tone has at least one.
    const std::int64_t frames = std::max<std::int64_t>(1, std::llround(seconds * kSynthRate));
    const Key id{program, key, velocity, frames};
    const auto found = tones_.find(id);
    if (found != tones_.end())
        return found->second;
    if (auto kept = FromCache(program, key, velocity, frames))
        return tones_[id] = std::move(kept);
    // The right side is evaluated first, so when Make throws no null entry is left in the map to
    // be found later.
    return tones_[id] = Make(program, key, velocity, frames);
}

// The shape is part of a kept tone's key. When it is not known, this counts as a miss, because
// finding it would take the synthesiser.
std::shared_ptr<const Tone> ToneBank::FromCache(int program, int key, int velocity, std::int64_t frames) const
{
    if (!kept_)
        return nullptr;
    const std::optional<ToneShape> shape = kept_->shapes.Find(program, key);
    return shape ? kept_->tones.Find({program, key, velocity, frames, *shape}) : nullptr;
}

std::shared_ptr<const Tone> ToneBank::Make(int program, int key, int velocity, std::int64_t frames)
{
    const double nominal = static_cast<double>(frames) / kSynthRate;
    // The division rounds down and the added block makes the render longer than the held time:
    // 6000 frames become 94 blocks, or 6016 frames.
    const std::int64_t heldBlocks = std::llround(HeldSecondsFor(nominal) * kSynthRate) / kSynthBlock + 1;
    const ToneShape shape = Rendering().shaper.ShapeFor(program, key);
    std::vector<float> held = ToOutputRate(Render(program, shape, key, velocity, heldBlocks));
    auto tone = std::make_shared<const Tone>(ReleasedAtLength(std::move(held), outputRate_, key, nominal));
    if (kept_)
        kept_->tones.Store({program, key, velocity, frames, shape}, *tone);
    return tone;
}

std::vector<float> ToneBank::Render(int program, const ToneShape& shape, int key, int velocity, std::int64_t heldBlocks)
{
    Synthesiser& synth = Rendering().synth;
    // Must come before the program and the shape, since it resets the channels and would undo
    // both.
    synth.Silence();
    synth.Apply({0, SynthCommand::Kind::Program, 0, static_cast<std::uint8_t>(program), 0});
    synth.ShapeChannel(0, shape);
    // ShapeChannel tunes by the opposite amount: with a keyShift of -12, key 60 is played as 48
    // and tuned up 12 semitones.
    const auto played = static_cast<std::uint8_t>(std::clamp(key + shape.keyShift, 0, 127));
    std::vector<float> left(static_cast<std::size_t>(heldBlocks * kSynthBlock));
    // Overwritten by each block: the tone is mono and keeps only the left channel.
    std::vector<float> right(kSynthBlock);
    synth.Apply({0, SynthCommand::Kind::NoteOn, 0, played, static_cast<std::uint8_t>(velocity)});
    for (std::int64_t block = 0; block < heldBlocks; ++block)
        synth.Render(&left[static_cast<std::size_t>(block * kSynthBlock)], right.data(), kSynthBlock);
    // The voice is let go and played out: one cut off by a reset still
    // holds the synthesiser up, and the next tone would start a block late.
    synth.Apply({0, SynthCommand::Kind::NoteOff, 0, played, 0});
    // Rendered only to let the voice die away; ReleasedAtLength gives the tone its end.
    std::vector<float> release(kSynthBlock);
    for (std::int64_t block = 0; block < kLongestReleaseBlocks; ++block) {
        synth.Render(release.data(), right.data(), kSynthBlock);
        if (Peak(release) < kSilent)
            break;
    }
    synth.Silence();
    return left;
}

std::vector<float> ToneBank::ToOutputRate(std::vector<float> samples) const
{
    // At equal rates the samples pass through unchanged.
    if (outputRate_ == kSynthRate)
        return samples;
    return ConvertRate(samples, outputRate_ / kSynthRate, ErrorKind::SynthesiserFailed, {},
                       "the tone converter fails: ");
}

} // namespace zorvik
