// SPDX-License-Identifier: GPL-3.0-or-later
// Noise files the user may pick: whatever they hold, the loader either says
// what is wrong with them or gives samples that cannot harm the mix, and it
// never takes more memory than a loop of noise needs.

#include "common/Messages.h"
#include "playback/engine/NoiseRecording.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Makes sound files of many kinds in a scratch folder, hands each to NoiseRecording::Load and
// looks at the samples or the error that comes back. WriteWav goes through libsndfile and suits
// small files with chosen samples, while SparseWav writes the header by hand so that a huge file
// takes almost no disk space. The tests cover sample values, formats, the limit on length, and
// inputs that hold no recording at all.
class NoiseRecordingTest : public test::ScratchFolderTest {
protected:
    // The samples are interleaved, so their number divided by `channels` gives the frames to
    // write. An empty vector gives a valid header with no frames, which the refusal test relies
    // on. A failed open is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    fs::path WriteWav(const char* name, int rate, int channels, int format, const std::vector<float>& samples)
    {
        const fs::path path = folder_ / name;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
        sf_close(file);
        return path;
    }

    // A 16-bit WAV of silence with `dataBytes` of samples, made
    // sparse so that gigabytes cost nothing to make.
    fs::path SparseWav(const char* name, std::uint32_t dataBytes, int channels)
    {
        const fs::path path = folder_ / name;
        // Appends the low `bytes` bytes of the value, lowest first, as RIFF wants them: 44100 is
        // 0xAC44 and goes out as 44 AC 00 00.
        auto le = [](std::string& out, std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                out += static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        std::string header = "RIFF";
        // The RIFF size leaves out its own 8 bytes: the header is 44 bytes long, so 36 of them
        // count besides the data.
        le(header, 36 + dataBytes, 4);
        header += "WAVEfmt ";
        le(header, 16, 4);
        le(header, 1, 2); // PCM
        le(header, static_cast<std::uint32_t>(channels), 2);
        le(header, 44100, 4);
        le(header, 44100 * 2 * static_cast<std::uint32_t>(channels), 4);
        le(header, 2 * static_cast<std::uint32_t>(channels), 2);
        le(header, 16, 2);
        header += "data";
        le(header, dataBytes, 4);
        // The temporary stream is closed at the end of this statement, so the header is on file
        // before the resize extends it. The added bytes read as zeros, which are silence in 16-bit
        // PCM.
        std::ofstream(path, std::ios::binary) << header;
        fs::resize_file(path, header.size() + dataBytes);
        return path;
    }
};

TEST_F(NoiseRecordingTest, FloatSamplesThatWouldPoisonTheMixAreTamed)
{
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> samples = {std::nanf(""), inf, -inf, 1e30f, -7.5f, 0.25f};
    // The file has to hold floats: a PCM format could not carry NaN, infinity or 1e30 to the
    // loader.
    const auto noise = NoiseRecording::Load(WriteWav("float.wav", 8000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, samples));
    // Bad samples are replaced, not dropped, so the count stays at six; the last one was in range
    // and must come through unchanged.
    ASSERT_EQ(noise->Samples().size(), samples.size());
    for (float sample : noise->Samples()) {
        EXPECT_TRUE(std::isfinite(sample));
        EXPECT_LE(std::fabs(sample), 1.0f);
    }
    EXPECT_FLOAT_EQ(noise->Samples().back(), 0.25f);
}

TEST_F(NoiseRecordingTest, OddButValidFormatsLoad)
{
    struct Case {
        const char* name;
        int rate;
        int channels;
        int format;
    };
    for (const Case& c : {Case{"8bit.wav", 8000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
                          Case{"96k.wav", 96000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_24},
                          Case{"6ch.wav", 22050, 6, SF_FORMAT_WAV | SF_FORMAT_PCM_16}}) {
        SCOPED_TRACE(c.name);
        const std::vector<float> samples(static_cast<std::size_t>(c.channels) * 1000, 0.5f);
        const auto noise = NoiseRecording::Load(WriteWav(c.name, c.rate, c.channels, c.format, samples));
        EXPECT_EQ(noise->SampleRate(), c.rate);
        // 1000 frames give 1000 samples whatever the rate and the channel count: the channels
        // become one, and nothing is resampled. Six channels of 0.5 must still give about 0.5, not
        // their sum of 3.
        EXPECT_EQ(noise->Samples().size(), 1000u);
        // The tolerance leaves room for 8-bit samples, whose step is 1/128, about 0.008.
        EXPECT_NEAR(noise->Samples().front(), 0.5f, 0.01f);
    }
}

TEST_F(NoiseRecordingTest, ALongRecordingIsKeptOnlyAsFarAsALoopNeeds)
{
    // Two gigabytes of 16-bit stereo silence: a quarter of a billion frames.
    const fs::path huge = SparseWav("2gb.wav", 0x7FFFFF00u, 2);
    const auto noise = NoiseRecording::Load(huge);
    EXPECT_EQ(noise->Samples().size(), NoiseRecording::kMaxSamples);
}

TEST_F(NoiseRecordingTest, FilesThatAreNotRecordingsAreRefusedByName)
{
    std::ofstream(folder_ / "text.wav") << "not a recording";
    std::ofstream(folder_ / "empty.wav");
    WriteWav("no_frames.wav", 8000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {});
    fs::create_directories(folder_ / "folder.wav");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
    // loader that did so would hang the test.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.wav").c_str(), 0600), 0);
    for (const char* name : {"text.wav", "empty.wav", "no_frames.wav", "folder.wav", "fifo.wav", "missing.wav"}) {
        SCOPED_TRACE(name);
        const fs::path path = folder_ / name;
        try {
            NoiseRecording::Load(path);
            ADD_FAILURE() << "loaded";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
            EXPECT_FALSE(RussianMessage(error).empty());
            // Only the missing file may be said not to exist; the other five are there and need
            // another reason.
            const bool missing = std::string(name) == "missing.wav";
            EXPECT_EQ(std::string(error.what()).find("does not exist") != std::string::npos, missing) << error.what();
        }
    }
}

} // namespace
} // namespace zorvik
