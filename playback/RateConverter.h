#pragma once
// The last conversion before the output: pulls the mixer's blocks at the
// synthesiser's rate and hands out interleaved stereo at the device's or the
// file's rate. The sinc converter delays every sample by the same amount, so
// the timing stays exact.

#include "playback/SoundMixer.h"

#include <samplerate.h>

#include <vector>

namespace zorvik {

class RateConverter {
public:
    // Throws PlayerError when the converter cannot be made.
    RateConverter(SoundMixer& mixer, double inputRate, double outputRate);
    ~RateConverter();
    RateConverter(const RateConverter&) = delete;
    RateConverter& operator=(const RateConverter&) = delete;

    // Fills frames of interleaved left and right samples.
    void Read(float* interleaved, int frames);
    // The same into two separate channels.
    void Read(float* left, float* right, int frames);

private:
    static long Pull(void* self, float** data);

    SoundMixer& mixer_;
    double ratio_;
    SRC_STATE* converter_ = nullptr;
    std::vector<float> left_, right_, interleavedIn_, interleavedOut_;
};

} // namespace zorvik
