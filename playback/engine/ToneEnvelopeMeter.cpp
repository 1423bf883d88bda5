// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneEnvelopeMeter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zorvik {

namespace {

// Turns audio into a curve of mean power and reads tones from it as the stretches above a
// threshold, with each crossing interpolated between two samples. ToneEnvelope computes the curve
// once, so that it can be read against several thresholds, while DetectTones builds one and reads
// it at half its steady power. Silent must be asked before SteadyPower or Edges, which rely on a
// curve with some power in it. CompareTones pairs tones with notes purely by position, and so
// gives figures only when their counts agree.
constexpr double kShortest = 0.001;

// The level the tones hold: the median of the envelope where it is clearly up.
double SteadyPower(const std::vector<double>& power)
{
    const double top = *std::max_element(power.begin(), power.end());
    std::vector<double> up;
    for (double p : power)
        if (p > top * 0.25)
            up.push_back(p);
    // Only the middle element is needed, so no full sort. Powers 0, 0.1, 0.8, 1.0 and 0.9 leave
    // 0.8, 1.0 and 0.9, whose median is 0.9. The list is not empty as long as the top is above 0,
    // which Silent has checked.
    std::nth_element(up.begin(), up.begin() + up.size() / 2, up.end());
    return up[up.size() / 2];
}

// Where the envelope passes the threshold between samples i-1 and i.
double Crossing(const std::vector<double>& power, std::size_t i, double threshold, double sampleRate)
{
    const double before = power[i - 1];
    const double after = power[i];
    // One sample lies above the threshold and the other does not, so the divisor is not 0. From
    // 0.2 to 0.6 with a threshold of 0.3 the fraction is 0.25; for i = 5 that is sample 4.25.
    const double fraction = (threshold - before) / (after - before);
    return (static_cast<double>(i - 1) + fraction) / sampleRate;
}

bool Silent(const std::vector<double>& power)
{
    return power.size() < 2 || *std::max_element(power.begin(), power.end()) <= 0;
}

std::vector<ToneEdges> Edges(const std::vector<double>& power, double threshold, double sampleRate)
{
    std::vector<ToneEdges> tones;
    // Audio that begins above the threshold has no rise to find, so its first tone keeps the onset
    // 0.
    bool up = power[0] > threshold;
    double onset = 0;
    for (std::size_t i = 1; i < power.size(); ++i) {
        const bool nowUp = power[i] > threshold;
        if (nowUp == up)
            continue;
        const double at = Crossing(power, i, threshold, sampleRate);
        if (nowUp) {
            // After a tone from 10 to 50 ms, a rise at 50.4 ms reopens it with its onset of 10 ms,
            // and the next fall closes the two as one.
            if (!tones.empty() && at - tones.back().offset < kShortest) {
                onset = tones.back().onset; // a dip inside one tone
                tones.pop_back();
            } else {
                onset = at;
            }
        } else if (at - onset >= kShortest) {
            tones.push_back({onset, at});
        }
        up = nowUp;
    }
    // A tone still up at the last sample has no offset and is left out, so audio needs silence
    // after its last tone for that one to be reported.
    return tones;
}

} // namespace

std::vector<double> CentredMeanPower(const std::vector<float>& mono, int window)
{
    // prefix[i] is the sum of the squares of the first i samples; the leading 0 lets any window be
    // summed with one subtraction, whatever its length.
    std::vector<double> prefix(mono.size() + 1, 0.0);
    for (std::size_t i = 0; i < mono.size(); ++i)
        prefix[i + 1] = prefix[i] + static_cast<double>(mono[i]) * mono[i];
    std::vector<double> power(mono.size());
    const auto size = static_cast<std::ptrdiff_t>(mono.size());
    for (std::ptrdiff_t i = 0; i < size; ++i) {
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - window / 2);
        // The end is exclusive and the window has an odd count: 4 and 5 both take 5 samples. At i
        // = 0 a window of 4 covers samples 0 to 2, and the sum is divided by 3.
        const std::ptrdiff_t to = std::min(size, i + window / 2 + 1);
        power[i] = (prefix[to] - prefix[from]) / static_cast<double>(to - from);
    }
    return power;
}

ToneEnvelope::ToneEnvelope(const std::vector<float>& mono, double sampleRate, double windowSeconds)
    : power_(CentredMeanPower(mono, static_cast<int>(windowSeconds * sampleRate))), sampleRate_(sampleRate)
{
}

double ToneEnvelope::HalfSteadyPower() const
{
    // The 0 stands for silence, where there is no level to halve; TonesAbove finds no tones there
    // whatever the threshold.
    return Silent(power_) ? 0 : SteadyPower(power_) / 2;
}

std::vector<ToneEdges> ToneEnvelope::TonesAbove(double threshold) const
{
    return Silent(power_) ? std::vector<ToneEdges>{} : Edges(power_, threshold, sampleRate_);
}

std::vector<ToneEdges> DetectTones(const std::vector<float>& mono, double sampleRate, double windowSeconds)
{
    const ToneEnvelope envelope(mono, sampleRate, windowSeconds);
    return envelope.TonesAbove(envelope.HalfSteadyPower());
}

double DetectionWindow(int key)
{
    const double frequency = 440 * std::pow(2.0, (key - 69) / 12.0);
    // Key 57 is 220 Hz and gets about 9.1 ms; from key 72 (523 Hz) up, two periods are shorter
    // than 4 ms and the floor applies.
    return std::max(0.004, 2 / frequency);
}

TimingReport CompareTones(const std::vector<ToneEdges>& tones, const MidiScore& score)
{
    TimingReport report;
    // No tones against no notes is not a match either, which keeps the divisions below from
    // dividing by 0.
    report.matched = tones.size() == score.notes.size() && !tones.empty();
    if (!report.matched)
        return report;
    std::vector<double> delays(tones.size());
    double lengthErrorSum = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const MidiNote& note = score.notes[i];
        delays[i] = tones[i].onset - note.start;
        const double lengthError = (tones[i].offset - tones[i].onset) - note.length;
        report.worstLengthError = std::max(report.worstLengthError, std::abs(lengthError));
        // Summed with its sign, so long and short tones cancel in the mean but not in the worst
        // error.
        lengthErrorSum += lengthError;
    }
    const auto [least, most] = std::minmax_element(delays.begin(), delays.end());
    const double mean = std::accumulate(delays.begin(), delays.end(), 0.0) / static_cast<double>(delays.size());
    // Delays of 4, 5 and 9 ms give a latency of 4, a spread of 5 and, with a mean of 6, a worst
    // distance from it of 3.
    report.latency = *least;
    report.onsetSpread = *most - *least;
    for (double delay : delays)
        report.worstOnsetFromMean = std::max(report.worstOnsetFromMean, std::abs(delay - mean));
    report.meanLengthError = lengthErrorSum / static_cast<double>(tones.size());
    // Fewer than 20 tones give one at either end, 25 give two. A single tone is both first and
    // last, so its drift is 0.
    const std::size_t tenth = std::max<std::size_t>(1, delays.size() / 10);
    const auto meanOf = [](auto from, auto to) {
        return std::accumulate(from, to, 0.0) / static_cast<double>(std::distance(from, to));
    };
    report.onsetDrift = meanOf(delays.end() - tenth, delays.end()) - meanOf(delays.begin(), delays.begin() + tenth);
    return report;
}

} // namespace zorvik
