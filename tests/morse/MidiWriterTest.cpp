// SPDX-License-Identifier: GPL-3.0-or-later
#include "morse/MidiWriter.h"

#include "common/Error.h"
#include "settings/RenderParametersFor.h"

#include "SmfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Takes ints because values above 0x7F would be a narrowing error in a list of signed chars. Zero
// bytes are kept, which a string built from a plain literal would lose.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// The byte counts and tick totals below hold only for the bare text; the default framing would add
// "vvv=" and an ending to it.
FramingOptions NoFraming()
{
    FramingOptions framing;
    framing.HeadNeed = false;
    framing.CodaNeed = false;
    return framing;
}

// The valid starting point of the tests, which copy it and change a field or two. Its numbers
// return in the expected bytes: tone 73 is 0x49 and program 70 is 0x46. Five symbols at 60 a
// minute last 5 seconds.
RenderParameters Paris()
{
    RenderParameters parameters;
    parameters.text = "PARIS";
    parameters.speed = 60;
    parameters.tone = 73;
    parameters.channel = 0;
    parameters.program = 70;
    parameters.pauseFactor = 3;
    parameters.framing = NoFraming();
    return parameters;
}

// The track of «PARIS» with the sign gap given (30 at pause factor 3).
std::string ParisTrack(const std::string& signGap)
{
    // A sound is note, velocity 0x64, its length as a delta, then the same note with velocity 0,
    // which ends it. No status byte appears, since the 0x90 at the end of the track's opening
    // stays in force as running status. A unit is 16 ticks, so a dot lasts 0x10 and a dash 0x30.
    const std::string dot = Bytes({0x49, 0x64, 0x10, 0x49, 0x00});
    const std::string dash = Bytes({0x49, 0x64, 0x30, 0x49, 0x00});
    const std::string p = Bytes({0x10});
    // The opening holds the tempo 0x1C470E, which is 1853198 microseconds a quarter, then the
    // program change and the note-on status with their zero deltas. The gaps between sounds are
    // the deltas of the following notes, so the last dot goes straight into the end-of-track
    // event.
    return Bytes({0x00, 0xFF, 0x51, 0x03, 0x1C, 0x47, 0x0E, 0x00, 0xC0, 0x46, 0x00, 0x90}) +
           dot + p + dash + p + dash + p + dot + signGap + //
           dot + p + dash + signGap +                       //
           dot + p + dash + p + dot + signGap +             //
           dot + p + dot + signGap +                        //
           dot + p + dot + p + dot +                        //
           Bytes({0x00, 0xFF, 0x2F, 0x00});
}

TEST(MidiWriter, ParisFileByteForByte)
{
    // Format 0, one track, division 0x00FF, which is 255 ticks a quarter. The track length 0x63 is
    // 99: 12 opening bytes, 14 sounds of 5, 13 gaps of 1 and 4 closing bytes. With the 22 bytes
    // here the file has 121.
    const std::string header = Bytes({0x4D, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                                      0x01, 0x00, 0xFF, 0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x63});
    const std::string file = RenderMidiBytes(Paris());
    EXPECT_EQ(file.size(), 121u);
    EXPECT_EQ(file, header + ParisTrack(Bytes({0x30})));
}

TEST(MidiWriter, PauseFactorNineStretchesOnlyTheSignGaps)
{
    RenderParameters parameters = Paris();
    parameters.pauseFactor = 9;
    // Nine units are 144 ticks, written as 0x81 0x10 because 144 is 1 * 128 + 16. Each of the four
    // sign gaps takes one byte more, so the track length in the header changes too and is taken
    // from the track itself.
    const std::string track = ParisTrack(Bytes({0x81, 0x10}));
    EXPECT_EQ(RenderMidiBytes(parameters), MidiHeader(static_cast<std::uint32_t>(track.size())) + track);
}

