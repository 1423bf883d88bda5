// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/NoiseRecording.h"

#include "common/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {

// Float recordings may hold anything: a NaN or an infinity would poison the
// whole mix, the Morse text with it, and overloud samples would drown it.
float Bounded(float sample)
{
    // The finite test is needed besides the clamp, which would let a NaN through, as it compares
    // false with both bounds.
    return std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
}

// Lets unique_ptr own the handle, so that each throw in Load closes the file.
struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

std::shared_ptr<const NoiseRecording> NoiseRecording::Load(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        throw Error(ErrorKind::MissingFile, path.string());
    // A FIFO would block the window in the open; a folder is no recording.
    if (!std::filesystem::is_regular_file(path, error))
        throw Error(ErrorKind::NotAudio, path.string(), "a folder, device or pipe, not a file");
    // Zeroed because libsndfile wants the format field to be 0 when a file is opened for reading.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, CloseFile> file(sf_open(path.c_str(), SFM_READ, &info));
    // There is no handle to ask after a failed open; a null one yields the library's last open
    // error.
    if (!file)
        throw Error(ErrorKind::NotAudio, path.string(), sf_strerror(nullptr));
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        throw Error(ErrorKind::NotAudio, path.string(), "it holds no sound");
    constexpr sf_count_t kChunk = 8192;
    // A frame holds one sample per channel, so a stereo chunk needs 16384 floats.
    std::vector<float> interleaved(static_cast<std::size_t>(kChunk * info.channels));
    std::vector<float> mono;
    // The limit also bounds the reserve, whatever length the file claims.
    const auto kept = std::min(static_cast<std::size_t>(info.frames), kMaxSamples);
    mono.reserve(kept);
    while (mono.size() < kept) {
        const auto wanted = static_cast<sf_count_t>(std::min<std::size_t>(kChunk, kept - mono.size()));
        const sf_count_t read = sf_readf_float(file.get(), interleaved.data(), wanted);
        // Fewer frames than announced are accepted unless sf_error reports a failure after the
        // loop.
        if (read <= 0)
            break;
        for (sf_count_t frame = 0; frame < read; ++frame) {
            float sum = 0;
            for (int channel = 0; channel < info.channels; ++channel)
                sum += Bounded(interleaved[static_cast<std::size_t>(frame * info.channels + channel)]);
            // Averaging bounded samples keeps the result within -1 to 1: a stereo frame of 0.5 and
            // 1.5 becomes (0.5 + 1.0) / 2 = 0.75.
            mono.push_back(sum / static_cast<float>(info.channels));
        }
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        throw Error(ErrorKind::NotAudio, path.string(), sf_strerror(file.get()));
    if (mono.empty())
        throw Error(ErrorKind::NotAudio, path.string(), "it holds no sound");
    return std::shared_ptr<const NoiseRecording>(new NoiseRecording(info.samplerate, std::move(mono)));
}

} // namespace zorvik
