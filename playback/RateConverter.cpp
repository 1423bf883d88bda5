/*
 * Turns the mixer's separate channels into interleaved stereo at another rate, on demand. Reading
 * drives everything: when the converter runs short of input it calls Pull, which renders one fixed
 * chunk from the mixer. The mixer therefore renders, and reports ended tracks, on the thread that
 * calls Read.
 */
#include "playback/RateConverter.h"

#include "playback/SoundErrors.h"

#include <cstring>

namespace zorvik {

namespace {

// A multiple of kSynthBlock, as the mixer's Render requires.
constexpr int kPullFrames = 16 * kSynthBlock;

} // namespace

RateConverter::RateConverter(SoundMixer& mixer, double inputRate, double outputRate)
    : mixer_(mixer), ratio_(outputRate / inputRate),
      left_(kPullFrames), right_(kPullFrames), interleavedIn_(2 * kPullFrames)
{
    int error = 0;
    // The converter keeps this pointer for later pulls, so the object must stay at one address.
    converter_ = src_callback_new(&RateConverter::Pull, SRC_SINC_FASTEST, 2, &error, this);
    if (!converter_)
        throw SynthesiserError(std::string("the output converter fails: ") + src_strerror(error));
}

RateConverter::~RateConverter()
{
    src_delete(converter_);
}

// The data handed over stays in a member buffer, valid until the next pull overwrites it.
long RateConverter::Pull(void* self, float** data)
{
    auto& converter = *static_cast<RateConverter*>(self);
    converter.mixer_.Render(converter.left_.data(), converter.right_.data(), kPullFrames);
    for (int i = 0; i < kPullFrames; ++i) {
        converter.interleavedIn_[2 * i] = converter.left_[i];
        converter.interleavedIn_[2 * i + 1] = converter.right_[i];
    }
    *data = converter.interleavedIn_.data();
    return kPullFrames;
}

void RateConverter::Read(float* interleaved, int frames)
{
    long done = 0;
    while (done < frames) {
        // A read may return fewer frames than asked, hence the loop; the offset is doubled because
        // each frame holds two floats.
        const long read = src_callback_read(converter_, ratio_, frames - done, interleaved + 2 * done);
        if (read <= 0) { // a converter fault: silence rather than a stall
            std::memset(interleaved + 2 * done, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames - done));
            return;
        }
        done += read;
    }
}

void RateConverter::Read(float* left, float* right, int frames)
{
    interleavedOut_.resize(2 * static_cast<std::size_t>(frames));
    Read(interleavedOut_.data(), frames);
    for (int i = 0; i < frames; ++i) {
        left[i] = interleavedOut_[2 * static_cast<std::size_t>(i)];
        right[i] = interleavedOut_[2 * static_cast<std::size_t>(i) + 1];
    }
}

} // namespace zorvik
