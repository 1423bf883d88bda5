// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneBank.h"

#include "common/Error.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zorvik {

namespace {

// The release is ours: a raised-cosine fade of 2 ms, placed at any output
// sample, where FluidSynth could end the note only on a block edge.
constexpr double kReleaseSeconds = 0.002;
// The note is held this much past its nominal end, so that the fade can
// start where the attack's delay wants it (about 4 ms late), and the
// converter's edge at the end of the held note stays clear of it.
constexpr double kHeldPastEndSeconds = 0.012;
constexpr double kConverterEdgeSeconds = 0.001;
// Past the attack every tone is held at one level, the mean the note holds
// from 20 to 100 ms: a preset that swells or fades while held would
// otherwise make long tones louder or softer than short ones, and an ear
// (or a detector) that takes the level of the whole text as the tones'
// level would hear some of them end early or late. The level is followed
// over whole periods of the note, so that the waveform itself does not
// modulate it, and is brought in over 2 ms once the attack is over.
constexpr double kLevelFromSeconds = 0.006;
constexpr double kLevelRampSeconds = 0.002;
constexpr double kLevelReferenceFromSeconds = 0.02;
constexpr double kLevelReferenceToSeconds = 0.1;
constexpr double kLevelWindowSeconds = 0.01;
constexpr float kLargestLevelGain = 1.41f; // +3 dB: a dip of beating layers is not filled up

// The measured length follows the fade's start only roughly (the window
// sees the waveform's periods and may rise through the threshold again for
// a moment), so after two corrections the starts this far either side are
// all measured, each against thresholds a little either side of the
// tone's, and the one whose worst error is least is kept.
constexpr int kLengthCorrections = 2;
constexpr double kSearchedSeconds = 0.0007;
constexpr double kThresholdScales[] = {0.95, 1.0, 1.05};
// FluidSynth's own release is over when a whole block stays below this
// (about -100 dBFS).
constexpr float kSilent = 1e-5f;
constexpr std::int64_t kLongestReleaseBlocks = 150; // 0.1 s at the synthesiser's rate

float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

std::int64_t Frames(double seconds, double rate)
{
    return std::llround(seconds * rate);
}

void HoldLevel(std::vector<float>& samples, double rate, int key)
{
    const double period = 1 / (440 * std::pow(2.0, (key - 69) / 12.0));
    const std::int64_t window = Frames(std::ceil(kLevelWindowSeconds / period) * period, rate);
    const auto size = static_cast<std::int64_t>(samples.size());
    const std::int64_t from = Frames(kLevelFromSeconds, rate);
    const std::int64_t last = size - window / 2 - 1;
    const std::int64_t referenceFrom = Frames(kLevelReferenceFromSeconds, rate);
    const std::int64_t referenceTo = Frames(kLevelReferenceToSeconds, rate);
    if (from >= last || referenceTo > size)
        return;
    std::vector<double> energy(samples.size() + 1, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i)
        energy[i + 1] = energy[i] + static_cast<double>(samples[i]) * samples[i];
    const auto power = [&](std::int64_t at) {
        return (energy[at + window / 2 + 1] - energy[at - window / 2]) / static_cast<double>(window / 2 * 2 + 1);
    };
    const double reference =
        (energy[referenceTo] - energy[referenceFrom]) / static_cast<double>(referenceTo - referenceFrom);
    if (reference <= 0)
        return;
    const double ramp = static_cast<double>(Frames(kLevelRampSeconds, rate));
    float gain = 1;
    for (std::int64_t i = from; i < size; ++i) {
        if (i <= last) {
            const double now = power(i);
            const float full = now > 0 ? std::min(kLargestLevelGain, static_cast<float>(std::sqrt(reference / now)))
                                       : kLargestLevelGain;
            const auto brought = static_cast<float>(std::min(1.0, static_cast<double>(i - from) / ramp));
            gain = 1 + (full - 1) * brought;
        }
        samples[i] *= gain;
    }
}

// A held note at the output's rate, and where it stops sounding when it
// is faded out from a given sample on: the onset is measured once, and
// only the last few windows again for every end.
class HeldNote {
public:
    // The samples are held at one level from the attack on; a detector
    // reading a text of such tones finds their threshold in that level, as
    // it finds it here.
    HeldNote(std::vector<float> samples, double rate, int key)
        : samples_(std::move(samples)), rate_(rate), window_(DetectionWindow(key)),
          release_(std::max<std::int64_t>(1, Frames(kReleaseSeconds, rate))),
          latest_(static_cast<std::int64_t>(samples_.size()) - release_ - Frames(kConverterEdgeSeconds, rate)),
          threshold_(HalfSteadyPower(std::vector<float>(samples_.begin() + Frames(kLevelReferenceFromSeconds, rate),
                                                        samples_.begin() + Frames(kLevelReferenceToSeconds, rate)),
                                     rate, window_))
    {
        if (threshold_ <= 0)
            return;
        const auto edges = Edges(0, latest_, threshold_);
        if (!edges.empty())
            onset_ = edges.front().onset;
    }

