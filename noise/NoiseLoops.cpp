// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik_noise_loops: writes the four noise recordings that ship with
// Zorvik, one for each noise row of the settings page, as short WAV loops:
//
//   hiss.wav     «ТЧ»  band-limited hiss, the noise floor of a voice channel
//   crackle.wav  «ТР»  crackling static: random clicks over a faint hiss
//   hum.wav      «ПТ»  a mains hum of 50 Hz with its harmonics
//   chatter.wav  «СЛ»  distant Morse chatter of three stations, fading
//
// Usage: zorvik_noise_loops FOLDER
//
// Every loop is made from a fixed seed, so a build makes the same files
// each time, and ends where it begins, so that it repeats without a click. Its
// level keeps the trainer's tone clearly readable: each loop's RMS level
// lies kSignalToNoise below the tone's.

#include "noise/NoiseLoopFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr int kSeconds = 8;
constexpr int kFrames = kRate * kSeconds;
constexpr int kCrossfade = kRate / 10; // the seam of a noise loop
// The tone's RMS level while it sounds, at the default program, as the
// engine renders it (its peaks reach half the full scale).
constexpr double kToneRms = 0.23;
constexpr double kSignalToNoise = 15.0;                // dB, the tone's RMS over the loop's
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// A second-order filter (the cookbook's biquad), low or high pass.
class Biquad {
public:
    Biquad(double cutoff, bool highPass)
    {
        const double w = kTwoPi * cutoff / kRate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        const double edge = highPass ? (1 + c) / 2 : (1 - c) / 2;
        b0_ = edge / a0;
        b1_ = (highPass ? -2 * edge : 2 * edge) / a0;
        b2_ = edge / a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }

