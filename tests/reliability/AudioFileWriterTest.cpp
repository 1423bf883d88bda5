// SPDX-License-Identifier: GPL-3.0-or-later
// A WAV export whose data would pass the 4 GiB that its header's sizes can
// count is written as RF64; the length is known before rendering.

#include "playback/engine/AudioFileWriter.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <cstdint>
#include <vector>

namespace zorvik {
namespace {

// Checks which file format an export gets from its name and its length in frames, then writes a
// real file and reads it back through libsndfile. A frame is two 16-bit samples, 4 bytes, so the
// lengths in the first test fall on both sides of 2^32 bytes.
constexpr std::int64_t kHour = 3600LL * 44100;

TEST(AudioFileWriterFormat, TheFormatFollowsTheExtensionAndALongWavIsRf64)
{
    // 6 h 35 min is 1,045,170,000 frames or 4,180,680,000 bytes, still below 4,294,967,296; 7 h
    // makes 4,445,280,000 and passes it.
    const struct {
        const char* name;
        std::int64_t frames;
        int format;
    } cases[] = {
        {"lesson.wav", kHour, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"lesson.wav", 6 * kHour + 35 * 60 * 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16}, // 3.9 GiB
        {"lesson.wav", 7 * kHour, SF_FORMAT_RF64 | SF_FORMAT_PCM_16},
        {"LESSON.WAV", 7 * kHour, SF_FORMAT_RF64 | SF_FORMAT_PCM_16},
        {"lesson.flac", 7 * kHour, SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"lesson.txt", kHour, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AudioFileWriter::FormatFor(c.name, c.frames), c.format) << c.name << " " << c.frames;
}

class AudioFileWriterTest : public test::ScratchFolderTest {};

TEST_F(AudioFileWriterTest, AnOverlongEstimateStillGivesAFileThatReadsBack)
{
    const auto path = folder_ / "short.wav";
    // The 7 hours announced are in the RF64 range, but one second follows: the frame count read
    // back must be the written one.
    AudioFileWriter writer(path, 44100, 7 * kHour);
    const std::vector<float> second(2 * 44100, 0.25f);
    writer.Write(second.data(), 44100);
    writer.Commit();
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.frames, 44100);
    std::vector<float> read(2 * 44100);
    EXPECT_EQ(sf_readf_float(file, read.data(), 44100), 44100);
    EXPECT_NEAR(read[1000], 0.25f, 1e-4);
    sf_close(file);
}

} // namespace
} // namespace zorvik