    bool Sounds() const { return onset_.has_value(); }
    std::int64_t Latest() const { return latest_; }

    // The samples from frame from on, the release starting at frame end.
    std::vector<float> Faded(std::int64_t from, std::int64_t end) const
    {
        std::vector<float> tone(samples_.begin() + from, samples_.begin() + end + release_);
        for (std::int64_t i = 0; i < release_; ++i)
            tone[end - from + i] *= static_cast<float>(0.5 * (1 + std::cos(M_PI * (i + 0.5) / release_)));
        return tone;
    }

    // Seconds from the onset to the last fall through the tone's threshold
    // times scale; infinity when the tone does not fall through it there.
    double LengthEndingAt(std::int64_t end, double scale = 1) const
    {
        const std::int64_t from = std::max<std::int64_t>(0, end - Frames(3 * window_, rate_));
        const auto edges = Edges(from, end, threshold_ * scale);
        return edges.empty() ? std::numeric_limits<double>::infinity() : edges.back().offset - *onset_;
    }

    double WorstErrorEndingAt(std::int64_t end, double nominal) const
    {
        double worst = 0;
        for (double scale : kThresholdScales)
            worst = std::max(worst, std::abs(LengthEndingAt(end, scale) - nominal));
        return worst;
    }

private:
    // The tones of the faded samples from frame from on, in seconds from
    // the note-on. In a text silence comes after a tone (and before it), so
    // it does here: the detector's window must not end with the samples.
    std::vector<ToneEdges> Edges(std::int64_t from, std::int64_t end, double threshold) const
    {
        const std::int64_t silence = Frames(window_, rate_);
        const std::int64_t before = from == 0 ? silence : 0;
        std::vector<float> measured(static_cast<std::size_t>(before), 0.0f);
        const std::vector<float> faded = Faded(from, end);
        measured.insert(measured.end(), faded.begin(), faded.end());
        measured.resize(measured.size() + static_cast<std::size_t>(silence));
        auto edges = DetectTonesAbove(measured, rate_, window_, threshold);
        const double shift = static_cast<double>(from - before) / rate_;
        for (ToneEdges& tone : edges) {
            tone.onset += shift;
            tone.offset += shift;
        }
        return edges;
    }

    std::vector<float> samples_;
    double rate_;
    double window_;
    std::int64_t release_;
    std::int64_t latest_;
    double threshold_;
    std::optional<double> onset_;
};

} // namespace

ToneBank::ToneBank(Synthesiser& synth, ToneShaper& shaper, double outputRate)
    : synth_(synth), shaper_(shaper), outputRate_(outputRate)
{
}

std::shared_ptr<const Tone> ToneBank::ToneFor(int program, int key, int velocity, double seconds)
{
    const std::int64_t frames = std::max<std::int64_t>(1, Frames(seconds, kSynthRate));
    const Key id{program, key, velocity, frames};
    const auto found = tones_.find(id);
    if (found != tones_.end())
        return found->second;
    return tones_[id] = Make(program, key, velocity, frames);
}

