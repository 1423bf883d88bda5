// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A noise recording made ready to loop at the output's rate: converted once,
// as a circle (the end runs on into the start, so the converter leaves no
// edge at the seam), in as many stages as the ratio needs. The mixer then
// only copies it, sample after sample, round and round.

#include "playback/engine/NoiseRecording.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvik {

class NoiseLoop {
public:
    // At most this many samples are kept; a longer loop is cut.
    static constexpr std::size_t kMaxSamples = NoiseRecording::kMaxSamples;

    // Throws Error naming the file when the conversion fails or
    // leaves no sound at all.
    static std::shared_ptr<const NoiseLoop> Make(const NoiseRecording& recording, double outputRate,
                                                 const std::string& fileName);

    // A loop converted before (kept in the cache folder); at least one sample.
    static std::shared_ptr<const NoiseLoop> FromConverted(std::vector<float> samples);

    const std::vector<float>& Samples() const { return samples_; }

private:
    explicit NoiseLoop(std::vector<float> samples) : samples_(std::move(samples)) {}

    std::vector<float> samples_;
};

} // namespace zorvik
