// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/RateConversion.h"

#include <samplerate.h>

#include <cmath>

namespace zorvik {

// Runs the whole signal through src_simple as one mono block, in a buffer made slightly too large
// and then cut to what came out.
std::vector<float> ConvertRate(const std::vector<float>& samples, double ratio, ErrorKind kind,
                               const std::string& path, const std::string& failing)
{
    // Rounded up with 16 frames to spare: 101 samples at ratio 0.5 get room for 67.
    std::vector<float> converted(static_cast<std::size_t>(std::ceil(samples.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = samples.data();
    data.input_frames = static_cast<long>(samples.size());
    data.data_out = converted.data();
    data.output_frames = static_cast<long>(converted.size());
    data.src_ratio = ratio;
    if (const int error = src_simple(&data, SRC_SINC_FASTEST, 1))
        throw Error(kind, path, failing + src_strerror(error));
    converted.resize(static_cast<std::size_t>(data.output_frames_gen));
    return converted;
}

} // namespace zorvik
