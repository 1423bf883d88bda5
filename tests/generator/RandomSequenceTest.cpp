#include "generator/RandomSequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik {
namespace {

std::vector<int> Draws(RandomSequence& sequence, int count)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(sequence.Next());
    return draws;
}

TEST(RandomSequence, FirstTwentyDrawsOfTextNumberZero)
{
    // Plain doubles would give 8 at the fifteenth draw.
    RandomSequence sequence;
    sequence.Seed(1, 26, 0, 0, 0, 0);
    EXPECT_EQ(Draws(sequence, 20),
              (std::vector<int>{5, 18, 22, 8, 10, 25, 24, 4, 11, 17, 6, 10, 3, 22, 7, 21, 24, 12, 1, 7}));
}

TEST(RandomSequence, DigitsAreWeightedN1N4N3N2)
{
    RandomSequence sequence;
    sequence.Seed(1, 26, 1, 2, 3, 4);
    EXPECT_EQ(sequence.state(), 0.1432);
}

TEST(RandomSequence, ShiftedDigitMinusOneStartsBelowZeroAndStaysInRange)
{
    RandomSequence sequence;
    sequence.Seed(27, 36, 0, 0, 0, -1);
    EXPECT_EQ(sequence.state(), -0.01);
    for (int d : Draws(sequence, 1000)) {
        EXPECT_GE(d, 27);
        EXPECT_LE(d, 36);
    }
}

TEST(RandomSequence, UnseededGivesMinusOne)
{
    RandomSequence sequence;
    EXPECT_EQ(sequence.Next(), -1);
    EXPECT_EQ(sequence.Next(), -1);
}

TEST(RandomSequence, ReseedingRestartsTheSequence)
{
    RandomSequence sequence;
    sequence.Seed(1, 72, 4, 0, 1, 7);
    const std::vector<int> first = Draws(sequence, 50);
    sequence.Seed(1, 72, 4, 0, 1, 7);
    EXPECT_EQ(Draws(sequence, 50), first);
}

TEST(RandomSequence, ProcessWideSequenceFollowsTheSameMap)
{
    RandomSequence local;
    local.Seed(42, 72, 9, 8, 7, 6);
    SeedRandom(42, 72, 9, 8, 7, 6);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(NextRandom(), local.Next()) << "draw " << i;
}

} // namespace
} // namespace zorvik