TEST(MidiWriter, LastChannelGivesItsStatusBytes)
{
    RenderParameters parameters = Paris();
    parameters.channel = 15;
    const std::string file = RenderMidiBytes(parameters);
    // Skips the 22 header bytes and the 7 bytes of the tempo event. The channel sits in the low
    // four bits of both status bytes, so 15 turns 0xC0 into 0xCF and 0x90 into 0x9F.
    EXPECT_EQ(file.substr(22 + 7, 5), Bytes({0x00, 0xCF, 0x46, 0x00, 0x9F}));
}

TEST(MidiWriter, VariableLengthQuantities)
{
    struct Case {
        std::uint32_t value;
        std::string bytes;
    };
    // Seven bits go into each byte, highest group first, with the top bit set on all but the last:
    // 304 is 2 * 128 + 48, hence 0x82 0x30. The pairs 127 and 128, 0x3FFF and 0x4000 sit on either
    // side of a change in length, and 0x0FFFFFFF is the largest value four bytes hold.
    const Case cases[] = {
        {0, Bytes({0x00})},          {16, Bytes({0x10})},         {48, Bytes({0x30})},
        {112, Bytes({0x70})},        {127, Bytes({0x7F})},        {128, Bytes({0x81, 0x00})},
        {144, Bytes({0x81, 0x10})},  {304, Bytes({0x82, 0x30})},  {0x3FFF, Bytes({0xFF, 0x7F})},
        {0x4000, Bytes({0x81, 0x80, 0x00})}, {0x0FFFFFFF, Bytes({0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiVarLen(c.value), c.bytes) << c.value;
}

TEST(MidiWriter, NoteEventsAndNominalLength)
{
    // Built with pause factor 7, yet the nominal length counts a sign gap as 3 units: the signs
    // have 31 units and the four gaps 12, and 43 * 16 is 688.
    const NoteEvents paris = BuildNoteEvents("DPTPTPDQDPTQDPTPDQDPDQDPDPD", 73, 0, 7);
    EXPECT_EQ(paris.nominal, 688); // the same for every pause factor
    const NoteEvents word = BuildNoteEvents("DRT", 40, 2, 5);
    // At pause factor 5 the word gap in the bytes is 0x81 0x30, or 176 ticks, while the nominal
    // length below takes the standard 112. That the nominal sum is also 176 is a coincidence.
    EXPECT_EQ(word.bytes, Bytes({0x00, 0x92, 40, 0x64, 0x10, 40, 0x00, 0x81, 0x30, 40, 0x64, 0x30, 40, 0x00}));
    EXPECT_EQ(word.nominal, 16 + 112 + 48);
}

// What a player makes of the file: ticks a quarter, tempo and total ticks.
struct Playback {
    int division = 0;
    std::int64_t tempo = 0;
    std::int64_t ticks = 0;
    // Tempo is in microseconds a quarter, so tempo / division is the length of a tick. For PARIS
    // at 60, 688 * 1853198 / 255 is about 5000000 microseconds, the expected 5 seconds.
    double Seconds() const { return static_cast<double>(ticks) * tempo / division / 1e6; }
    double TickSeconds() const { return static_cast<double>(tempo) / division / 1e6; }
};

Playback Read(const std::string& file)
{
    const fuzz::SmfResult read = fuzz::ReadSmf(file);
    // An ASSERT cannot be used in a function that returns a value, so after a parse error the
    // caller's checks still run on whatever was read.
    EXPECT_EQ(read.error, "");
    return {read.file.division, fuzz::FirstTempo(read.file), static_cast<std::int64_t>(fuzz::TotalTicks(read.file))};
}

// Every file lasts symbols/speed minutes at pause factor 3. A tempo that fits
// three bytes keeps the standard division and its exact value; a larger one
// gets a smaller division instead.
TEST(MidiWriter, TempoAndDuration)
{
    // Marks the cases whose tempo at division 255 would exceed 0xFFFFFF; a real tempo is never 0.
    constexpr std::int64_t kTooLarge = 0;
    struct Case {
        const char* text;
        int speed;
        int symbols;
        std::int64_t standardTempo;
    };
    // The standard tempo is seconds / nominal ticks * 255e6. PARIS at 300 lasts 1 second over 688
    // ticks, which gives 370639.5 and rounds to 370640. EEEEE at 16 lasts 18.75 seconds over 272
    // ticks, which gives 17578125 and does not fit.
    const Case cases[] = {
        {"PARIS", 60, 5, 1853198},
        {"PARIS", 300, 5, 370640},
        {"E", 57, 1, 16776316}, // 1/57*60/16*255e6 = 16 776 315.8, just inside
        {"E", 56, 1, kTooLarge},
        {"E", 50, 1, kTooLarge},
        {"E", 5, 1, kTooLarge},
        {"PARIS", 5, 5, kTooLarge},
        {"EEEEE", 16, 5, kTooLarge},
    };
    for (const Case& c : cases) {
        RenderParameters parameters = Paris();
        parameters.text = c.text;
        parameters.speed = c.speed;
        const Playback playback = Read(RenderMidiBytes(parameters));
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.speed));
        if (c.standardTempo == kTooLarge) {
            EXPECT_LT(playback.division, 255);
            EXPECT_LE(playback.tempo, 0xFFFFFF);
            // The largest division that fits: one more would not.
            EXPECT_GT(static_cast<double>(playback.tempo) / playback.division * (playback.division + 1),
                      0xFFFFFF - 1.0);
        } else {
            EXPECT_EQ(playback.division, 255);
            EXPECT_EQ(playback.tempo, c.standardTempo);
        }
        // Tempo is a whole number, so the length can only be met approximately; one tick is the
        // margin.
        EXPECT_NEAR(playback.Seconds(), 60.0 * c.symbols / c.speed, playback.TickSeconds());
    }
}

TEST(MidiWriter, ParametersTheFileCannotHold)
{
    struct Case {
        const char* name;
        void (*change)(RenderParameters&);
        const char* detail;
    };
    // Each case spoils one field of a valid set. The error kind is the same for all, so the detail
    // is what proves that the intended check refused it. The Farnsworth limit is strict: 61 is
    // refused beside speed 60, while a value equal to the speed is accepted, as a later test
    // shows.
    const Case cases[] = {
        {"channel -1", [](RenderParameters& p) { p.channel = -1; }, "MIDI channel"},
        {"channel 16", [](RenderParameters& p) { p.channel = 16; }, "MIDI channel"},
        {"program -1", [](RenderParameters& p) { p.program = -1; }, "MIDI program"},
        {"program 128", [](RenderParameters& p) { p.program = 128; }, "MIDI program"},
        {"note -1", [](RenderParameters& p) { p.tone = -1; }, "note"},
        {"note 128", [](RenderParameters& p) { p.tone = 128; }, "note"},
        {"pause 4", [](RenderParameters& p) { p.pauseFactor = 4; }, "pause factor"},
        {"pause 1", [](RenderParameters& p) { p.pauseFactor = 1; }, "pause factor"},
        {"pause 11", [](RenderParameters& p) { p.pauseFactor = 11; }, "pause factor"},
        {"speed 0", [](RenderParameters& p) { p.speed = 0; }, "speed"},
        {"speed -5", [](RenderParameters& p) { p.speed = -5; }, "speed"},
        {"Farnsworth above the speed", [](RenderParameters& p) { p.farnsworthSpeed = 61; }, "Farnsworth speed"},
        {"Farnsworth -1", [](RenderParameters& p) { p.farnsworthSpeed = -1; }, "Farnsworth speed"},
    };
    for (const Case& c : cases) {
        RenderParameters parameters = Paris();
        c.change(parameters);
        try {
            RenderMidiBytes(parameters);
            ADD_FAILURE() << c.name << " was rendered";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::InvalidParameter) << c.name;
            EXPECT_EQ(error.detail(), c.detail) << c.name;
        }
    }
}