std::shared_ptr<const Tone> ToneBank::Make(int program, int key, int velocity, std::int64_t frames)
{
    const double nominal = static_cast<double>(frames) / kSynthRate;
    const double held = std::max(nominal + kHeldPastEndSeconds, kLevelReferenceToSeconds + kLevelWindowSeconds);
    const std::int64_t heldBlocks = Frames(held, kSynthRate) / kSynthBlock + 1;
    std::vector<float> samples = ToOutputRate(Render(program, shaper_.ShapeFor(program, key), key, velocity, heldBlocks));
    HoldLevel(samples, outputRate_, key);
    const HeldNote note(std::move(samples), outputRate_, key);
    std::int64_t end = std::min(Frames(nominal, outputRate_), note.Latest());
    if (note.Sounds()) {
        const auto clamped = [&](std::int64_t at) { return std::clamp<std::int64_t>(at, 1, note.Latest()); };
        for (int correction = 0; correction < kLengthCorrections; ++correction) {
            const double length = note.LengthEndingAt(end);
            if (!std::isfinite(length))
                break;
            end = clamped(end - Frames(length - nominal, outputRate_));
        }
        const std::int64_t searched = Frames(kSearchedSeconds, outputRate_);
        double bestError = note.WorstErrorEndingAt(end, nominal);
        for (std::int64_t at = clamped(end - searched); at <= clamped(end + searched); ++at)
            if (const double error = note.WorstErrorEndingAt(at, nominal); error < bestError) {
                bestError = error;
                end = at;
            }
    }
    return std::make_shared<const Tone>(note.Faded(0, end));
}

std::vector<float> ToneBank::Render(int program, const ToneShape& shape, int key, int velocity, std::int64_t heldBlocks)
{
    synth_.Silence();
    synth_.Apply({0, SynthCommand::Kind::Program, 0, static_cast<std::uint8_t>(program), 0});
    synth_.ShapeChannel(0, shape);
    const auto played = static_cast<std::uint8_t>(std::clamp(key + shape.keyShift, 0, 127));
    std::vector<float> left(static_cast<std::size_t>(heldBlocks * kSynthBlock));
    std::vector<float> right(kSynthBlock);
    synth_.Apply({0, SynthCommand::Kind::NoteOn, 0, played, static_cast<std::uint8_t>(velocity)});
    for (std::int64_t block = 0; block < heldBlocks; ++block)
        synth_.Render(&left[static_cast<std::size_t>(block * kSynthBlock)], right.data(), kSynthBlock);
    // The voice is let go and played out: one cut off by a reset still
    // holds the synthesiser up, and the next tone would start a block late.
    synth_.Apply({0, SynthCommand::Kind::NoteOff, 0, played, 0});
    std::vector<float> release(kSynthBlock);
    for (std::int64_t block = 0; block < kLongestReleaseBlocks; ++block) {
        synth_.Render(release.data(), right.data(), kSynthBlock);
        if (Peak(release) < kSilent)
            break;
    }
    synth_.Silence();
    return left;
}

std::vector<float> ToneBank::ToOutputRate(std::vector<float> samples) const
{
    if (outputRate_ == kSynthRate)
        return samples;
    const double ratio = outputRate_ / kSynthRate;
    std::vector<float> converted(static_cast<std::size_t>(std::ceil(samples.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = samples.data();
    data.input_frames = static_cast<long>(samples.size());
    data.data_out = converted.data();
    data.output_frames = static_cast<long>(converted.size());
    data.src_ratio = ratio;
    if (const int error = src_simple(&data, SRC_SINC_FASTEST, 1))
        throw Error(ErrorKind::SynthesiserFailed, {}, std::string("the tone converter fails: ") + src_strerror(error));
    converted.resize(static_cast<std::size_t>(data.output_frames_gen));
    return converted;
}

} // namespace zorvik
