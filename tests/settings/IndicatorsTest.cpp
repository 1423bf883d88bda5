// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Indicators.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using FieldAccess = int& (*)(TransmissionSettings&);

// Ties an indicator to the settings field behind it and to the values its arrows may give. The
// table below is the tests' own statement of these ranges, against which the stepping code is
// checked. Stepped() plants a value in the field, moves it once and hands back the result, and the
// tests compare that with a full walk or with fixed cases. The tests of texts, codes and values
// use the same field access to plant a value, in range or not, before they ask what is shown.
struct Range {
    Indicator indicator;
    FieldAccess field;
    int low;
    int high;
    int step;
};

// Makes a lambda without captures, which converts to the plain function pointer FieldAccess. It
// returns a reference, so one accessor serves for reading and writing, also for one element of an
// array such as Number[0].
#define FIELD(expr) [](TransmissionSettings& s) -> int& { return s.expr; }

// The walk below needs `high` to be reachable from `low` in whole steps, as 3, 5, 7, 9 are for the
// pause. The hundreds digit of the speeds ends at 3, which limits a speed to 399, and that of the
// groups at 1, which limits their count to 199.
const Range kRanges[] = {
    {Indicator::TextType, FIELD(MorseTextType), 0, 5, 1},
    {Indicator::Number1, FIELD(Number[0]), 0, 9, 1},
    {Indicator::Number2, FIELD(Number[1]), 0, 9, 1},
    {Indicator::Number3, FIELD(Number[2]), 0, 9, 1},
    {Indicator::Number4, FIELD(Number[3]), 0, 9, 1},
    {Indicator::Speed1, FIELD(NumberSpeed[0]), 0, 3, 1},
    {Indicator::Speed2, FIELD(NumberSpeed[1]), 0, 9, 1},
    {Indicator::Speed3, FIELD(NumberSpeed[2]), 0, 9, 1},
    {Indicator::Pause, FIELD(PauseDelay), 3, 9, 2},
    {Indicator::NoiseType, FIELD(MorseNoiseType), 0, 4, 1},
    {Indicator::Groups1, FIELD(NumberGroupe[0]), 0, 1, 1},
    {Indicator::Groups2, FIELD(NumberGroupe[1]), 0, 9, 1},
    {Indicator::Groups3, FIELD(NumberGroupe[2]), 0, 9, 1},
    {Indicator::CharInGroupe, FIELD(CharInGroupe), 1, 9, 1},
    {Indicator::Channel, FIELD(MidiChanell), 0, 15, 1},
    {Indicator::Patch, FIELD(MidiPatch), 0, 127, 1},
    {Indicator::StartSpeed1, FIELD(StartNumberSpeed[0]), 0, 3, 1},
    {Indicator::StartSpeed2, FIELD(StartNumberSpeed[1]), 0, 9, 1},
    {Indicator::StartSpeed3, FIELD(StartNumberSpeed[2]), 0, 9, 1},
    {Indicator::StopSpeed1, FIELD(StopNumberSpeed[0]), 0, 3, 1},
    {Indicator::StopSpeed2, FIELD(StopNumberSpeed[1]), 0, 9, 1},
    {Indicator::StopSpeed3, FIELD(StopNumberSpeed[2]), 0, 9, 1},
};

#undef FIELD

const Range& RangeOf(Indicator indicator)
{
    for (const Range& r : kRanges)
        if (r.indicator == indicator)
            return r;
    // GoogleTest reports the exception as a failure of the running test, so a forgotten row cannot
    // pass unnoticed.
    throw std::logic_error("indicator missing from the test table");
}

// Steps from `start`; checks that no other field moved and returns the new value.
int Stepped(Indicator indicator, int start, bool up)
{
    const Range& r = RangeOf(indicator);
    TransmissionSettings s;
    // Written straight into the field without a range check, so tests can start from values that
    // the arrows would not produce.
    r.field(s) = start;
    TransmissionSettings expected = s;
    up ? StepUp(s, indicator) : StepDown(s, indicator);
    // The copy was taken before the step. Once it has the stepped field too, it can differ from
    // `s` only if the step touched something else.
    r.field(expected) = r.field(s);
    EXPECT_EQ(s, expected) << "another field moved";
    return r.field(s);
}

