// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/Band.h"

#include "band/Biquads.h"
#include "band/GainControl.h"
#include "band/SpectrumPower.h"

#include "common/Error.h"
#include "generator/GroupGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace zorvik::band {

namespace {

// The receiver's own pass band, which the noise is heard through.
constexpr double kFrontLowHz = 100;
constexpr double kFrontHighHz = 3000;
constexpr unsigned kFrontOrder = 2;
// The selectivity filter: a Butterworth band pass of this prototype order
// is 20 dB down one width from the pitch and rings as a real one does.
constexpr unsigned kFilterOrder = 5;
constexpr double kLowestEdgeHz = 50; // a wide filter at a low pitch stops here
// The gain control follows the level over seconds, not each dot.
constexpr double kAgcSeconds = 2;
constexpr double kAgcLevel = 0.16; // its output's RMS
// Without the gain control the whole sum is scaled so that its peaks stay
// below the limiter's knee (0.75).
constexpr double kHeadroom = 0.7;
constexpr double kNoisePeaks = 4; // standard deviations a peak of the noise reaches

// The size of noise_, so no call of ProcessChunk may ask for more frames than this.
constexpr int kChunk = 1024;
constexpr int kStationGroups = 8;
constexpr int kCallingGroups = 2;

// For powers only: 10 dB gives 10 and -6 dB about 0.25. Amplitudes, as of the static, divide by 20
// instead.
double DbToPower(double db)
{
    return std::pow(10.0, db / 10.0);
}

std::string StationText(std::uint64_t seed, std::size_t index, bool calling)
{
    // Text and start time draw from sequences of their own, so a change in one leaves the other as
    // it was.
    BandRandom random = BandRandom::For(seed, "station-text", index);
    SymbolSelection selection;
    // One draw supplies four digits: 4072 is passed on as 4, 0, 7 and 2, and 35 as 0, 0, 3 and 5.
    const int digits = random.Below(10000);
    return GenerateGroups(calling ? kCallingGroups : kStationGroups, 4, digits / 1000, digits / 100 % 10,
                          digits / 10 % 10, digits % 10, 5, selection);
}

} // namespace

// Receiver and agc are made together or not at all; ProcessChunk relies on that when it runs agc
// without a check of its own.
struct Band::Filters {
    std::optional<Biquads> front;
    std::optional<Biquads> receiver;
    std::optional<GainControl> agc;
};

// Needs the context's sampleRate and pitchHz already set, and must come before the Band is built,
// since the constructor turns these powers into recordingGain_.
void MeasureRecording(BandContext& context, const std::vector<float>& recording)
{
    const double half = kSnrBandHz / 2;
    context.recordingInBand = PowerWithin(recording, context.sampleRate, context.pitchHz - half, context.pitchHz + half);
    double sum = 0;
    for (const float sample : recording)
        sum += static_cast<double>(sample) * sample;
    context.recordingPower = recording.empty() ? 0 : sum / static_cast<double>(recording.size());
}

std::vector<Station> OtherStations(const BandSettings& settings, const BandContext& context)
{
    std::vector<Station> stations;
    for (std::size_t i = 0; i < settings.qrm.size(); ++i) {
        const OtherStation& other = settings.qrm[i];
        BandRandom start = BandRandom::For(context.seed, "station-start", i);
        // A sine of amplitude A has mean power A * A / 2, hence the root of twice the power. With
        // wantedPower 0.02 the wanted amplitude is 0.2, and a station at -6 dB gets about 0.1.
        stations.push_back({StationText(context.seed, i, other.calling), context.pitchHz + other.offsetHz,
                            other.speed, std::sqrt(2 * context.wantedPower * DbToPower(other.levelDb)),
                            start.Between(0, 2), other.calling});
    }
    return stations;
}

