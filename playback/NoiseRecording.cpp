/*
 * Decodes a whole sound file into memory as mono floats at the file's own sample rate. A missing
 * file and one without usable sound raise different errors, and nothing is returned unless
 * decoding ended without an error.
 */
#include "playback/NoiseRecording.h"

#include "playback/SoundErrors.h"

#include <sndfile.h>

namespace zorvik {

namespace {

// Lets the unique_ptr close the file on every way out of Load, throws included.
struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

std::shared_ptr<const NoiseRecording> NoiseRecording::Load(const std::filesystem::path& path)
{
    std::error_code error;
    // False for a directory as well; the error code keeps the check itself from throwing.
    if (!std::filesystem::is_regular_file(path, error))
        throw MissingFileError(path.string());
    SF_INFO info{};
    std::unique_ptr<SNDFILE, CloseFile> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        throw NotAudioError(path.string(), sf_strerror(nullptr));
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        throw NotAudioError(path.string(), "it holds no sound");
    constexpr sf_count_t kChunk = 8192;
    std::vector<float> interleaved(static_cast<std::size_t>(kChunk * info.channels));
    std::vector<float> mono;
    mono.reserve(static_cast<std::size_t>(info.frames));
    for (;;) {
        const sf_count_t read = sf_readf_float(file.get(), interleaved.data(), kChunk);
        if (read <= 0)
            break;
        for (sf_count_t frame = 0; frame < read; ++frame) {
            // Averaging keeps the level in range: stereo 0.5 and -0.1 give 0.2.
            float sum = 0;
            for (int channel = 0; channel < info.channels; ++channel)
                sum += interleaved[static_cast<std::size_t>(frame * info.channels + channel)];
            mono.push_back(sum / static_cast<float>(info.channels));
        }
    }
    // A read of zero frames can mean the end or a failure, so the loop's exit alone does not tell.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        throw NotAudioError(path.string(), sf_strerror(file.get()));
    // The header may promise frames that the data does not deliver.
    if (mono.empty())
        throw NotAudioError(path.string(), "it holds no sound");
    return std::shared_ptr<const NoiseRecording>(new NoiseRecording(info.samplerate, std::move(mono)));
}

} // namespace zorvik
