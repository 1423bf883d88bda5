// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneRelease.h"

#include "playback/engine/ToneEnvelopeMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
struct LevelHold {
    double fromSeconds = 0.006; // after the note-on
    double rampSeconds = 0.002;
    double referenceFromSeconds = 0.02;
    double referenceToSeconds = 0.1;
    double windowSeconds = 0.01; // at least: whole periods
    float largestGain = 1.41f;   // +3 dB: a dip of beating layers is not filled up
};
constexpr LevelHold kLevel;

// The measured length follows the fade's start only roughly (the window
// sees the waveform's periods and may rise through the threshold again for
// a moment), so after two corrections the starts this far either side are
// all measured, each against thresholds a little either side of the
// tone's, and the one whose worst error is least is kept.
constexpr int kLengthCorrections = 2;
constexpr double kSearchedSeconds = 0.0007;
constexpr double kThresholdScales[] = {0.95, 1.0, 1.05};

std::int64_t Frames(double seconds, double rate)
{
    return std::llround(seconds * rate);
}

// The samples from the attack on brought to the level of the reference
// stretch, held there to the end.
void HoldLevel(std::vector<float>& samples, double rate, int key)
{
    const double period = 1 / (440 * std::pow(2.0, (key - 69) / 12.0));
    const std::int64_t window = Frames(std::ceil(kLevel.windowSeconds / period) * period, rate);
    const auto size = static_cast<std::int64_t>(samples.size());
    const std::int64_t from = Frames(kLevel.fromSeconds, rate);
    const std::int64_t last = size - window / 2 - 1;
    const std::int64_t referenceFrom = Frames(kLevel.referenceFromSeconds, rate);
    const std::int64_t referenceTo = Frames(kLevel.referenceToSeconds, rate);
    if (from >= last || referenceTo > size)
        return;
    // A low note's period may reach back past the note-on: the window is cut there.
    const std::vector<double> power = CentredMeanPower(samples, static_cast<int>(window));
    double energy = 0;
    for (std::int64_t i = referenceFrom; i < referenceTo; ++i)
        energy += static_cast<double>(samples[i]) * samples[i];
    const double reference = energy / static_cast<double>(referenceTo - referenceFrom);
    if (reference <= 0)
        return;
    const double ramp = static_cast<double>(Frames(kLevel.rampSeconds, rate));
    float gain = 1;
    for (std::int64_t i = from; i < size; ++i) {
        if (i <= last) {
            const double now = power[static_cast<std::size_t>(i)];
            const float full = now > 0 ? std::min(kLevel.largestGain, static_cast<float>(std::sqrt(reference / now)))
                                       : kLevel.largestGain;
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
          threshold_(ToneEnvelope(std::vector<float>(samples_.begin() + Frames(kLevel.referenceFromSeconds, rate),
                                                     samples_.begin() + Frames(kLevel.referenceToSeconds, rate)),
                                  rate, window_)
                         .HalfSteadyPower())
    {
        if (threshold_ <= 0)
            return;
        const auto edges = Edges(Measure(0, latest_), threshold_);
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

    // Seconds from the onset to the last fall through the tone's threshold;
    // infinity when the tone does not fall through it there.
    double LengthEndingAt(std::int64_t end) const { return LengthOf(Tail(end), 1); }

    // The largest difference from seconds of that length, the threshold
    // taken a little either side of the tone's.
    double WorstErrorEndingAt(std::int64_t end, double seconds) const
    {
        const Measured tail = Tail(end);
        double worst = 0;
        for (double scale : kThresholdScales)
            worst = std::max(worst, std::abs(LengthOf(tail, scale) - seconds));
        return worst;
    }

private:
    // The envelope of the faded samples from a frame on, and the seconds
    // from the note-on to its start.
    struct Measured {
        ToneEnvelope envelope;
        double shift;
    };

    // In a text silence comes after a tone (and before it), so it does
    // here: the detector's window must not end with the samples.
    Measured Measure(std::int64_t from, std::int64_t end) const
    {
        const std::int64_t silence = Frames(window_, rate_);
        const std::int64_t before = from == 0 ? silence : 0;
        std::vector<float> measured(static_cast<std::size_t>(before), 0.0f);
        const std::vector<float> faded = Faded(from, end);
        measured.insert(measured.end(), faded.begin(), faded.end());
        measured.resize(measured.size() + static_cast<std::size_t>(silence));
        return {ToneEnvelope(measured, rate_, window_), static_cast<double>(from - before) / rate_};
    }

    // The last windows of the tone released at end, all its fall needs.
    Measured Tail(std::int64_t end) const
    {
        return Measure(std::max<std::int64_t>(0, end - Frames(2 * window_, rate_)), end);
    }

    // Its tones in seconds from the note-on.
    static std::vector<ToneEdges> Edges(const Measured& measured, double threshold)
    {
        auto edges = measured.envelope.TonesAbove(threshold);
        for (ToneEdges& tone : edges) {
            tone.onset += measured.shift;
            tone.offset += measured.shift;
        }
        return edges;
    }

    double LengthOf(const Measured& tail, double scale) const
    {
        const auto edges = Edges(tail, threshold_ * scale);
        return edges.empty() ? std::numeric_limits<double>::infinity() : edges.back().offset - *onset_;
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

double HeldSecondsFor(double seconds)
{
    return std::max(seconds + kHeldPastEndSeconds, kLevel.referenceToSeconds + kLevel.windowSeconds);
}

std::vector<float> ReleasedAtLength(std::vector<float> held, double rate, int key, double seconds)
{
    HoldLevel(held, rate, key);
    const HeldNote note(std::move(held), rate, key);
    std::int64_t end = std::min(Frames(seconds, rate), note.Latest());
    if (note.Sounds()) {
        const auto clamped = [&](std::int64_t at) { return std::clamp<std::int64_t>(at, 1, note.Latest()); };
        for (int correction = 0; correction < kLengthCorrections; ++correction) {
            const double length = note.LengthEndingAt(end);
            if (!std::isfinite(length))
                break;
            end = clamped(end - Frames(length - seconds, rate));
        }
        const std::int64_t searched = Frames(kSearchedSeconds, rate);
        double bestError = note.WorstErrorEndingAt(end, seconds);
        for (std::int64_t at = clamped(end - searched); at <= clamped(end + searched); ++at)
            if (const double error = note.WorstErrorEndingAt(at, seconds); error < bestError) {
                bestError = error;
                end = at;
            }
    }
    return note.Faded(0, end);
}

} // namespace zorvik
