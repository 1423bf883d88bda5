/*
 * Resamples a mono recording with libsamplerate and adds the result equally to two channel
 * buffers. Each mix call offers the converter everything from the current position to the
 * recording's end and advances by the frames it reports as used, so its internal history carries
 * on from call to call. Once finished, the stream adds nothing more.
 */
#include "playback/NoiseStream.h"

#include "playback/SoundErrors.h"

#include <algorithm>

namespace zorvik {

NoiseStream::NoiseStream(std::shared_ptr<const NoiseRecording> recording, double outputRate, std::int64_t fromFrame,
                         bool loop)
    : recording_(std::move(recording)),
      ratio_(outputRate / recording_->SampleRate()),
      loop_(loop),
      position_(std::clamp<std::int64_t>(fromFrame, 0, static_cast<std::int64_t>(recording_->Samples().size())))
{
    int error = 0;
    converter_ = src_new(SRC_SINC_FASTEST, 1, &error);
    if (!converter_)
        throw SynthesiserError(std::string("the noise converter fails: ") + src_strerror(error));
}

NoiseStream::~NoiseStream()
{
    src_delete(converter_);
}

int NoiseStream::MixInto(float* left, float* right, int frames)
{
    const std::vector<float>& samples = recording_->Samples();
    const auto total = static_cast<std::int64_t>(samples.size());
    converted_.resize(static_cast<std::size_t>(frames));
    int done = 0;
    while (done < frames && !finished_) {
        if (position_ >= total && loop_)
            position_ = 0;
        SRC_DATA data{};
        data.data_in = samples.data() + position_;
        data.input_frames = static_cast<long>(total - position_);
        data.data_out = converted_.data() + done;
        data.output_frames = frames - done;
        // A looping stream does not signal the end of input, so the converter keeps its history
        // and the restart at frame 0 continues the same signal.
        data.end_of_input = loop_ ? 0 : 1;
        data.src_ratio = ratio_;
        if (src_process(converter_, &data) != 0) {
            finished_ = true; // a converter fault ends the noise rather than the program
            break;
        }
        position_ += data.input_frames_used;
        done += static_cast<int>(data.output_frames_gen);
        // Using up the input is not yet the end: the converter may still hold delayed output, so a
        // single pass finishes only when a call yields nothing.
        if (!loop_ && position_ >= total && data.output_frames_gen == 0)
            finished_ = true;
    }
    for (int i = 0; i < done; ++i) {
        left[i] += converted_[static_cast<std::size_t>(i)];
        right[i] += converted_[static_cast<std::size_t>(i)];
    }
    return done;
}

} // namespace zorvik
