// SPDX-License-Identifier: GPL-3.0-or-later
// The tone shapes kept between runs: read back exactly, only for the same
// SoundFont as it was, damaged lines skipped, and used by the engine and
// the export alike.
#include "SoundFixture.h"

#include "playback/MediaPlayerText.h"
#include "playback/engine/AudioExport.h"
#include "playback/engine/SoundFontLocator.h"
#include "playback/engine/ToneShapeCache.h"

#include <QLoggingCategory>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace zorvik::test {
namespace {

// The shaper's probes while it lives, counted by their log lines (the
// engine's worker thread may log too).
class ProbeCount {
public:
    // qInstallMessageHandler takes a plain function without an object, so the count is static and
    // starts from zero here; two ProbeCounts alive at once would share it. The filter rule makes
    // sure the info lines reach the handler.
    ProbeCount()
    {
        probes_ = 0;
        QLoggingCategory::setFilterRules("zorvik.sound.info=true");
        previous_ = qInstallMessageHandler(&Count);
    }
    ~ProbeCount()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
    }
    int Probes() const { return probes_; }

private:
    // While installed it takes the place of the previous handler and passes nothing on, so other
    // messages are dropped during the test.
    static void Count(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && std::string_view(context.category) == "zorvik.sound" && message.startsWith("probing"))
            ++probes_;
    }

    static inline std::atomic<int> probes_ = 0;
    QtMessageHandler previous_;
};

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ToneShapeCacheTest : public SoundTest {
protected:
    // A few bytes of text do as SoundFonts here, since the cache only has to identify the file,
    // not load it.
    void SetUp() override
    {
        SoundTest::SetUp();
        std::ofstream(Scratch("a.sf2")) << "first";
        std::ofstream(Scratch("b.sf2")) << "second";
    }

    const ToneShape odd_{-9623.51f, 1700, -12.5f, 311.0625f, -12};
};

TEST_F(ToneShapeCacheTest, AShapeComesBackExactlyForItsSoundFontOnly)
{
    const auto file = Scratch("cache/tone-shapes.tsv");
    // Two objects write to one file in turn, so the second Store must keep the line of the first,
    // though it belongs to another SoundFont.
    ToneShapeCache(file, Scratch("a.sf2")).Store(70, 73, odd_);
    ToneShapeCache(file, Scratch("b.sf2")).Store(19, 60, ToneShape{});
    const ToneShapeCache again(file, Scratch("a.sf2"));
    EXPECT_EQ(again.Find(70, 73), odd_);
    EXPECT_FALSE(again.Find(19, 60)) << "another SoundFont's line";
    // A shape of default values is still a kept shape: an empty optional would not compare equal
    // to it.
    EXPECT_EQ(ToneShapeCache(file, Scratch("b.sf2")).Find(19, 60), ToneShape{}) << "kept by the other's store";
}

TEST_F(ToneShapeCacheTest, AChangedSoundFontMatchesNoLine)
{
    const auto file = Scratch("tone-shapes.tsv");
    ToneShapeCache(file, Scratch("a.sf2")).Store(70, 73, odd_);
    // The path stays and the size grows from 5 to 11 bytes, which must be enough to miss.
    std::ofstream(Scratch("a.sf2"), std::ios::app) << " grown";
    EXPECT_FALSE(ToneShapeCache(file, Scratch("a.sf2")).Find(70, 73));
}

TEST_F(ToneShapeCacheTest, DamagedLinesAreSkippedAndAnUnwritableCacheIsNoFailure)
{
    const auto file = Scratch("tone-shapes.tsv");
    ToneShapeCache(file, Scratch("a.sf2")).Store(70, 73, odd_);
    std::stringstream original;
    original << std::ifstream(file).rdbuf();
    const std::string line = original.str().substr(0, original.str().find('\n'));
    // The prefix is all that stands before the program and key, so the lines added below belong to
    // the right SoundFont and must be turned down for their numbers alone.
    const std::string prefix = line.substr(0, line.rfind("\t70\t"));
    // One line has words for numbers, one a program of 200 where MIDI ends at 127, one two values
    // where a shape has five, and one is no record at all. The good line comes first and must
    // survive them.
    std::ofstream(file, std::ios::app) << prefix << "\t19\tnot numbers\n"
                                       << prefix << "\t200\t73\t1\t2\t3\t4\t5\n"
                                       << prefix << "\t19\t60\t1\t2\n"
                                       << "\x01\x02 binary\n";
    const ToneShapeCache damaged(file, Scratch("a.sf2"));
    EXPECT_EQ(damaged.Find(70, 73), odd_);
    EXPECT_FALSE(damaged.Find(19, 60));
    std::ofstream(Scratch("folder")) << "a file where the cache's folder should be";
    EXPECT_NO_THROW(ToneShapeCache(Scratch("folder/tone-shapes.tsv"), Scratch("a.sf2")).Store(70, 73, odd_));
}