    double operator()(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White noise band-limited to low..high Hz, steeply (two filters each side).
Samples BandNoise(std::mt19937& random, std::size_t frames, double low, double high)
{
    std::normal_distribution<double> white;
    Biquad filters[] = {{low, true}, {low, true}, {high, false}, {high, false}};
    Samples noise(frames);
    for (double& sample : noise) {
        sample = white(random);
        for (Biquad& filter : filters)
            sample = filter(sample);
    }
    return noise;
}

// Noise made longer than the loop, its extra end faded into its beginning:
// the last sample then runs on into the first as the noise itself would.
Samples Seamless(const Samples& longer)
{
    Samples loop(longer.begin(), longer.begin() + kFrames);
    for (int i = 0; i < kCrossfade; ++i) {
        const double in = static_cast<double>(i) / kCrossfade;
        // Equal power, as the two parts are unrelated noise.
        loop[i] = longer[i] * std::sqrt(in) + longer[kFrames + i] * std::sqrt(1 - in);
    }
    return loop;
}

Samples Hiss(std::mt19937& random)
{
    return Seamless(BandNoise(random, kFrames + kCrossfade, 300, 3000));
}

Samples Crackle(std::mt19937& random)
{
    Samples crackle = BandNoise(random, kFrames + kCrossfade, 500, 4000);
    for (double& sample : crackle)
        sample *= 0.15; // the faint floor under the clicks
    std::exponential_distribution<double> gap(25.0); // clicks a second
    std::uniform_real_distribution<double> strength(0.3, 1.0);
    std::uniform_real_distribution<double> decay(0.0005, 0.004); // seconds
    const Samples burst = BandNoise(random, kRate / 10, 800, 6000);
    for (double at = gap(random); at < kSeconds; at += gap(random)) {
        const double size = std::pow(strength(random), 3) * 3; // mostly small, now and then loud
        const double fall = decay(random) * kRate;
        const auto start = static_cast<std::size_t>(at * kRate);
        for (std::size_t i = 0; i < burst.size() && start + i < crackle.size(); ++i)
            crackle[start + i] += size * burst[i] * std::exp(-static_cast<double>(i) / fall);
    }
    // Clicks that meet are held below a ceiling, softly, as a receiver's
    // limiter would.
    constexpr double kCeiling = 1.5;
    for (double& sample : crackle)
        sample = kCeiling * std::tanh(sample / kCeiling);
    return Seamless(crackle);
}

// Whole periods of 50 Hz fit the loop, so it needs no seam.
Samples Hum(std::mt19937& random)
{
    std::uniform_real_distribution<double> phase(0, kTwoPi);
    Samples hum(kFrames, 0.0);
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
        // Odd harmonics stronger, as a rectifier's buzz has them.
        const double amplitude = (harmonic % 2 ? 1.0 : 0.5) / harmonic;
        const double start = phase(random);
        for (int i = 0; i < kFrames; ++i)
            hum[i] += amplitude * std::sin(start + kTwoPi * 50 * harmonic * i / kRate);
    }
    return hum;
}

// Keyed tones of three stations far from the trainer's pitch, each sending
// random signs at its own speed and fading slowly, over a faint hiss.
Samples Chatter(std::mt19937& random)
{
    struct Station {
        double pitch;      // Hz
        double dotSeconds; // its speed
        double level;
    };
    constexpr Station kStations[] = {{430, 0.070, 1.0}, {760, 0.055, 0.7}, {1020, 0.090, 0.5}};
    Samples chatter = BandNoise(random, kFrames + kCrossfade, 300, 3000);
    for (double& sample : chatter)
        sample *= 0.05;
    chatter = Seamless(chatter);
    std::bernoulli_distribution dash(0.4);
    std::uniform_int_distribution<int> signLength(1, 5);
    const int rampFrames = kRate / 200; // 5 ms keying edges, no clicks
    for (const Station& station : kStations) {
        const int dot = static_cast<int>(station.dotSeconds * kRate);
        // Key down and up, leaving the last second silent so the loop ends as it began.
        std::vector<bool> keyed(kFrames, false);
        int at = std::uniform_int_distribution<int>(0, kRate / 2)(random);
        while (at < kFrames - kRate) {
            for (int element = signLength(random); element > 0 && at < kFrames - kRate; --element) {
                const int length = dash(random) ? 3 * dot : dot;
                std::fill(keyed.begin() + at, keyed.begin() + std::min(at + length, kFrames), true);
                at += length + dot;
            }
            at += 2 * dot; // the gap between signs
        }
        double envelope = 0;
        for (int i = 0; i < kFrames; ++i) {
            envelope = std::clamp(envelope + (keyed[i] ? 1.0 : -1.0) / rampFrames, 0.0, 1.0);
            // Two whole fading cycles in the loop.
            const double fading = 0.6 + 0.4 * std::sin(kTwoPi * 2 * i / kFrames + station.pitch);
            chatter[i] += station.level * fading * envelope * std::sin(kTwoPi * station.pitch * i / kRate);
        }
    }
    return chatter;
}

// Scales the loop to its level and writes it as 16-bit mono WAV.
bool WriteLoop(const std::string& path, Samples samples)
{
    double energy = 0;
    for (double sample : samples)
        energy += sample * sample;
    const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
    const double gain = kToneRms * std::pow(10.0, -kSignalToNoise / 20) / rms;
    std::vector<float> scaled(samples.size());
    std::transform(samples.begin(), samples.end(), scaled.begin(),
                   [gain](double sample) { return static_cast<float>(std::clamp(sample * gain, -1.0, 1.0)); });

    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "zorvik_noise_loops: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    const auto frames = static_cast<sf_count_t>(scaled.size());
    const bool written = sf_writef_float(file, scaled.data(), frames) == frames;
    if (sf_close(file) != 0 || !written) {
        std::fprintf(stderr, "zorvik_noise_loops: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: zorvik_noise_loops FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    // In the order of kNoiseLoopFiles.
    const std::function<Samples(std::mt19937&)> makers[] = {Hiss, Crackle, Hum, Chatter};
    static_assert(std::size(makers) == zorvik::kNoiseLoopFiles.size());
    std::mt19937 random(20261220);
    for (std::size_t i = 0; i < zorvik::kNoiseLoopFiles.size(); ++i)
        if (!WriteLoop(folder + "/" + zorvik::kNoiseLoopFiles[i], makers[i](random)))
            return 1;
    return 0;
}
