/*
 * Renders single notes offline into mono buffers and caches them by program, key, velocity and
 * length in blocks. A miss silences the shared synthesiser, sets up its channel 0, records the
 * held note and its release, and converts the result if the output runs at another rate. Anything
 * else sounding on that synthesiser is cut off, and as nothing here locks, calls must not overlap.
 */
#include "playback/ToneBank.h"

#include "playback/SoundErrors.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// A release is over when a whole block stays below this (about -100 dBFS).
constexpr float kSilent = 1e-5f;
// Also sets how much room Render reserves after the held part.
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
    // Lengths are rounded to whole blocks, at least one, so nearly equal durations share a tone.
    // At 150 blocks to 0.1 s, 0.0502 s gives 75.3 and becomes 75.
    const std::int64_t blocks = std::max<std::int64_t>(1, std::llround(seconds * kSynthRate / kSynthBlock));
    const Key id{program, key, velocity, blocks};
    const auto found = tones_.find(id);
    if (found != tones_.end())
        return found->second;
    // The right side is evaluated first, so a Render that throws leaves no empty entry in the
    // cache.
    return tones_[id] = Render(program, key, velocity, blocks);
}

std::shared_ptr<const Tone> ToneBank::Render(int program, int key, int velocity, std::int64_t blocks)
{
    const ToneShape shape = shaper_.ShapeFor(program, key);
    synth_.Silence();
    synth_.Apply({0, SynthCommand::Kind::Program, 0, static_cast<std::uint8_t>(program), 0});
    synth_.ShapeChannel(0, shape);
    const auto played = static_cast<std::uint8_t>(std::clamp(key + shape.keyShift, 0, 127));
    // The balance may shorten the note as well as lengthen it, so at least one block is kept.
    const std::int64_t held = std::max<std::int64_t>(1, blocks + shape.releaseBalanceBlocks);
    std::vector<float> left(static_cast<std::size_t>((held + kLongestReleaseBlocks) * kSynthBlock));
    // Scratch space for the right channel, overwritten block after block; only the left one is
    // kept.
    std::vector<float> right(kSynthBlock);
    synth_.Apply({0, SynthCommand::Kind::NoteOn, 0, played, static_cast<std::uint8_t>(velocity)});
    std::int64_t block = 0;
    for (; block < held; ++block)
        synth_.Render(&left[static_cast<std::size_t>(block * kSynthBlock)], right.data(), kSynthBlock);
    synth_.Apply({0, SynthCommand::Kind::NoteOff, 0, played, 0});
    for (; block < held + kLongestReleaseBlocks; ++block) {
        float* samples = &left[static_cast<std::size_t>(block * kSynthBlock)];
        synth_.Render(samples, right.data(), kSynthBlock);
        // Leaving before the increment drops the quiet block from the tone: if release block 5,
        // counted from 0, is the first quiet one, held + 5 blocks remain.
        if (Peak(samples, kSynthBlock) < kSilent)
            break;
    }
    left.resize(static_cast<std::size_t>(block * kSynthBlock));
    synth_.Silence();
    if (outputRate_ == kSynthRate)
        return std::make_shared<const Tone>(std::move(left));
    const double ratio = outputRate_ / kSynthRate;
    // The 16 extra frames are slack for the converter's rounding; 960 frames at ratio 0.5 get room
    // for 496, and the resize below trims to what was really produced.
    auto tone = std::make_shared<Tone>(static_cast<std::size_t>(std::ceil(left.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = left.data();
    data.input_frames = static_cast<long>(left.size());
    data.data_out = tone->data();
    data.output_frames = static_cast<long>(tone->size());
    data.src_ratio = ratio;
    if (const int error = src_simple(&data, SRC_SINC_BEST_QUALITY, 1))
        throw SynthesiserError(std::string("the tone converter fails: ") + src_strerror(error));
    tone->resize(static_cast<std::size_t>(data.output_frames_gen));
    return tone;
}

} // namespace zorvik
