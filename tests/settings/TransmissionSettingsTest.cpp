// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TransmissionSettings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zorvik {
namespace {

// Pins down the settings object from a fresh start to the values the renderer asks for. Speeds and
// group counts are stored as single digits and composed on demand; a composed speed is then
// converted by EffectiveSpeed and raised to a usable minimum by RenderSpeed. Expected results are
// fixed numbers, except for the Paris conversion, which is compared with a second calculation over
// the whole range of speeds. Since stored values may have been edited, digits and types outside
// their ranges are tried as well.
TEST(TransmissionSettings, DefaultsAreThoseOfAFirstStart)
{
    const TransmissionSettings s;
    EXPECT_EQ(s.Number, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(s.Speed(), 50);
    EXPECT_EQ(s.GroupCount(), 50);
    EXPECT_EQ(s.CharInGroupe, 5);
    EXPECT_EQ(s.StartSpeed(), 10);
    EXPECT_EQ(s.StopSpeed(), 390);
    EXPECT_EQ(s.MorseTextType, 0);
    EXPECT_EQ(s.MorseNoiseType, 0);
    EXPECT_EQ(s.PauseDelay, 3);
    EXPECT_EQ(s.MidiChanell, 0);
    EXPECT_EQ(s.MidiPatch, 70);
    EXPECT_EQ(s.Tone, 73);
    EXPECT_EQ(s.textSource, TextSource::Auto);
    EXPECT_FALSE(s.ParisSystem);
    EXPECT_FALSE(s.ProtocolNeed);
    EXPECT_TRUE(s.TrainTextNeed);
    EXPECT_EQ(s.framing.HeadText, "VVV=");
    EXPECT_EQ(s.framing.CodaText, "AR");
    EXPECT_FALSE(s.selection.selectedOnly);
    EXPECT_EQ(s.selection.text, kDefaultSelectionText);
}

TEST(TransmissionSettings, ResetKeepsTrainingTextAndNoiseFiles)
{
    TransmissionSettings s;
    // The values differ from the defaults checked above, so a field that Reset() forgets makes the
    // comparison at the end fail.
    s.Number = {1, 2, 3, 4};
    s.NumberSpeed = {3, 9, 9};
    s.NumberGroupe = {1, 9, 9};
    s.CharInGroupe = 0;
    s.StartNumberSpeed = {1, 1, 1};
    s.StopNumberSpeed = {2, 2, 2};
    s.MorseTextType = 5;
    s.MorseNoiseType = 4;
    s.PauseDelay = 9;
    s.MidiChanell = 15;
    s.MidiPatch = 0;
    s.Tone = 40;
    s.textSource = TextSource::Manual;
    s.ParisSystem = true;
    s.ProtocolNeed = true;
    s.framing.HeadNeed = false;
    s.framing.CodaText = "SK";
    s.selection = {true, "ABC"};
    s.TrainTextNeed = false;
    // The empty third name must keep its place, because a noise type picks its file by position.
    s.noiseFiles = {"a.wav", "b.wav", "", "d.wav"};

    s.Reset();

    // What must be left is a fresh object with just the two kept things put back.
    TransmissionSettings expected;
    expected.TrainTextNeed = false;
    expected.noiseFiles = {"a.wav", "b.wav", "", "d.wav"};
    EXPECT_EQ(s, expected);
}

TEST(TransmissionSettings, ComposedValues)
{
    TransmissionSettings s;
    s.NumberSpeed = {3, 9, 9};
    s.NumberGroupe = {1, 0, 7};
    s.StartNumberSpeed = {0, 4, 0};
    s.StopNumberSpeed = {2, 0, 5};
    EXPECT_EQ(s.Speed(), 399);
    EXPECT_EQ(s.GroupCount(), 107);
    EXPECT_EQ(s.StartSpeed(), 40);
    EXPECT_EQ(s.StopSpeed(), 205);
    // Digits from an edited store cannot overflow the composition.
    s.NumberSpeed = {INT_MAX, INT_MAX, INT_MAX};
    s.NumberGroupe = {INT_MIN, 0, -1};
    // The sum stops at the limits of int instead of wrapping round: three huge digits give
    // INT_MAX, and INT_MIN hundreds with -1 units give INT_MIN.
    EXPECT_EQ(s.Speed(), INT_MAX);
    EXPECT_EQ(s.GroupCount(), INT_MIN);
}

TEST(TransmissionSettings, AutoGroupCountReadsZeroAsFifty)
{
    TransmissionSettings s;
    // Only the count of zero is replaced; 1 stays 1. The last row reaches 50 by its own digits.
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{0, 0, 0}, 50}, {{0, 0, 1}, 1}, {{1, 9, 9}, 199}, {{0, 5, 0}, 50}};
    for (const auto& [digits, count] : cases) {
        s.NumberGroupe = digits;
        EXPECT_EQ(AutoGroupCount(s), count);
    }
}

