// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/RandomSequence.h"

#include <gtest/gtest.h>

#include <cstdint>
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

TEST(RandomSequence, SequencesDrawIndependently)
{
    // Interleaved draws of two sequences are the draws of each alone.
    RandomSequence alone;
    alone.Seed(42, 72, 9, 8, 7, 6);
    const std::vector<int> expected = Draws(alone, 100);
    RandomSequence first;
    RandomSequence second;
    first.Seed(42, 72, 9, 8, 7, 6);
    second.Seed(1, 26, 0, 0, 0, 0);
    for (int i = 0; i < 100; ++i) {
        second.Next();
        ASSERT_EQ(first.Next(), expected[i]) << "draw " << i;
    }
}

// Checked against the decimal in the extended format's own arithmetic, so
// it runs on every machine, x87 or not.
TEST(RandomSequence, AddendIsTheDecimalRoundedToTheExtendedFormat)
{
    const Extended decimal = Extended::FromInt(31415926) / Extended::FromInt(10000000);
    EXPECT_EQ(RandomSequence::kAddend.mantissa(), decimal.mantissa());
    EXPECT_EQ(RandomSequence::kAddend.biasedExponent(), decimal.biasedExponent());
    EXPECT_FALSE(RandomSequence::kAddend.negative());
}

// FNV-1a over ten thousand draws, one seed in a wide range: a change to the
// map, the seeding or the rounding shows on every platform.
std::uint64_t DrawsHash(int min, int max, int n1, int n2, int n3, int n4)
{
    RandomSequence sequence;
    sequence.Seed(min, max, n1, n2, n3, n4);
    std::uint64_t hash = 14695981039346656037u;
    for (int draw : Draws(sequence, 10000)) {
        hash ^= static_cast<std::uint32_t>(draw);
        hash *= 1099511628211u;
    }
    return hash;
}

TEST(RandomSequence, TenThousandDrawsKeepTheirGoldenHash)
{
    struct Golden {
        int min, max, n1, n2, n3, n4;
        std::uint64_t hash;
    };
    const Golden goldens[] = {
        {1, 26, 0, 0, 0, 0, 15487372924569353991u},
        {0, 1000000, 4, 0, 1, 7, 10688863473134364043u},
        {27, 36, 0, 0, 0, -1, 4507375933693835129u},
    };
    for (const Golden& g : goldens)
        EXPECT_EQ(DrawsHash(g.min, g.max, g.n1, g.n2, g.n3, g.n4), g.hash)
            << "seed " << g.n1 << g.n2 << g.n3 << g.n4 << " in " << g.min << ".." << g.max;
}

} // namespace
} // namespace zorvik
