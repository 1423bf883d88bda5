// SPDX-License-Identifier: GPL-3.0-or-later
// The rendered tones kept between runs: read back exactly and only under
// their own key, damaged files not taken, the folder bounded, and a warm
// export or play that sounds byte for byte as a cold one without loading
// the SoundFont.
#include "SoundFixture.h"

#include "playback/MediaPlayerText.h"
#include "playback/engine/AudioEngine.h"
#include "playback/engine/AudioExport.h"
#include "playback/engine/SoundFontLocator.h"
#include "playback/engine/ToneCache.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

namespace zorvik::test {
namespace {

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The list is sorted because directory_iterator promises no order, while set_difference below
// needs sorted ranges. With the error_code, a folder not yet made gives an empty list instead of
// an exception.
std::vector<std::filesystem::path> KeptTones(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class ToneCacheTest : public SoundTest {
protected:
    // Each call builds a new ToneCache over the same folder, so a tone stored by one object and
    // found by another must have passed through the files.
    ToneCache Cache(double rate = 48000, std::uintmax_t limit = ToneCache::kDefaultLimitBytes) const
    {
        return ToneCache(Scratch("tones"), "font.sf2\t100\t7", rate, limit);
    }

    // 5760 frames at 48000 Hz are 0.12 s, yet tone_ has six samples: here the frame count serves
    // as part of the key, not as the size of the data.
    const ToneId id_{70, 73, 127, 5760, ToneShape{-9623.51f, 1700, -12.5f, 311.0625f, -12}};
    // A comparison by value or a detour through a few decimals would miss losses here: -0.0f
    // equals 0.0f under ==, so the test compares bytes, and 1e-30f would print as zero.
    const std::vector<float> tone_{0.0f, 1e-30f, -0.25f, 0.4999999f, -0.0f, 3.1415927f};
};

TEST_F(ToneCacheTest, AKeptToneComesBackExactlyUnderItsOwnKeyOnly)
{
    Cache().Store(id_, tone_);
    const auto kept = Cache().Find(id_);
    ASSERT_TRUE(kept);
    EXPECT_EQ(0, std::memcmp(kept->data(), tone_.data(), tone_.size() * sizeof(float)));
    EXPECT_EQ(kept->size(), tone_.size());

    // Each entry changes a single field, so a hit names the field missing from the key. Floats
    // near 9623.51 lie about 0.00098 apart, so adding 0.001 moves even the largest by one step,
    // and a key written with too few digits would still match.
    const std::vector<std::pair<const char*, std::function<void(ToneId&)>>> others = {
        {"program", [](ToneId& id) { ++id.program; }},
        {"key", [](ToneId& id) { ++id.key; }},
        {"velocity", [](ToneId& id) { --id.velocity; }},
        {"length", [](ToneId& id) { ++id.frames; }},
        {"attack", [](ToneId& id) { id.shape.attackOffset += 0.001f; }},
        {"start", [](ToneId& id) { ++id.shape.startOffset; }},
        {"tremolo", [](ToneId& id) { id.shape.tremoloOffset = 0; }},
        {"level", [](ToneId& id) { id.shape.attenuation += 0.0001f; }},
        {"key shift", [](ToneId& id) { id.shape.keyShift = 0; }},
    };
    for (const auto& [what, change] : others) {
        ToneId other = id_;
        change(other);
        EXPECT_FALSE(Cache().Find(other)) << what;
    }
    EXPECT_FALSE(Cache(44100).Find(id_)) << "another output rate";
    EXPECT_FALSE(ToneCache(Scratch("tones"), "font.sf2\t100\t8", 48000).Find(id_)) << "a changed SoundFont";
    ToneCache nameless(Scratch("tones"), "", 48000);
    nameless.Store(id_, tone_);
    EXPECT_FALSE(nameless.Find(id_)) << "a SoundFont that cannot be identified keeps nothing";
}

TEST_F(ToneCacheTest, ADamagedOrForeignFileIsNotTakenAndIsKeptAnew)
{
    // The changed sample flips one bit five bytes from the end and keeps the length, so a size
    // check alone would not notice it. "No samples" keeps the first line with its newline and
    // nothing after it.
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"cut short", [](std::string& bytes) { bytes.pop_back(); }},
        {"one more byte", [](std::string& bytes) { bytes.push_back('\0'); }},
        {"a sample changed", [](std::string& bytes) { bytes[bytes.size() - 5] ^= 0x01; }},
        {"another format", [](std::string& bytes) { bytes[bytes.find(' ') + 1] = '0'; }},
        {"no samples", [](std::string& bytes) { bytes = bytes.substr(0, bytes.find('\n') + 1); }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const auto& [what, damage] : damages) {
        std::filesystem::remove_all(Scratch("tones"));
        Cache().Store(id_, tone_);
        const auto files = KeptTones(Scratch("tones"));
        ASSERT_EQ(files.size(), 1u);
        std::string bytes = Bytes(files[0]);
        damage(bytes);
        // The temporary stream closes at the end of this statement, so the spoilt bytes are in the
        // file before Find reads it.
        std::ofstream(files[0], std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(Cache().Find(id_)) << what;
        // A file for this tone is still there, so Store must replace it and not take its presence
        // as proof that the tone is kept.
        Cache().Store(id_, tone_);
        EXPECT_TRUE(Cache().Find(id_)) << what << ", kept again";
    }
    std::ofstream(Scratch("blocked")) << "a file where the folder would be";
    EXPECT_NO_THROW(ToneCache(Scratch("blocked"), "font.sf2\t100\t7", 48000).Store(id_, tone_));
}

TEST_F(ToneCacheTest, PastItsLimitTheTonesUsedLongestAgoAreDropped)
{
    Cache().Store(id_, tone_);
    // The size is measured, so the limit below follows the file format. Three times that size
    // holds exactly three such tones, and a fourth goes over.
    const std::uintmax_t oneTone = std::filesystem::file_size(KeptTones(Scratch("tones"))[0]);
    std::filesystem::remove_all(Scratch("tones"));
    const ToneCache cache = Cache(48000, 3 * oneTone);
    // Three tones of as long a file as the first, made a minute apart.
    std::vector<ToneId> ids(3, id_);
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int i = 0; i < 3; ++i) {
        const auto before = KeptTones(Scratch("tones"));
        ids[static_cast<std::size_t>(i)].frames += i;
        cache.Store(ids[static_cast<std::size_t>(i)], tone_);
        const auto after = KeptTones(Scratch("tones"));
        std::vector<std::filesystem::path> made;
        // The test does not know how a tone's file is named, so it finds the new one as the
        // difference between the listings before and after the Store.
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(made));
        ASSERT_EQ(made.size(), 1u);
        // The times become 3, 2 and 1 minutes ago; the stores alone would lie too close together
        // for a sure order.
        std::filesystem::last_write_time(made[0], now - std::chrono::minutes(3 - i));
    }
    // The first one used again, then a fourth one made.
    ASSERT_TRUE(cache.Find(ids[0]));
    ToneId fourth = id_;
    fourth.frames += 3;
    cache.Store(fourth, tone_);
    EXPECT_TRUE(cache.Find(ids[0])) << "used again, so not the oldest";
    EXPECT_FALSE(cache.Find(ids[1])) << "the oldest is dropped";
    EXPECT_TRUE(cache.Find(ids[2]));
    EXPECT_TRUE(cache.Find(fourth));
    EXPECT_EQ(KeptTones(Scratch("tones")).size(), 3u);
}

// A copy of the SoundFont that can be spoilt after a cold start: its head
// and its identity (size and modification time) stay, FluidSynth can no
// longer load it.
class WarmStart : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        soundFont_ = Scratch("gm.sf2");
        shapes_ = Scratch("cache/tone-shapes.tsv");
        std::filesystem::copy_file(LocateSoundFont({}), soundFont_);
        WriteMorseMidi({.text = "PARIS 73", .speed = 150}, Scratch("text.mid"));
        request_.parts = {{Scratch("text.mid"), 0.1}};
        request_.soundFont = soundFont_;
        request_.sampleRate = 48000;
    }

    // All exports go to the same output, so each successful one overwrites the one before and its
    // bytes are read back at once. An empty path means an export without a cache.
    std::string Exported(const std::filesystem::path& shapeCache)
    {
        request_.toneShapeCache = shapeCache;
        request_.output = Scratch("text.wav");
        ExportAudio(request_);
        return Bytes(request_.output);
    }

    void SpoilSoundFont() const
    {
        const auto modified = std::filesystem::last_write_time(soundFont_);
        {
            std::fstream file(soundFont_, std::ios::binary | std::ios::in | std::ios::out);
            // Opening with in and out does not truncate. Bytes 12 to 4107 are zeroed, after the
            // 12-byte RIFF header, so the size stays as long as the file is longer than that.
            file.seekp(12);
            const std::string zeros(4096, '\0');
            file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        }
        // This waits until the inner block has closed the stream, because the last flush would
        // otherwise set a new time and the kept tones would no longer match.
        std::filesystem::last_write_time(soundFont_, modified);
    }

    std::filesystem::path soundFont_;
    std::filesystem::path shapes_;
    ExportRequest request_;
};

