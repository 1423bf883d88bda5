// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes interleaved stereo to a sound file whose format follows the
// extension (.wav and .flac 16-bit, .ogg Vorbis: stereo; .mp3: mono, the
// two channels' mean). The bytes go
// through OutputFile: into a temporary beside a regular file, renamed over
// it by Commit, so a failure never leaves a half-written file; straight into
// a FIFO or a device. Every write and the close are checked by the writer's
// own I/O, since libsndfile's encoders do not all report a full disk.

#include "common/AtomicFile.h"

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorvik {

class AudioFileWriter {
public:
    // expectedFrames: about how long the file will be, which decides
    // between WAV and RF64. Throws Error for an unsupported extension
    // or a file that cannot be created.
    AudioFileWriter(const std::filesystem::path& path, int sampleRate, std::int64_t expectedFrames);
    ~AudioFileWriter();
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    // Throws Error when the write fails.
    void Write(const float* interleaved, int frames);
    // Closes the file and puts it in place; throws Error.
    void Commit();

    // The libsndfile format for a file name and length, or 0 when it has
    // none: a WAV whose data would pass the 4 GiB its header can count
    // becomes RF64.
    static int FormatFor(const std::filesystem::path& path, std::int64_t frames = 0);

    // What the file I/O of libsndfile calls back; public for the callbacks.
    struct Sink {
        int fd = -1;
        bool streamed = false;
        sf_count_t position = 0; // of a stream: what has been written
        int error = 0;           // the first failed write's errno
    };

private:
    [[noreturn]] void Fail(const char* libraryReason) const;

    std::filesystem::path path_;
    SF_INFO info_;
    OutputFile output_;
    Sink sink_;
    SNDFILE* file_ = nullptr;
    std::vector<float> mono_;
};

} // namespace zorvik
