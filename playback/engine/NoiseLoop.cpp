// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/NoiseLoop.h"

#include "common/Error.h"
#include "playback/engine/RateConversion.h"

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// libsamplerate takes ratios up to 256 either way; stages stay well inside.
constexpr double kLargestStageRatio = 128;

// Enough of the circle on either side for the converter's filter, in input
// samples at the given ratio.
std::size_t ContextFor(double ratio)
{
    return static_cast<std::size_t>(std::ceil(512 * std::max(1.0, 1 / ratio)));
}

// One stage: the circle converted by ratio, with its own length rounded.
std::vector<float> ConvertCircle(const std::vector<float>& circle, double ratio, const std::string& fileName)
{
    const std::size_t context = ContextFor(ratio);
    const std::size_t length = circle.size();
    std::vector<float> padded(length + 2 * context);
    for (std::size_t i = 0; i < padded.size(); ++i)
        padded[i] = circle[(i + length - context % length) % length];
    const auto wanted = static_cast<std::size_t>(std::llround(static_cast<double>(length) * ratio));
    const auto skip = static_cast<std::size_t>(std::llround(static_cast<double>(context) * ratio));
    const std::vector<float> converted =
        ConvertRate(padded, ratio, ErrorKind::NotAudio, fileName, "its rate cannot be converted: ");
    if (wanted == 0 || skip + wanted > converted.size())
        throw Error(ErrorKind::NotAudio, fileName, "it is too short to loop at its rate");
    return {converted.begin() + static_cast<std::ptrdiff_t>(skip),
            converted.begin() + static_cast<std::ptrdiff_t>(skip + wanted)};
}

} // namespace

std::shared_ptr<const NoiseLoop> NoiseLoop::Make(const NoiseRecording& recording, double outputRate,
                                                 const std::string& fileName)
{
    const double ratio = outputRate / recording.SampleRate();
    std::vector<float> samples = recording.Samples();
    // Cut before converting, so that a slow recording cannot fill the memory.
    const auto fitting = static_cast<std::size_t>(static_cast<double>(kMaxSamples) / ratio);
    if (samples.size() > fitting)
        samples.resize(std::max<std::size_t>(1, fitting));
    if (ratio != 1) {
        const int stages = std::max(1, static_cast<int>(std::ceil(std::abs(std::log(ratio)) / std::log(kLargestStageRatio))));
        const double stageRatio = std::pow(ratio, 1.0 / stages);
        for (int stage = 0; stage < stages; ++stage)
            samples = ConvertCircle(samples, stageRatio, fileName);
    }
    return FromConverted(std::move(samples));
}

std::shared_ptr<const NoiseLoop> NoiseLoop::FromConverted(std::vector<float> samples)
{
    return std::shared_ptr<const NoiseLoop>(new NoiseLoop(std::move(samples)));
}

} // namespace zorvik
