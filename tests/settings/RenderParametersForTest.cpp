// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RenderParametersFor.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

struct EditedValues {
    const char* name;
    int channel, program, tone, pause, speed;
    int expectedChannel, expectedProgram, expectedTone, expectedPause, expectedSpeed;
};

class RenderParametersForEdited : public testing::TestWithParam<EditedValues> {};

TEST_P(RenderParametersForEdited, BringsEveryValueIntoWhatTheFileCanHold)
{
    const EditedValues& values = GetParam();
    TransmissionSettings settings;
    settings.MidiChanell = values.channel;
    settings.MidiPatch = values.program;
    settings.Tone = values.tone;
    settings.PauseDelay = values.pause;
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
    EXPECT_EQ(RenderMidiBytes(parameters).substr(0, 4), "MThd");
}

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

} // namespace
} // namespace zorvik