TEST_F(ToneShapeCacheTest, TheEngineProbesOnceAndThenTakesTheShapesFromTheCache)
{
    const auto file = Scratch("tone-shapes.tsv");
    const auto midi = Scratch("e.mid");
    WriteMorseMidi({.text = "E", .speed = 60}, midi);
    // Each call starts a new engine, so the second can know the changed shape only from the file.
    const auto peak = [&] {
        AudioEngine engine({.soundFont = {}, .driver = "null", .toneShapeCache = file});
        MediaPlayerText player(engine);
        player.SetFileName(QString::fromStdString(midi.string()));
        player.Open();
        const auto tone = engine.Tones().ToneFor(70, 73, 127, 0.1);
        return *std::max_element(tone->begin(), tone->end());
    };
    const float probed = peak();
    ASSERT_TRUE(std::filesystem::exists(file));
    // 60 centibels more attenuation in the cached shape: half the level.
    const ToneShapeCache written(file, LocateSoundFont({}));
    ASSERT_TRUE(written.Find(70, 73));
    ToneShape quieter = *written.Find(70, 73);
    // 60 centibels are 6 dB, a factor of 10^(-60/200) = 0.501.
    quieter.attenuation += 60;
    // The file already has a shape for this program and key, so the later one must win.
    ToneShapeCache(file, LocateSoundFont({})).Store(70, 73, quieter);
    // An engine that probed again would give a ratio near 1, as would one that took the tone kept
    // for the old shape.
    EXPECT_NEAR(peak() / probed, 0.5, 0.05);
}

TEST_F(ToneShapeCacheTest, ExportsAndPlayersProbeAShapeOnceBetweenThemAndSoundTheSame)
{
    const auto file = Scratch("tone-shapes.tsv");
    ExportRequest request;
    request.parts = {{Scratch("e.mid"), 0}};
    WriteMorseMidi({.text = "E", .speed = 60}, request.parts[0].midiFile);
    const auto exported = [&](const std::filesystem::path& cache) {
        request.toneShapeCache = cache;
        request.output = Scratch("e.wav");
        ExportAudio(request);
        return Bytes(request.output);
    };
    const ProbeCount count;
    const std::string probed = exported(file);
    EXPECT_TRUE(exported(file) == probed) << "the cached shape sounds as the probed one";
    EXPECT_EQ(count.Probes(), 1);
    {
        AudioEngine engine({.soundFont = {}, .driver = "null", .toneShapeCache = file});
        MediaPlayerText player(engine);
        player.SetFileName(QString::fromStdString(request.parts[0].midiFile.string()));
        player.Open();
    }
    EXPECT_EQ(count.Probes(), 1) << "the player takes the shape the export probed";
    EXPECT_TRUE(exported({}) == probed) << "an export without a cache sounds the same";
    // Without a cache there is nothing to take over, so this export probes again: 1 + 1 = 2.
    EXPECT_EQ(count.Probes(), 2);
}

TEST_F(ToneShapeCacheTest, TheBackgroundStartMakesTheLikelyTextsTonesBeforeTheFirstOpen)
{
    const auto midi = Scratch("e.mid");
    // Program and key are set explicitly, so a start that ignored the given text and made tones
    // for others would show as a second probe at Open.
    WriteMorseMidi({.text = "E", .speed = 60, .program = 19, .key = 60}, midi);
    const ProbeCount count;
    AudioEngine engine({.soundFont = {}, .driver = "null"});
    engine.StartInBackground(ReadMidiFile(midi));
    ASSERT_TRUE(engine.WaitForStart(std::chrono::seconds(30)));
    // The probe is made before a player exists. The same count after Open shows that the shape was
    // reused, here from the engine itself, as no cache file is given.
    EXPECT_EQ(count.Probes(), 1);
    MediaPlayerText player(engine);
    player.SetFileName(QString::fromStdString(midi.string()));
    player.Open();
    EXPECT_EQ(count.Probes(), 1);
}

} // namespace
} // namespace zorvik::test
