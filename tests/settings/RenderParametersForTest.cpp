// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RenderParametersFor.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Checks how stored settings, possibly edited by hand, become the parameters of a rendered MIDI
// file. A row holds five values to put in and the five that must come out. The parameterised test
// puts four of them into the settings, passes the speed as an argument and finally renders the
// result. The Farnsworth test takes the longer way instead: it stores the speed as digits and
// converts it with RenderSpeed first, so that both speeds go through the same conversion.
struct EditedValues {
    const char* name;
    int channel, program, tone, pause, speed;
    int expectedChannel, expectedProgram, expectedTone, expectedPause, expectedSpeed;
};

// Needs no state of its own; it only ties the rows to the test.
class RenderParametersForEdited : public testing::TestWithParam<EditedValues> {};

TEST_P(RenderParametersForEdited, BringsEveryValueIntoWhatTheFileCanHold)
{
    const EditedValues& values = GetParam();
    TransmissionSettings settings;
    settings.MidiChanell = values.channel;
    settings.MidiPatch = values.program;
    settings.Tone = values.tone;
    settings.PauseDelay = values.pause;
    // A head that differs from the default "VVV=", so the comparison of the framing below shows
    // that it was carried over and not built anew.
    settings.framing.HeadText = "QRV";
    settings.framing.HeadStandard = false;

    const RenderParameters parameters = RenderParametersFor(settings, "PARIS", "temp.mid", values.speed);

    EXPECT_EQ(parameters.channel, values.expectedChannel);
    EXPECT_EQ(parameters.program, values.expectedProgram);
    EXPECT_EQ(parameters.tone, values.expectedTone);
    EXPECT_EQ(parameters.pauseFactor, values.expectedPause);
    EXPECT_EQ(parameters.speed, values.expectedSpeed);
    EXPECT_EQ(parameters.text, "PARIS");
    EXPECT_EQ(parameters.path, "temp.mid");
    EXPECT_EQ(parameters.framing, settings.framing);
    // "MThd" opens every standard MIDI file. Getting it shows that the renderer accepts the
    // adjusted values.
    EXPECT_EQ(RenderMidiBytes(parameters).substr(0, 4), "MThd");
}

// Values beyond a limit end at that limit: channel 99 at 15, tone 500 at 110, speed 0 at 5. An
// even pause goes down to the odd one below, 4 to 3 and 8 to 7. The function at the end uses the
// row's name as the name of the test.
INSTANTIATE_TEST_SUITE_P(
    Values, RenderParametersForEdited,
    testing::Values(EditedValues{"InRange", 9, 101, 88, 7, 120, 9, 101, 88, 7, 120},
                    EditedValues{"AllAbove", 99, 300, 500, 20, 120, 15, 127, 110, 9, 120},
                    EditedValues{"AllBelow", -3, -1, 0, -7, 0, 0, 0, 40, 3, 5},
                    EditedValues{"EvenPauseFour", 0, 70, 73, 4, 50, 0, 70, 73, 3, 50},
                    EditedValues{"EvenPauseSix", 0, 70, 73, 6, 50, 0, 70, 73, 5, 50},
                    EditedValues{"EvenPauseEight", 0, 70, 73, 8, 50, 0, 70, 73, 7, 50},
                    EditedValues{"Edges", 15, 127, 110, 9, 5, 15, 127, 110, 9, 5},
                    EditedValues{"LowEdges", 0, 0, 40, 3, 5, 0, 0, 40, 3, 5}),
    [](const testing::TestParamInfo<EditedValues>& info) { return info.param.name; });

// The Farnsworth speed is converted as the speed is and is off unless it is
// below the rendered speed.
TEST(RenderParametersFor, FarnsworthSpeed)
{
    struct Case {
        bool paris;
        int textType;
        int speed;
        int farnsworth;
        int expectedSpeed;
        int expectedFarnsworth;
    };
    // With the Paris system and type 0, 100 gives 87 and then 85, and 75 gives 65.25 and then 65.
    // Speeds 60 and 59 both end at 50, so the Farnsworth speed is no longer below the other and is
    // switched off, although it was before the conversion.
    const Case cases[] = {
        {false, 0, 100, 75, 100, 75}, {false, 0, 100, 0, 100, 0}, {false, 0, 100, 100, 100, 0},
        {false, 0, 100, 150, 100, 0}, // from an edited store: off, never a refused file
        {true, 0, 100, 75, 85, 65},   {true, 2, 100, 75, 55, 40}, {true, 0, 60, 59, 50, 0},
        {false, 0, 60, 2, 60, 5},     // raised as the speed is
    };
    for (const Case& c : cases) {
        TransmissionSettings settings;
        settings.ParisSystem = c.paris;
        settings.MorseTextType = c.textType;
        // The settings keep the speed as three digits, 100 as 1, 0, 0, and Speed() puts them
        // together again below.
        settings.NumberSpeed = DigitsOf<3>(c.speed);
        settings.FarnsworthSpeed = c.farnsworth;
        const RenderParameters parameters =
            RenderParametersFor(settings, "PARIS", "", RenderSpeed(settings, settings.Speed()));
        EXPECT_EQ(parameters.speed, c.expectedSpeed) << c.speed << "/" << c.farnsworth;
        EXPECT_EQ(parameters.farnsworthSpeed, c.expectedFarnsworth) << c.speed << "/" << c.farnsworth;
    }
}

} // namespace
} // namespace zorvik
