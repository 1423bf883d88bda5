// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneBank.h"

#include "common/Error.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvik {

namespace {

// A release is over when a whole block stays below this (about -100 dBFS).
constexpr float kSilent = 1e-5f;
constexpr std::int64_t kLongestReleaseBlocks = 150; // 0.1 s

float Peak(const float* samples, int count)
{
    float peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

} // namespace

ToneBank::ToneBank(Synthesiser& synth, ToneShaper& shaper, double outputRate)
    : synth_(synth), shaper_(shaper), outputRate_(outputRate)
{
}

std::shared_ptr<const Tone> ToneBank::ToneFor(int program, int key, int velocity, double seconds)
{
    const std::int64_t frames = std::max<std::int64_t>(1, std::llround(seconds * kSynthRate));
    const Key id{program, key, velocity, frames};
    const auto found = tones_.find(id);
    if (found != tones_.end())
        return found->second;
    return tones_[id] = Make(program, key, velocity, frames);
}

std::shared_ptr<const Tone> ToneBank::Make(int program, int key, int velocity, std::int64_t frames)
{
    const ToneShape shape = shaper_.ShapeFor(program, key);
    const std::int64_t planned =
        std::max<std::int64_t>(1, std::llround(static_cast<double>(frames) / kSynthBlock) + shape.releaseBalanceBlocks);
    const double nominal = static_cast<double>(frames) / kSynthRate;
    std::vector<float> best;
    double bestError = std::numeric_limits<double>::infinity();
    for (std::int64_t held : {planned, planned - 1, planned + 1}) {
        if (held < 1)
            continue;
        std::vector<float> tone = Render(program, shape, key, velocity, held);
        const auto edges = DetectTones(tone, kSynthRate, DetectionWindow(key));
        // A tone the detector cannot read as one keeps the shaper's length.
        if (edges.size() != 1) {
            if (best.empty())
                best = std::move(tone);
            break;
        }
        const double error = std::abs(edges.front().offset - edges.front().onset - nominal);
        if (error < bestError) {
            bestError = error;
            best = std::move(tone);
        }
    }
    return ToOutputRate(std::move(best));
}

std::vector<float> ToneBank::Render(int program, const ToneShape& shape, int key, int velocity, std::int64_t heldBlocks)
{
    synth_.Silence();
    synth_.Apply({0, SynthCommand::Kind::Program, 0, static_cast<std::uint8_t>(program), 0});
    synth_.ShapeChannel(0, shape);
    const auto played = static_cast<std::uint8_t>(std::clamp(key + shape.keyShift, 0, 127));
    std::vector<float> left(static_cast<std::size_t>((heldBlocks + kLongestReleaseBlocks) * kSynthBlock));
    std::vector<float> right(kSynthBlock);
    synth_.Apply({0, SynthCommand::Kind::NoteOn, 0, played, static_cast<std::uint8_t>(velocity)});
    std::int64_t block = 0;
    for (; block < heldBlocks; ++block)
        synth_.Render(&left[static_cast<std::size_t>(block * kSynthBlock)], right.data(), kSynthBlock);
    synth_.Apply({0, SynthCommand::Kind::NoteOff, 0, played, 0});
    for (; block < heldBlocks + kLongestReleaseBlocks; ++block) {
        float* samples = &left[static_cast<std::size_t>(block * kSynthBlock)];
        synth_.Render(samples, right.data(), kSynthBlock);
        if (Peak(samples, kSynthBlock) < kSilent)
            break;
    }
    left.resize(static_cast<std::size_t>(block * kSynthBlock));
    synth_.Silence();
    return left;
}

std::shared_ptr<const Tone> ToneBank::ToOutputRate(std::vector<float> tone) const
{
    if (outputRate_ == kSynthRate)
        return std::make_shared<const Tone>(std::move(tone));
    const double ratio = outputRate_ / kSynthRate;
    auto converted = std::make_shared<Tone>(static_cast<std::size_t>(std::ceil(tone.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = tone.data();
    data.input_frames = static_cast<long>(tone.size());
    data.data_out = converted->data();
    data.output_frames = static_cast<long>(converted->size());
    data.src_ratio = ratio;
    if (const int error = src_simple(&data, SRC_SINC_FASTEST, 1))
        throw Error(ErrorKind::SynthesiserFailed, {}, std::string("the tone converter fails: ") + src_strerror(error));
    converted->resize(static_cast<std::size_t>(data.output_frames_gen));
    return converted;
}

} // namespace zorvik
