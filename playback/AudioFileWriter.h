#pragma once
// Writes interleaved stereo to a sound file whose format follows the
// extension (.wav and .flac 16-bit, .ogg Vorbis, .mp3). The file is written
// under a temporary name beside the target and renamed by Commit, so a
// failure never leaves a half-written file.

#include <sndfile.h>

#include <filesystem>

namespace zorvik {

class AudioFileWriter {
public:
    // Throws PlayerError for an unsupported extension or a file that cannot
    // be created.
    AudioFileWriter(const std::filesystem::path& path, int sampleRate);
    ~AudioFileWriter();
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    // Throws PlayerError when the write fails.
    void Write(const float* interleaved, int frames);
    // Closes the file and puts it in place; throws PlayerError.
    void Commit();

    // The libsndfile format for a file name, or 0 when it has none.
    static int FormatFor(const std::filesystem::path& path);

private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    SNDFILE* file_ = nullptr;
};

} // namespace zorvik