TEST_F(WarmStart, AWarmExportSoundsByteForByteAsAColdOneAndLoadsNoSoundFont)
{
    const std::string uncached = Exported({});
    const std::string cold = Exported(shapes_);
    EXPECT_TRUE(cold == uncached) << "keeping the tones changes nothing of the cold export";
    const auto kept = KeptTones(Scratch("cache/tones"));
    ASSERT_GE(kept.size(), 2u) << "a dot and a dash at least";
    EXPECT_TRUE(Exported(shapes_) == cold) << "warm";

    std::filesystem::remove(kept[0]);
    EXPECT_TRUE(Exported(shapes_) == cold) << "one tone rendered among the kept ones";
    // The export after this must put a good file back, since once the SoundFont is spoilt no tone
    // can be rendered.
    std::ofstream(kept[1], std::ios::binary | std::ios::app) << "x";
    EXPECT_TRUE(Exported(shapes_) == cold) << "a damaged tone rendered anew";

    SpoilSoundFont();
    EXPECT_TRUE(Exported(shapes_) == cold) << "warm, with a SoundFont that would not load";
    {
        AudioEngine engine({.soundFont = soundFont_, .driver = "null", .toneShapeCache = shapes_});
        MediaPlayerText player(engine);
        player.SetFileName(QString::fromStdString(request_.parts[0].midiFile.string()));
        EXPECT_NO_THROW(player.Open()) << "the player's tones are kept too";
    }
    // An earlier export wrote this tone again under the same name, so it can be removed a second
    // time.
    std::filesystem::remove(kept[0]);
    try {
        Exported(shapes_);
        ADD_FAILURE() << "a missing tone loads the SoundFont, which is spoilt";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::SoundFontUnloadable);
        EXPECT_NE(std::string(error.what()).find(soundFont_.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(Bytes(request_.output), cold) << "the failed export leaves the file as it was";
}

} // namespace
} // namespace zorvik::test
