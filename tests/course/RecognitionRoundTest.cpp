// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/RecognitionRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace zorvik::course {
namespace {

TEST(RecognitionRound, ReactionIsThePressAfterTheSignLeftTheOutput)
{
    struct Case {
        double handed, latency, sign, press, reaction;
    };
    const Case cases[] = {
        {1000, 0, 540, 1840, 300},   // no latency: from the end of the sign
        {1000, 120, 540, 1840, 180}, // the output held the sign 120 ms longer
        {0, 250, 60, 200, 0},        // pressed before the sign had sounded
        {5000, 40, 0, 5040, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReactionMilliseconds(c.handed, c.latency, c.sign, c.press), c.reaction) << c.press;
}

TEST(RecognitionRound, SignLengthIsItsUnitsAtTheCharacterSpeed)
{
    EXPECT_DOUBLE_EQ(SignMilliseconds('E', 100), 60);  // one unit: 6000 / 100 ms
    EXPECT_DOUBLE_EQ(SignMilliseconds('K', 100), 540); // - . -: 3 + 1 + 1 + 1 + 3
    EXPECT_DOUBLE_EQ(SignMilliseconds('0', 50), 19 * 120);
    EXPECT_DOUBLE_EQ(SignMilliseconds('#', 100), 0);
}

TEST(RecognitionRound, PlansFiftyDrawsFromItsSymbolsReproducibly)
{
    const RecognitionRound round("KMRS", {0, 0, 4, 2});
    ASSERT_EQ(round.Plan().size(), 50u);
    for (const char symbol : {'K', 'M', 'R', 'S'})
        EXPECT_GT(std::count(round.Plan().begin(), round.Plan().end(), symbol), 4) << symbol;
    EXPECT_EQ(RecognitionRound("KMRS", {0, 0, 4, 2}).Plan(), round.Plan());
    EXPECT_NE(RecognitionRound("KMRS", {0, 0, 4, 3}).Plan(), round.Plan());
    EXPECT_THROW(RecognitionRound("", {0, 0, 0, 0}), std::invalid_argument);
}

// Wrong comes back two places on, slow four; the round keeps its length and
// a repeat past its end falls off.
TEST(RecognitionRound, WrongAndSlowSymbolsComeBackWithinTheRound)
{
    struct Case {
        const char* name;
        int at;        // the answer that is wrong or slow
        bool wrong;
        double reactionMs;
        int comesBackAt; // -1: not again
    };
    const Case cases[] = {
        {"wrong", 0, true, 300, 2},     {"slow", 0, false, 1500, 4},     {"wrong and slow", 7, true, 1500, 9},
        {"just fast enough", 3, false, 1000, -1}, {"wrong at the end", 48, true, 300, -1},
        {"slow near the end", 45, false, 2000, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognitionRound round("KMRSUAPTL", {0, 0, 1, 1});
        const std::vector<char> before = round.Plan();
        for (int i = 0; i < c.at; ++i)
            round.Answer(round.Current(), 200);
        const char shown = round.Current();
        round.Answer(c.wrong ? '?' : static_cast<char>(shown + 32), c.reactionMs); // lower case is right
        std::vector<char> expected = before;
        if (c.comesBackAt >= 0) {
            expected.insert(expected.begin() + c.comesBackAt, shown);
            expected.pop_back();
        }
        EXPECT_EQ(round.Plan(), expected);
    }
}

TEST(RecognitionRound, ResultsPutTheWorstFirstAndTheRoundEndsAtFifty)
{
    RecognitionRound round("KM", {0, 0, 0, 1});
    while (!round.Finished()) {
        const char shown = round.Current();
        // K always right, fast; M wrong every other time it comes.
        const bool wrong = shown == 'M' && round.Answered() % 2 == 0;
        round.Answer(wrong ? 'K' : shown, shown == 'K' ? 200 : 600);
    }
    EXPECT_EQ(round.Answered(), 50);
    round.Answer('K', 100); // after the end: ignored
    const std::vector<SymbolReaction> results = round.Results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].symbol, 'M');
    EXPECT_GT(results[0].errors, 0);
    EXPECT_DOUBLE_EQ(results[0].meanMs, 600);
    EXPECT_EQ(results[1].symbol, 'K');
    EXPECT_EQ(results[1].errors, 0);
    EXPECT_EQ(results[0].shown + results[1].shown, 50);
    EXPECT_THROW(round.Current(), std::logic_error);
}

} // namespace
} // namespace zorvik::course