// The silences of a file in order: the delta before each sound after the first.
std::vector<std::uint32_t> Silences(const std::string& file)
{
    const fuzz::SmfResult read = fuzz::ReadSmf(file);
    std::vector<std::uint32_t> silences;
    bool sounded = false;
    for (const fuzz::SmfEvent& event : read.file.events) {
        // A note-on with velocity 0 ends a sound, and its delta is the length of that sound, so it
        // must not be taken for a silence.
        const bool noteOn = event.status >= 0x90 && event.status <= 0x9F && event.data.size() == 2 &&
                            event.data[1] != 0;
        if (noteOn && sounded)
            silences.push_back(event.delta);
        // Set after the test above, so the delta before the first sound is left out.
        sounded = sounded || noteOn;
    }
    return silences;
}

// With a Farnsworth speed f below the speed c the signs keep the tick of
// c, and the text lasts symbols/f minutes. The extra time T(f) - T(c) goes
// into the gaps in shares, 3 a sign gap and 7 a word gap; in seconds, a sign
// gap is 3 units + 3 (T(f) - T(c)) / shares, a word gap 7 units + 7 (...).
TEST(MidiWriter, FarnsworthGapsFollowTheFormula)
{
    struct Case {
        const char* text;
        bool framing;
        bool paris;
        int speed;      // in the units of the system
        int farnsworth; // likewise
        int pauseFactor;
    };
    // The cases cover sign gaps alone, a word gap alone, both together, framing, and a pair that
    // becomes equal when converted. Pause factors other than 3 are mixed in to show that they
    // leave stretched gaps alone.
    const Case cases[] = {
        {"PARIS PARIS PARIS", false, false, 100, 75, 3},
        {"PARIS PARIS PARIS", false, true, 100, 75, 3}, // 85 and 65 characters a minute
        {"PARIS", false, false, 100, 50, 3},           // one word: sign gaps only
        {"KMKKM MMKMK KMMKK", false, false, 150, 40, 9}, // the pause factor does not apply
        {"ABC DEF", true, false, 399, 5, 3},            // framing on, the widest pair
        {"QXZ 09", false, true, 60, 59, 5},            // converted: 50 and 50 after rounding off
        {"E E", false, false, 60, 30, 3},               // a word gap alone
    };
    for (const Case& c : cases) {
        TransmissionSettings settings;
        settings.ParisSystem = c.paris;
        settings.NumberSpeed = DigitsOf<3>(c.speed);
        settings.FarnsworthSpeed = c.farnsworth;
        settings.PauseDelay = c.pauseFactor;
        settings.framing = c.framing ? FramingOptions{} : NoFraming();
        const RenderParameters parameters =
            RenderParametersFor(settings, c.text, "", RenderSpeed(settings, settings.Speed()));
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(parameters.speed) + "/" +
                     std::to_string(parameters.farnsworthSpeed));

        const std::string file = RenderMidiBytes(parameters);
        const Playback playback = Read(file);
        const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));
        const double standard = 60.0 * stream.symbolCount / parameters.speed;
        // With equal speeds there is no extra time to share out, and the pause factor counts
        // again, so the formula below would not fit; the file must then equal the one with the
        // setting off.
        if (!parameters.Stretched()) {
            // Converted to the same speed: off, pause factor and all.
            RenderParameters off = parameters;
            off.farnsworthSpeed = 0;
            EXPECT_EQ(file, RenderMidiBytes(off));
            continue;
        }
        const double whole = 60.0 * stream.symbolCount / parameters.farnsworthSpeed;
        EXPECT_NEAR(playback.Seconds(), whole, playback.TickSeconds());
        // PlayingSeconds is held to the exact length, while the file above may be off by the
        // rounding to whole ticks.
        EXPECT_NEAR(PlayingSeconds(parameters), whole, 1e-9);

        const auto& elements = stream.elements;
        const double signGaps = static_cast<double>(std::count(elements.begin(), elements.end(), 'Q'));
        const double wordGaps = static_cast<double>(std::count(elements.begin(), elements.end(), 'R'));
        // At 16 ticks a unit this is the length of the text in units, with 3 for a sign gap and 7
        // for a word gap.
        const double nominalUnits = static_cast<double>(BuildNoteEvents(elements, 73, 0, 3).nominal) / 16;
        const double unit = standard / nominalUnits;
        // For PARIS at 100 and 50 characters a minute the text grows from 3 to 6 seconds. Four
        // sign gaps make 12 shares of 0.25 seconds; a unit is 3 / 43, about 0.07 seconds, so a
        // sign gap lasts about 0.21 + 0.75 = 0.96 seconds.
        const double perShare = (whole - standard) / (3 * signGaps + 7 * wordGaps);
        // The order must match the string "PQR" searched below, whose position is the index here.
        // P has no share: gaps inside a sign keep the full speed.
        const double expected[] = {unit, 3 * unit + 3 * perShare, 7 * unit + 7 * perShare}; // P Q R
        const std::vector<std::uint32_t> silences = Silences(file);
        std::size_t next = 0;
        for (char element : elements) {
            const std::size_t kind = std::string_view("PQR").find(element);
            if (kind == std::string_view::npos)
                continue;
            // Stops the test before an index past the end if the file has fewer silences than the
            // stream has gaps; the check after the loop catches a surplus.
            ASSERT_LT(next, silences.size());
            EXPECT_NEAR(silences[next] * playback.TickSeconds(), expected[kind], playback.TickSeconds())
                << element << " at silence " << next;
            ++next;
        }
        EXPECT_EQ(next, silences.size());
    }
}

