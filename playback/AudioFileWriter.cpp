/*
 * Encodes sound through libsndfile into a ".part" file that takes the target's name only when
 * complete. A non-null file_ marks an uncommitted export: Commit clears it, and the destructor
 * deletes the partial file if it is still set. Writes must therefore come before Commit.
 */
#include "playback/AudioFileWriter.h"

#include "playback/SoundErrors.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zorvik {

int AudioFileWriter::FormatFor(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // Lower-cased so that ".WAV" matches too; tolower needs an unsigned value, as a negative char
    // is undefined.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".wav")
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (extension == ".flac")
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    if (extension == ".ogg")
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (extension == ".mp3")
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return 0;
}

AudioFileWriter::AudioFileWriter(const std::filesystem::path& path, int sampleRate) : path_(path)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = FormatFor(path);
    if (info.format == 0 || !sf_format_check(&info))
        throw ExportFormatError(path.string());
    // "a.wav" becomes "a.wav.part" in the same directory, so the final rename need not cross file
    // systems.
    temporary_ = path;
    temporary_ += ".part";
    file_ = sf_open(temporary_.c_str(), SFM_WRITE, &info);
    if (!file_)
        throw ExportWriteError(path.string(), sf_strerror(nullptr));
    // Peaks above full scale are clipped, never wrapped round.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

AudioFileWriter::~AudioFileWriter()
{
    if (!file_)
        return;
    sf_close(file_);
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

void AudioFileWriter::Write(const float* interleaved, int frames)
{
    // Counts are in frames, two floats each; a short count is a failure, such as a full disk.
    if (sf_writef_float(file_, interleaved, frames) != frames)
        throw ExportWriteError(path_.string(), sf_strerror(file_));
}

void AudioFileWriter::Commit()
{
    const int closed = sf_close(file_);
    // Cleared even if closing failed, or the destructor would close the handle twice.
    file_ = nullptr;
    std::error_code error;
    if (closed == 0)
        std::filesystem::rename(temporary_, path_, error);
    if (closed == 0 && !error)
        return;
    // Taken before the removal below, which overwrites error.
    const std::string reason = closed != 0 ? sf_error_number(closed) : error.message();
    std::filesystem::remove(temporary_, error);
    throw ExportWriteError(path_.string(), reason);
}

} // namespace zorvik