TEST(Indicators, ArrowsWalkTheRangeRoundInBothDirections)
{
    // A new indicator without a row here fails at once instead of going untested.
    ASSERT_EQ(std::size(kRanges), static_cast<std::size_t>(kIndicatorCount));
    for (const Range& r : kRanges) {
        std::vector<int> cycle; // low+step, ..., high, low
        // For the pause this collects 5, 7, 9, and the line after the loop adds the 3 it wraps to.
        for (int v = r.low + r.step; v <= r.high; v += r.step)
            cycle.push_back(v);
        cycle.push_back(r.low);
        int value = r.low;
        for (int expected : cycle)
            EXPECT_EQ(value = Stepped(r.indicator, value, true), expected) << static_cast<int>(r.indicator);
        // Going down, the walk starts at `low`, which is the last element of the cycle, so that
        // one is skipped. For the pause the expected values are 9, 7, 5.
        for (auto it = cycle.rbegin() + 1; it != cycle.rend(); ++it)
            EXPECT_EQ(value = Stepped(r.indicator, value, false), *it) << static_cast<int>(r.indicator);
        // The one step still open, from low + step back to low, closes the circle: for the pause
        // from 5 to 3.
        EXPECT_EQ(Stepped(r.indicator, value, false), r.low);
    }
}

TEST(Indicators, StoredValuesOutOfRangeComeBackAtTheFirstStep)
{
    for (const Range& r : kRanges) {
        // One past each end and the limits of int, where adding or subtracting a step before the
        // range check could overflow.
        for (int start : {r.high + 1, r.low - 1, INT_MAX, INT_MIN}) {
            // The side on which the value lies does not matter, only the arrow does: up gives the
            // lowest value, down the highest. A pause of 10 or of 2 becomes 3 going up and 9 going
            // down.
            EXPECT_EQ(Stepped(r.indicator, start, true), r.low) << static_cast<int>(r.indicator) << " " << start;
            EXPECT_EQ(Stepped(r.indicator, start, false), r.high) << static_cast<int>(r.indicator) << " " << start;
        }
    }
}

