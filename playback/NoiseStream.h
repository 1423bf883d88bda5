#pragma once
// Plays a noise recording at the synthesiser's rate: libsamplerate converts
// it as it goes, from a chosen frame, once or looping without a seam.

#include "playback/NoiseRecording.h"

#include <samplerate.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvik {

class NoiseStream {
public:
    // Throws PlayerError when the converter cannot be made.
    NoiseStream(std::shared_ptr<const NoiseRecording> recording, double outputRate, std::int64_t fromFrame, bool loop);
    ~NoiseStream();
    NoiseStream(const NoiseStream&) = delete;
    NoiseStream& operator=(const NoiseStream&) = delete;

    // Adds up to frames converted samples to both buffers; returns how many
    // it added, fewer only at the end of a single pass.
    int MixInto(float* left, float* right, int frames);
    // Frames of the recording taken so far in the current pass.
    std::int64_t Position() const { return position_; }
    bool Finished() const { return finished_; }

private:
    std::shared_ptr<const NoiseRecording> recording_;
    SRC_STATE* converter_ = nullptr;
    double ratio_;
    bool loop_;
    std::int64_t position_;
    bool finished_ = false;
    std::vector<float> converted_;
};

} // namespace zorvik