Band::Band(const BandSettings& settings, const BandContext& context, const std::vector<Station>& moreStations)
    : filters_(std::make_unique<Filters>()),
      stations_(
          [&] {
              // The checks run inside the initialiser of stations_, before any station, fade or
              // filter is made from the settings.
              if (const auto fault = FindFault(settings))
                  throw Error(ErrorKind::InvalidParameter, "", std::string(fault->name));
              // Written as a negation so that a NaN power is refused along with zero.
              if (settings.snrDb && !(context.wantedPower > 0))
                  throw Error(ErrorKind::EmptyText);
              std::vector<Station> all = OtherStations(settings, context);
              all.insert(all.end(), moreStations.begin(), moreStations.end());
              return all;
          }(),
          context.sampleRate, context.seed),
      noiseRandom_(BandRandom::For(context.seed, "noise")),
      noise_(kChunk)
{
    const int rate = context.sampleRate;
    const double wantedAmplitude = std::sqrt(2 * context.wantedPower);
    if (settings.qsb)
        qsb_.emplace(settings.qsb->sine ? Fade::Kind::Sine : Fade::Kind::Rayleigh, settings.qsb->rateHz,
                     settings.qsb->depthDb, rate, BandRandom::For(context.seed, "qsb"));
    if (settings.flutterHz)
        flutter_.emplace(Fade::Kind::Flutter, *settings.flutterHz, 0, rate, BandRandom::For(context.seed, "flutter"));
    // A level in dB between amplitudes, hence the 20: at 6 dB the crashes get about twice the
    // wanted amplitude.
    if (settings.qrn)
        static_.emplace(settings.qrn->ratePerSecond, wantedAmplitude * std::pow(10.0, settings.qrn->levelDb / 20), rate,
                        BandRandom::For(context.seed, "qrn"));
    // Keeps the filters' upper edges below half the sample rate: 21600 Hz at a rate of 48000.
    const double nyquistRoom = 0.45 * rate;
    const double half = kSnrBandHz / 2;
    double noisePower = 0; // of the noise as heard, before the selectivity filter
    if (settings.snrDb && context.recordingInBand > 0) {
        // The ratio sets the power wanted within the band. With wantedPower 0.02 and 10 dB that is
        // 0.002; a recording holding 0.008 there gets scale 0.25, a gain of 0.5 on its samples.
        const double scale = context.wantedPower / DbToPower(*settings.snrDb) / context.recordingInBand;
        recordingGain_ = static_cast<float>(std::sqrt(scale));
        noisePower = scale * context.recordingPower;
    } else if (settings.snrDb) {
        // The upper edge rises with pitches above 2500 Hz, so that the whole band the ratio is
        // measured in stays below it.
        filters_->front.emplace(kFrontLowHz,
                                std::min(std::max(kFrontHighHz, context.pitchHz + 2 * half), nyquistRoom), kFrontOrder,
                                rate);
        const Biquads* front = &*filters_->front;
        const double inBand = PassedPower({front}, context.pitchHz - half, context.pitchHz + half, rate);
        const double wantedInBand = context.wantedPower / DbToPower(*settings.snrDb);
        // The front filter takes away part of the generated noise, so the deviation is raised by
        // what it loses within the band; the ratio then holds for the noise after the filter.
        noiseDeviation_ = std::sqrt(wantedInBand / inBand);
        noisePower = wantedInBand / inBand * PassedPower({front}, 0, rate / 2.0, rate);
    }
    double stationPeaks = 0;
    double stationPower = 0;
    // The same seed gives the same stations as in the initialiser above.
    for (const Station& station : OtherStations(settings, context)) {
        stationPeaks += station.amplitude;
        stationPower += station.amplitude * station.amplitude / 2;
    }
    if (settings.filterHz) {
        // At a pitch of 600 Hz a 500 Hz filter spans 350 to 850; one of 3000 Hz would begin at
        // -900 and is cut to 50.
        const double low = std::max(kLowestEdgeHz, context.pitchHz - *settings.filterHz / 2);
        const double high = std::min(nyquistRoom, context.pitchHz + *settings.filterHz / 2);
        filters_->receiver.emplace(low, high, kFilterOrder, rate);
        // Started where it would settle, so that the first seconds sound as the rest.
        double passedNoise = 0;
        if (filters_->front)
            passedNoise = noiseDeviation_ * noiseDeviation_ *
                          PassedPower({&*filters_->front, &*filters_->receiver}, 0, rate / 2.0, rate);
        // Tones count for half their power, as they are keyed on and off, while the noise is there
        // all the time.
        const double expected = context.wantedPower / 2 + stationPower / 2 + passedNoise;
        filters_->agc.emplace(kAgcSeconds, kAgcLevel, expected, rate);
    } else {
        // The worst case, with all peaks falling together. A wanted amplitude of 0.2 and noise
        // power 0.04 make 0.2 + 4 * 0.2 = 1.0, so the gain is 0.7; with noise power 0.01 the sum
        // is 0.6 and the gain stays 1.
        const double peaks = wantedAmplitude + stationPeaks + kNoisePeaks * std::sqrt(noisePower) +
                             (settings.qrn ? wantedAmplitude * std::pow(10.0, settings.qrn->levelDb / 20) : 0);
        outputGain_ = peaks > kHeadroom ? kHeadroom / peaks : 1;
    }
}

// Defined here, where Filters is complete, because the unique_ptr must be able to delete it.
Band::~Band() = default;

void Band::Process(float* wanted, const float* under, int frames)
{
    // 2500 frames go as 1024, 1024 and 452. Fades, filters and random sequences carry on from one
    // chunk to the next.
    for (int done = 0; done < frames; done += kChunk) {
        const int chunk = std::min(kChunk, frames - done);
        ProcessChunk(wanted + done, under + done, chunk);
    }
}

void Band::ProcessChunk(float* mix, const float* under, int frames)
{
    // Both fades come before anything is added to the mix, so they touch the wanted tones alone.
    if (qsb_)
        qsb_->Apply(mix, frames);
    if (flutter_)
        flutter_->Apply(mix, frames);
    stations_.AddTo(mix, frames);
    // The front filter exists only when the band makes its own noise. The noise is filtered in its
    // own buffer, so that the tones already in the mix do not pass this filter.
    if (filters_->front) {
        const auto deviation = static_cast<float>(noiseDeviation_);
        for (int i = 0; i < frames; ++i)
            noise_[i] = deviation * noiseRandom_.RoughNormal();
        filters_->front->Run(noise_.data(), frames);
        for (int i = 0; i < frames; ++i)
            mix[i] += noise_[i];
    }
    if (static_)
        static_->AddTo(mix, frames);
    // The gain is 1 unless the recording was brought to a ratio, so otherwise it is heard at its
    // own level. Added before the last step, it is filtered or scaled together with the tones and
    // the ratio is kept.
    for (int i = 0; i < frames; ++i)
        mix[i] += recordingGain_ * under[i];
    if (filters_->receiver) {
        filters_->receiver->Run(mix, frames);
        filters_->agc->Run(mix, frames);
    } else if (outputGain_ != 1) {
        for (int i = 0; i < frames; ++i)
            mix[i] *= static_cast<float>(outputGain_);
    }
}

} // namespace zorvik::band