// Off, or at the speed itself, every byte is as without the setting; on, the
// file is the same at every pause factor.
TEST(MidiWriter, FarnsworthOffChangesNoByteAndOnIgnoresThePauseFactor)
{
    for (const int pauseFactor : {3, 9}) {
        RenderParameters parameters = Paris();
        parameters.pauseFactor = pauseFactor;
        const std::string off = RenderMidiBytes(parameters);
        // Equal speeds count as off, so the pause factor still has its effect here.
        parameters.farnsworthSpeed = parameters.speed;
        EXPECT_EQ(RenderMidiBytes(parameters), off) << pauseFactor;
    }
    RenderParameters three = Paris();
    three.farnsworthSpeed = 40;
    RenderParameters nine = three;
    nine.pauseFactor = 9;
    EXPECT_EQ(RenderMidiBytes(three), RenderMidiBytes(nine));
    // Shows that the setting does change the file; the equality above alone would also hold if
    // both the setting and the pause factor were ignored.
    EXPECT_NE(RenderMidiBytes(three), RenderMidiBytes(Paris()));
}

// "A B" is DPT R TPDPDPD: A ends at tick 80, the word gap at 192 (pause
// factor 3) or 384 (9), of 336 or 528 in all.
TEST(MidiWriter, ElementsSoundedFollowTheTicksOfTheFile)
{
    struct Case {
        int pauseFactor;
        double fraction;
        std::size_t elements;
    };
    // An element counts once its end is reached: at tick 79 the dash of A still sounds, so only D
    // and P are done, and at 80 there are three. The fraction 0.6 is tick 201.6 of 336, past the
    // word gap, but 316.8 of 528, still inside it. Fractions outside 0 to 1 act as the nearer end.
    const Case cases[] = {
        {3, 0.0, 0}, {3, 79.0 / 336, 2}, {3, 80.0 / 336, 3}, {3, 0.6, 4},
        {9, 0.6, 3}, {9, 1.0, 11},       {3, 1.5, 11},       {3, -1.0, 0},
    };
    for (const Case& c : cases) {
        RenderParameters parameters = Paris();
        parameters.text = "A B";
        parameters.framing = NoFraming();
        parameters.pauseFactor = c.pauseFactor;
        EXPECT_EQ(ElementsSounded(parameters, c.fraction), c.elements) << c.pauseFactor << " " << c.fraction;
    }
    RenderParameters nothing = Paris();
    // A text without signs has no length to take a fraction of, and the answer is 0.
    nothing.text = "---";
    nothing.framing = NoFraming();
    EXPECT_EQ(ElementsSounded(nothing, 0.5), 0u);
}

