// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band a text is heard on, as one stage after the mixer has placed the
// wanted tones: their fading, the other stations, the receiver's noise at
// the chosen ratio and the static are added, the sum passes the receiver's
// filter and its gain control, and is brought to a level the limiter leaves
// alone. Everything random comes from the seed, so that the same seed and
// settings give the same samples in real time as in a file.

#include "band/BandSettings.h"
#include "band/Fade.h"
#include "band/StaticCrashes.h"
#include "band/StationMix.h"
#include "playback/engine/MixStage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorvik::band {

struct BandContext {
    int sampleRate = 48000;
    double pitchHz = 0;     // of the wanted tone
    double wantedPower = 0; // the wanted tone's mean power while it sounds
    std::uint64_t seed = 0;
    // A noise recording under the tones, brought to the ratio instead of the
    // band's own noise: its power within the ratio's band, and in all.
    // Nothing when the recording keeps its own level.
    double recordingInBand = 0;
    double recordingPower = 0;
};

// The recording's powers for BandContext, at the pitch.
void MeasureRecording(BandContext& context, const std::vector<float>& recording);

// The other stations of the settings: each with a text of its own drawn
// from the seed and its place in the list, at its offset from the pitch
// and its level against the wanted tone's power.
std::vector<Station> OtherStations(const BandSettings& settings, const BandContext& context);

class Band final : public MixStage {
public:
    // Throws Error when the settings fail FindFault, or an SNR is asked for
    // with no wanted tone to measure it against.
    Band(const BandSettings& settings, const BandContext& context, const std::vector<Station>& moreStations = {});
    ~Band() override;
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    void Process(float* wanted, const float* under, int frames) override;

    // The noise's standard deviation as generated (before its band limit).
    double NoiseDeviation() const { return noiseDeviation_; }
    // What the sum is multiplied by when no gain control follows a filter.
    double OutputGain() const { return outputGain_; }

private:
    struct Filters;
    void ProcessChunk(float* wanted, const float* under, int frames);

    std::unique_ptr<Filters> filters_;
    std::optional<Fade> qsb_;
    std::optional<Fade> flutter_;
    StationMix stations_;
    std::optional<StaticCrashes> static_;
    BandRandom noiseRandom_;
    double noiseDeviation_ = 0;
    double outputGain_ = 1;
    float recordingGain_ = 1;
    std::vector<float> noise_;
};

} // namespace zorvik::band