TEST(Indicators, WrapEdges)
{
    struct Case {
        Indicator indicator;
        int start;
        bool up;
        int result;
    };
    // The even pauses lie within the range but off its steps. They keep their offset while they
    // fit, so 4 goes up to 6, but 8 would reach 10 and wraps to 3, and 4 going down would reach 2
    // and wraps to 9.
    const Case cases[] = {
        {Indicator::Pause, 9, true, 3},
        {Indicator::Pause, 3, false, 9},
        {Indicator::Pause, 5, true, 7},
        {Indicator::Pause, 4, true, 6},
        {Indicator::Pause, 8, true, 3},
        {Indicator::Pause, 4, false, 9},
        {Indicator::CharInGroupe, 9, true, 1},
        {Indicator::CharInGroupe, 1, false, 9},
        {Indicator::CharInGroupe, 0, false, 9},
        {Indicator::CharInGroupe, 0, true, 1},
        {Indicator::Speed1, 3, true, 0},
        {Indicator::Groups1, 1, true, 0},
        {Indicator::Groups1, 0, false, 1},
        {Indicator::Channel, 15, true, 0},
        {Indicator::Patch, 0, false, 127},
        {Indicator::TextType, 0, false, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stepped(c.indicator, c.start, c.up), c.result)
            << static_cast<int>(c.indicator) << " from " << c.start << (c.up ? " up" : " down");
}

TEST(Indicators, DisplayFormats)
{
    struct Case {
        Indicator indicator;
        int value;
        const char* text; // Windows-1251
    };
    // A channel is shown one higher than stored and with at least two digits: 8 gives "09" and -5
    // gives "-04". INT_MAX gives 2147483648, so the sum must be made in a type wider than int. A
    // patch is padded to three digits without counting the sign, hence "-005". The other numbers
    // are shown plain, and the two types have no text.
    const Case cases[] = {
        {Indicator::TextType, 3, ""},           {Indicator::NoiseType, 1, ""},
        {Indicator::Channel, 0, "01"},
        {Indicator::Channel, 8, "09"},          {Indicator::Channel, 9, "10"},
        {Indicator::Channel, 15, "16"},         {Indicator::Channel, 200, "201"},
        {Indicator::Channel, -5, "-04"},        {Indicator::Channel, INT_MAX, "2147483648"},
        {Indicator::Patch, 0, "000"},           {Indicator::Patch, 9, "009"},
        {Indicator::Patch, 99, "099"},          {Indicator::Patch, 100, "100"},
        {Indicator::Patch, 127, "127"},         {Indicator::Patch, -5, "-005"},
        {Indicator::Patch, INT_MIN, "-2147483648"}, {Indicator::Pause, 5, "5"},
        {Indicator::Number4, 7, "7"},           {Indicator::CharInGroupe, 0, "0"},
        {Indicator::Speed2, 12, "12"},          {Indicator::StopSpeed3, -3, "-3"},
    };
    for (const Case& c : cases) {
        TransmissionSettings s;
        RangeOf(c.indicator).field(s) = c.value;
        EXPECT_EQ(IndicatorText(s, c.indicator), c.text) << static_cast<int>(c.indicator) << " " << c.value;
    }
}

// The text and noise types show a code that the window names.
TEST(Indicators, CodesOfTheTypes)
{
    struct Case {
        Indicator indicator;
        int value;
        std::optional<int> code;
    };
    // A type outside its range gives no code, so 6 is empty for the text type and 5 for the noise
    // type. Indicators that show a number have no code even for a valid value.
    const Case cases[] = {
        {Indicator::TextType, 0, 0},          {Indicator::TextType, 5, 5},         {Indicator::TextType, 6, {}},
        {Indicator::TextType, -1, {}},        {Indicator::NoiseType, 0, 0},        {Indicator::NoiseType, 4, 4},
        {Indicator::NoiseType, 5, {}},        {Indicator::NoiseType, INT_MIN, {}}, {Indicator::Channel, 3, {}},
        {Indicator::Number1, 2, {}},
    };
    for (const Case& c : cases) {
        TransmissionSettings s;
        RangeOf(c.indicator).field(s) = c.value;
        EXPECT_EQ(IndicatorCode(s, c.indicator), c.code) << static_cast<int>(c.indicator) << " " << c.value;
    }
}

// What a screen reader's value interface gives: the value as shown and the
// range the arrows go through.
TEST(Indicators, ValuesAndRanges)
{
    struct Case {
        Indicator indicator;
        int stored;
        IndicatorValue value;
    };
    // The braces hold value, lowest, highest and step. The channel's range is shifted like its
    // value, to 1 to 16, and INT_MAX needs 64 bits for the added one. A stored pause of -2 is
    // reported as it is, outside the range given with it, and not pulled to 3.
    const Case cases[] = {
        {Indicator::Speed1, 2, {2, 0, 3, 1}},        {Indicator::Speed2, 9, {9, 0, 9, 1}},
        {Indicator::Groups1, 1, {1, 0, 1, 1}},       {Indicator::Channel, 0, {1, 1, 16, 1}},
        {Indicator::Channel, INT_MAX, {std::int64_t{INT_MAX} + 1, 1, 16, 1}},
        {Indicator::Patch, 71, {71, 0, 127, 1}},     {Indicator::TextType, 3, {3, 0, 5, 1}},
        {Indicator::NoiseType, 4, {4, 0, 4, 1}},     {Indicator::Number1, 9, {9, 0, 9, 1}},
        {Indicator::Pause, -2, {-2, 3, 9, 2}},
    };
    for (const Case& c : cases) {
        TransmissionSettings s;
        RangeOf(c.indicator).field(s) = c.stored;
        const IndicatorValue value = ValueOfIndicator(s, c.indicator);
        EXPECT_EQ(value, c.value) << static_cast<int>(c.indicator) << ": " << value.value << " in " << value.lowest
                                  << ".." << value.highest;
    }
}

} // namespace
} // namespace zorvik