// Stretched gaps move the ends: half of a slow "A B" is still in its word gap.
TEST(MidiWriter, ElementsSoundedFollowFarnsworthGaps)
{
    RenderParameters parameters = Paris();
    parameters.text = "A B";
    parameters.framing = NoFraming();
    const std::size_t standard = ElementsSounded(parameters, 0.6);
    // At 15 a minute the text lasts 8 seconds instead of 2, and its only gap takes all 6 extra: A
    // ends after 0.48 seconds and the gap after 7.14, so 0.6 of the whole, 4.8 seconds, falls
    // within the gap.
    parameters.farnsworthSpeed = parameters.speed / 4;
    EXPECT_EQ(standard, 4u);
    EXPECT_EQ(ElementsSounded(parameters, 0.6), 3u);
}

// A single sign has no gap to stretch: it keeps the speed.
TEST(MidiWriter, FarnsworthLeavesATextWithoutGapsAsItIs)
{
    RenderParameters parameters = Paris();
    parameters.text = "K";
    const std::string off = RenderMidiBytes(parameters);
    // K has gaps only inside the sign, so there are no shares to divide the extra time by. It
    // lasts 1 second as at 60, not the 2 seconds that 30 a minute would ask for.
    parameters.farnsworthSpeed = 30;
    EXPECT_EQ(RenderMidiBytes(parameters), off);
    EXPECT_NEAR(PlayingSeconds(parameters), 1.0, 1e-9);
}

