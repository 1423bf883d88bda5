// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/AudioFileWriter.h"

#include "common/Error.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

namespace zorvik {

namespace {

constexpr int kChannels = 2;
constexpr std::int64_t kWavBytesPerFrame = kChannels * 2;
// An MP3 is for listening on the go, and its encoder is most of an
// export's time: the sound (tones and, usually, their noise) is mono, so it
// is encoded once rather than twice, at LAME's smallest variable bitrate
// (about 32 kbit/s), plenty for a keyed tone and the noise under it.
constexpr double kMp3Compression = 1.0;
// The sizes of a WAV header are 32 bits. The expected length is an
// estimate (a text ends within a chunk), so RF64 is taken well before.
constexpr std::int64_t kLargestWavData = 0xFFFFFFFFLL - (64LL << 20);

using Sink = AudioFileWriter::Sink;

sf_count_t Length(void* data)
{
    auto* sink = static_cast<Sink*>(data);
    if (sink->streamed)
        return sink->position;
    const off_t here = ::lseek(sink->fd, 0, SEEK_CUR);
    const off_t end = ::lseek(sink->fd, 0, SEEK_END);
    ::lseek(sink->fd, here, SEEK_SET);
    return end;
}

// A stream cannot go back: only "stay where you are" succeeds.
sf_count_t Seek(sf_count_t offset, int whence, void* data)
{
    auto* sink = static_cast<Sink*>(data);
    if (!sink->streamed)
        return ::lseek(sink->fd, offset, whence);
    const sf_count_t target = whence == SEEK_SET ? offset : sink->position + offset;
    return target == sink->position ? target : -1;
}

sf_count_t Read(void* buffer, sf_count_t count, void* data)
{
    const auto* sink = static_cast<Sink*>(data);
    return sink->streamed ? 0 : ::read(sink->fd, buffer, static_cast<std::size_t>(count));
}

sf_count_t WriteAll(const void* buffer, sf_count_t count, void* data)
{
    auto* sink = static_cast<Sink*>(data);
    const char* bytes = static_cast<const char*>(buffer);
    sf_count_t done = 0;
    while (done < count) {
        const ssize_t written = ::write(sink->fd, bytes + done, static_cast<std::size_t>(count - done));
        if (written > 0) {
            done += written;
        } else if (written == 0 || errno != EINTR) {
            if (sink->error == 0)
                sink->error = written == 0 ? EIO : errno;
            break;
        }
    }
    sink->position += done;
    return done;
}

sf_count_t Tell(void* data)
{
    const auto* sink = static_cast<Sink*>(data);
    return sink->streamed ? sink->position : ::lseek(sink->fd, 0, SEEK_CUR);
}

SF_VIRTUAL_IO gFileIo = {Length, Seek, Read, WriteAll, Tell};

// A WAV header cannot be put right at the end of a stream: its sizes say
// "unknown" (all ones), as streaming programs write them, and the samples
// follow as raw 16-bit little-endian PCM.
void WriteStreamedWavHeader(Sink& sink, int sampleRate)
{
    std::string header;
    const auto append = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header += "RIFF";
    append(0xFFFFFFFF, 4);
    header += "WAVEfmt ";
    append(16, 4);
    append(1, 2); // PCM
    append(kChannels, 2);
    append(static_cast<std::uint32_t>(sampleRate), 4);
    append(static_cast<std::uint32_t>(sampleRate * kWavBytesPerFrame), 4);
    append(kWavBytesPerFrame, 2);
    append(16, 2);
    header += "data";
    append(0xFFFFFFFF, 4);
    WriteAll(header.data(), static_cast<sf_count_t>(header.size()), &sink);
}

bool IsMp3(int format)
{
    return (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
}

// Refused before any file is made.
SF_INFO InfoFor(const std::filesystem::path& path, int sampleRate, std::int64_t frames)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.format = AudioFileWriter::FormatFor(path, frames);
    info.channels = IsMp3(info.format) ? 1 : kChannels;
    if (info.format == 0 || !sf_format_check(&info))
        throw Error(ErrorKind::ExportFormat, path.string());
    return info;
}

OutputFile OpenOutput(const std::filesystem::path& path)
try {
    return OutputFile(path);
} catch (const Error& error) {
    throw Error(ErrorKind::ExportWrite, path.string(), error.detail());
}

} // namespace

int AudioFileWriter::FormatFor(const std::filesystem::path& path, std::int64_t frames)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".wav")
        return (frames * kWavBytesPerFrame > kLargestWavData ? SF_FORMAT_RF64 : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    if (extension == ".flac")
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    if (extension == ".ogg")
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (extension == ".mp3")
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return 0;
}

AudioFileWriter::AudioFileWriter(const std::filesystem::path& path, int sampleRate, std::int64_t expectedFrames)
    : path_(path), info_(InfoFor(path, sampleRate, expectedFrames)), output_(OpenOutput(path))
{
    sink_.fd = output_.Descriptor();
    sink_.streamed = output_.Streamed();
    SF_INFO info = info_;
    const int type = info.format & SF_FORMAT_TYPEMASK;
    if (sink_.streamed && (type == SF_FORMAT_WAV || type == SF_FORMAT_RF64)) {
        WriteStreamedWavHeader(sink_, sampleRate);
        info.format = SF_FORMAT_RAW | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE;
    }
    file_ = sf_open_virtual(&gFileIo, SFM_WRITE, &info, &sink_);
    if (!file_)
        Fail(sf_strerror(nullptr));
    // Peaks above full scale are clipped, never wrapped round.
    sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (IsMp3(info_.format)) {
        double compression = kMp3Compression;
        sf_command(file_, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    }
    // Should the estimate have been far too long, a short RF64 is a WAV.
    if (type == SF_FORMAT_RF64)
        sf_command(file_, SFC_RF64_AUTO_DOWNGRADE, nullptr, SF_TRUE);
}

AudioFileWriter::~AudioFileWriter()
{
    // Without Commit the temporary goes with output_.
    if (file_)
        sf_close(file_);
}

void AudioFileWriter::Write(const float* interleaved, int frames)
{
    const float* written = interleaved;
    if (info_.channels == 1) {
        mono_.resize(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i)
            mono_[static_cast<std::size_t>(i)] = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
        written = mono_.data();
    }
    if (sf_writef_float(file_, written, frames) != frames || sink_.error != 0)
        Fail(sf_strerror(file_));
}

void AudioFileWriter::Commit()
{
    const int closed = sf_close(file_);
    file_ = nullptr;
    if (closed != 0 || sink_.error != 0)
        Fail(sf_error_number(closed));
    try {
        output_.Commit();
    } catch (const Error& error) {
        throw Error(ErrorKind::ExportWrite, path_.string(), error.detail());
    }
}

void AudioFileWriter::Fail(const char* libraryReason) const
{
    // Our own I/O knows the cause where libsndfile's message does not.
    throw Error(ErrorKind::ExportWrite, path_.string(), sink_.error != 0 ? WriteFailureReason(sink_.error) : libraryReason);
}

} // namespace zorvik