// speed × factor by a route of its own: the factor read from its decimal
// text into thousandths, the remainder by 5 taken off.
int ReferenceParis(int speed, const std::string& factor)
{
    // Expects a factor with a decimal point. "0.87" gives the fraction "87", filled up to "870",
    // so 870 thousandths. A speed of 100 then makes 87000 / 1000 = 87, and taking off 87 % 5 = 2
    // leaves 85. Whole numbers keep binary rounding out of the reference.
    const std::size_t point = factor.find('.');
    std::string fraction = factor.substr(point + 1);
    fraction.resize(3, '0');
    const long thousandths = std::stol(factor.substr(0, point)) * 1000 + std::stol(fraction);
    const long whole = speed * thousandths / 1000;
    return static_cast<int>(whole - whole % 5);
}

TEST(TransmissionSettings, ParisSpeedIsExactForEverySpeed)
{
    // Matched with `types` by position, not by the type's value: the last two factors belong to
    // the types -1 and 6.
    const char* const factorByType[] = {"0.87", "0.87", "0.56", "0.56", "0.70", "0.70", "0.87", "0.87"};
    const int types[] = {0, 1, 2, 3, 4, 5, -1, 6}; // out-of-range types convert as Latin
    TransmissionSettings s;
    s.ParisSystem = true;
    for (std::size_t t = 0; t < std::size(types); ++t) {
        s.MorseTextType = types[t];
        // 0 to 399 covers all speeds that the three digits can show, as the hundreds end at 3.
        for (int speed = 0; speed <= 399; ++speed)
            ASSERT_EQ(EffectiveSpeed(s, speed), ReferenceParis(speed, factorByType[t]))
                << "type " << types[t] << " speed " << speed;
    }
}

TEST(TransmissionSettings, SpeedExamples)
{
    struct Case {
        bool paris;
        int type;
        int speed;
        int effective;
        int render;
    };
    // Type 2 at speed 5 gives 2.8, which rounds down to 0, and rendering raises that to 5. Type 0
    // at 399 gives 347.13 and so 345. Without the Paris system nothing is rounded, so 399 stays,
    // and only rendering lifts 0 to 5.
    const Case cases[] = {
        {true, 0, 100, 85, 85}, {true, 2, 100, 55, 55}, {true, 4, 100, 70, 70}, {true, 1, 60, 50, 50},
        {true, 3, 60, 30, 30},  {true, 5, 60, 40, 40},  {true, 2, 10, 5, 5},    {true, 2, 5, 0, 5},
        {false, 2, 5, 5, 5},    {false, 0, 0, 0, 5},    {false, 0, 399, 399, 399}, {true, 0, 399, 345, 345},
    };
    for (const Case& c : cases) {
        TransmissionSettings s;
        s.ParisSystem = c.paris;
        s.MorseTextType = c.type;
        EXPECT_EQ(EffectiveSpeed(s, c.speed), c.effective) << c.speed;
        EXPECT_EQ(RenderSpeed(s, c.speed), c.render) << c.speed;
    }
}

// Noise types 1-4 name the four files; any other type, stored or edited,
// has no recording under the texts.
TEST(TransmissionSettings, TheNoiseFileIsTheOneTheTypeNames)
{
    // Type n takes the name at index n - 1. Type 2 is valid but its name is empty, so it looks the
    // same as the types 0, 5 and -1, which have no file.
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {1, "one.wav"}, {2, ""}, {3, "three.wav"}, {4, "four.wav"}, {5, ""}, {-1, ""},
    };
    for (const auto& [type, file] : cases) {
        TransmissionSettings s;
        s.noiseFiles = {"one.wav", "", "three.wav", "four.wav"};
        s.MorseNoiseType = type;
        EXPECT_EQ(s.NoiseFile(), file) << type;
    }
}

} // namespace
} // namespace zorvik