// Gives each test an empty folder named after it, so that Entries() can count exactly what
// WriteMidiFile leaves there, including a stray temporary file.
class MidiFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("zorvik-midi-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, which would upset the counts of
        // entries.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Contents(const fs::path& path)
    {
        // Binary mode, here and in Put, keeps the bytes as they are on platforms that translate
        // line ends.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const fs::path& path, const std::string& bytes)
    {
        // The unnamed stream is destroyed at the end of the statement, so the file is closed
        // before the test goes on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<fs::path> Entries() const
    {
        return {fs::directory_iterator(folder_), fs::directory_iterator()};
    }

    fs::path folder_;
};

TEST_F(MidiFileTest, RenderingTwiceReplacesTheFile)
{
    RenderParameters parameters = Paris();
    parameters.path = folder_ / "temp.mid";
    WriteMidiFile(parameters);
    EXPECT_EQ(Contents(parameters.path), RenderMidiBytes(parameters));
    // The second file is shorter than the first, so a tail left over from PARIS would show in the
    // comparison.
    parameters.text = "E";
    WriteMidiFile(parameters);
    EXPECT_EQ(Contents(parameters.path), RenderMidiBytes(parameters));
    EXPECT_EQ(Entries().size(), 1u) << "a temporary file was left behind";
}

TEST_F(MidiFileTest, NothingSendableWritesNoFile)
{
    RenderParameters parameters = Paris();
    parameters.path = folder_ / "temp.mid";
    parameters.text = "---";
    // An existing file with known contents shows that the refusal comes before the target is
    // touched.
    Put(parameters.path, "old");
    try {
        WriteMidiFile(parameters);
        ADD_FAILURE() << "a text without signs was rendered";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::EmptyText);
    }
    EXPECT_EQ(Contents(parameters.path), "old");
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(MidiFileTest, FailedWriteLeavesNoHalfFile)
{
    fs::create_directory(folder_ / "taken.mid");
    // Two ways to fail: a parent folder that does not exist, and a target name already held by a
    // folder.
    const fs::path targets[] = {folder_ / "missing" / "temp.mid", folder_ / "taken.mid"};
    for (const fs::path& target : targets) {
        RenderParameters parameters = Paris();
        parameters.path = target;
        try {
            WriteMidiFile(parameters);
            ADD_FAILURE() << target << " was written";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::FileWrite) << target;
            // The error must name the path the caller asked for, not that of a temporary file.
            EXPECT_EQ(error.path(), target.string());
            EXPECT_FALSE(error.detail().empty()) << target;
        }
    }
    // The one entry is the folder taken.mid itself, so the missing parent was not created either.
    // The check must stop the test on failure, as is_empty throws when its path is gone.
    ASSERT_EQ(Entries().size(), 1u) << "a temporary file was left behind";
    EXPECT_TRUE(fs::is_empty(folder_ / "taken.mid"));
}

} // namespace
} // namespace zorvik
