// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/Ladder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorvik {
namespace {

// Plays whole speed ladders and compares every answer's record with values worked out by hand. A
// ladder sends its calls in order: Speed gives the speed of the current call, Repeat may be used
// once before the answer, and Answer scores what was typed and moves the speed for the next call.
// Result can be asked for at the end or midway. The points formula is tested apart from the
// ladder, and the ladder's steps then rely on the same figures.
TEST(Ladder, PointsFollowTheDocumentedFormula)
{
    struct Case {
        int speed, length, wrong;
        bool repeated;
        int points;
    };
    // The cases fit speed * speed * (length - 2 * wrong) / 1000, halved after a repeat, never
    // below 0 and rounded down. For 150, 5, 1 that is 22500 * 3 / 1000 = 67.5, so 67, and 33 with
    // a repeat.
    const Case cases[] = {
        {100, 6, 0, false, 60},  {200, 6, 0, false, 240}, {200, 6, 0, true, 120}, {150, 5, 1, false, 67},
        {150, 5, 1, true, 33},   {100, 6, 3, false, 0},   {100, 4, 7, false, 0},  {399, 12, 0, false, 1910},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LadderPoints(c.speed, c.length, c.wrong, c.repeated), c.points)
            << c.speed << " " << c.length << " " << c.wrong << " " << c.repeated;
}

TEST(Ladder, StepsUpOnARightCopyDownOnAWrongOneWithinItsLimits)
{
    struct Step {
        const char* typed;
        bool repeat;
        int speed; // the call was sent at
        bool right;
        int wrongSymbols;
        int points;
    };
    // Each speed follows from the answer before it: 30 and 40 are copied right, 50 is wrong, and
    // three misses lead down to 20, where the ladder stays.
    const Step steps[] = {
        {"k1abc", false, 30, true, 0, 4},    // lower case counts as right
        {" DL1AB ", false, 40, true, 0, 8},
        {"UA3XY", true, 50, false, 1, 5},    // repeated and one symbol wrong
        {"", false, 40, false, 5, 0},        // a miss
        {"", false, 30, false, 5, 0},
        {"", false, 20, false, 5, 0},        // the lowest speed holds
        {"G4AAA", true, 20, true, 0, 1},
    };
    Ladder ladder({"K1ABC", "DL1AB", "UA3XYZ", "F5ABC", "OH2AB", "OH2AB", "G4AAA"},
                  {.startSpeed = 30, .step = 10, .lowestSpeed = 20, .highestSpeed = 399});
    for (const Step& step : steps) {
        SCOPED_TRACE(ladder.Position());
        ASSERT_FALSE(ladder.Finished());
        EXPECT_EQ(ladder.Speed(), step.speed);
        if (step.repeat) {
            EXPECT_TRUE(ladder.Repeat());
            EXPECT_FALSE(ladder.Repeat()); // once only
        }
        const LadderCall& call = ladder.Answer(step.typed);
        // The record keeps the speed the call was sent at, although Answer has already set the
        // next one.
        EXPECT_EQ(call.speed, step.speed);
        EXPECT_EQ(call.right, step.right);
        EXPECT_EQ(call.repeated, step.repeat);
        EXPECT_EQ(call.wrongSymbols, step.wrongSymbols);
        EXPECT_EQ(call.points, step.points);
    }
    EXPECT_TRUE(ladder.Finished());
    EXPECT_FALSE(ladder.Repeat());
    EXPECT_THROW(ladder.Answer("K1ABC"), std::logic_error); // typing past the end
    const LadderResult result = ladder.Result();
    EXPECT_TRUE(result.finished);
    // Wrong copies can score too: UA3XY adds its 5, while the three misses add nothing.
    EXPECT_EQ(result.points, 4 + 8 + 5 + 1);
    EXPECT_EQ(result.topSpeed, 40); // the fastest right copy, not the fastest call sent
    EXPECT_EQ(result.calls.size(), 7u);
    // The blanks typed around the call are not kept.
    EXPECT_EQ(result.calls[1].typed, "DL1AB");
}

TEST(Ladder, TheHighestSpeedHoldsAndAStoppedLadderReportsWhatWasDone)
{
    Ladder ladder({"K1A", "K1B", "K1C"}, {.startSpeed = 395, .step = 10, .lowestSpeed = 10, .highestSpeed = 399});
    ladder.Answer("K1A");
    // 395 + 10 would be 405, so the limit cuts it to 399; the wrong answer then steps down from
    // 399, not from 405.
    EXPECT_EQ(ladder.Speed(), 399);
    ladder.Answer("K1X");
    EXPECT_EQ(ladder.Speed(), 389);
    const LadderResult stopped = ladder.Result();
    EXPECT_FALSE(stopped.finished);
    EXPECT_EQ(stopped.calls.size(), 2u);
    // The call at 399 was copied wrong, so the top speed remains that of the first call.
    EXPECT_EQ(stopped.topSpeed, 395);
    EXPECT_THROW(Ladder(std::vector<std::string>{}, LadderRules{}), std::invalid_argument);
}

} // namespace
} // namespace zorvik
