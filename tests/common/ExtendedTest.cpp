// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorvik {
namespace {

// Checks the arithmetic of `Extended` on values worked out by hand: rounding to integers and
// doubles, truncation, the four operations, signed zeros and the addend of the random sequence.
// Results are compared as doubles or integers where that is exact enough, and otherwise field by
// field through `ExpectBits`. The constants here and `PowerOfTwo` build operands whose last bit is
// known, which is how the ties and near-ties are made. A mantissa with only its top bit set is a
// power of two.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
// The biased exponent of 1. The value is mantissa * 2^(exponent - kBias - 63), so `kTop` with
// `kBias` is 1.
constexpr int kBias = 16383;

// 2^power exactly.
Extended PowerOfTwo(int power) { return Extended::FromBits(false, kTop, kBias + power); }

void ExpectBits(const Extended& e, bool negative, std::uint64_t mantissa, int exponent)
{
    EXPECT_EQ(e.negative(), negative);
    EXPECT_EQ(e.mantissa(), mantissa);
    EXPECT_EQ(e.biasedExponent(), exponent);
}

TEST(Extended, RoundsHalfToEvenAtTheUnitsPlace)
{
    struct Case {
        double value;
        std::int64_t rounded;
    };
    // 1e15 + 0.5 is still exact in a double, so it is a true tie and goes to the even 1e15. Values
    // outside the 64-bit range stop at its ends.
    const Case cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},    {3.5, 4},  {-0.5, 0},
                          {-1.5, -2},  {-2.5, -2},  {2.4999, 2}, {2.5001, 3}, {-7.75, -8},
                          {0.0, 0},    {1e15 + 0.5, 1000000000000000},
                          {1e19, std::numeric_limits<std::int64_t>::max()}, // saturated
                          {-1e19, std::numeric_limits<std::int64_t>::min()}};
    for (const Case& c : cases)
        EXPECT_EQ(Extended::FromDouble(c.value).RoundHalfEven(), c.rounded) << c.value;
}

TEST(Extended, TruncatesTowardZero)
{
    // 1e300 has no fraction and is far beyond any 64-bit integer, so it must come back untouched.
    // At 2^51 the last bit of a double is worth 0.5, the smallest fraction it can hold there.
    const double cases[][2] = {{2.75, 2}, {-2.75, -2}, {0.3, 0},    {-0.3, 0},
                               {1e300, 1e300}, {5, 5}, {0x1p51 + 0.5, 0x1p51}};
    for (const auto& c : cases)
        EXPECT_EQ(Extended::FromDouble(c[0]).Trunc().ToDouble(), c[1]) << c[0];
}

TEST(Extended, IntegersAreExact)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // The largest value needs 63 significant bits. The 64-bit mantissa holds it, where a double
    // would round it.
    for (std::int64_t value : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-11}, std::int64_t{10000},
                               Limits::max(), Limits::min(), Limits::max() - 1})
        EXPECT_EQ(Extended::FromInt(value).RoundHalfEven(), value);
    // The magnitude 2^63 does not fit a signed 64-bit integer, so negating the minimum in that
    // type would overflow.
    ExpectBits(Extended::FromInt(Limits::min()), true, kTop, kBias + 63);
    // 3 is 1.5 * 2, hence the two top bits and an exponent one above the bias.
    ExpectBits(Extended::FromInt(-3), true, 0xC000000000000000u, kBias + 1);
}

TEST(Extended, DivisionRoundsToSixtyFourBits)
{
    // The quotient's bits repeat as 1010, and the part cut off is more than half a last place, so
    // the final A becomes B.
    ExpectBits(Extended::FromInt(1) / Extended::FromInt(3), false, 0xAAAAAAAAAAAAAAABu, kBias - 2);
    ExpectBits(Extended::FromInt(-2) / Extended::FromInt(3), true, 0xAAAAAAAAAAAAAAABu, kBias - 1);
    EXPECT_EQ((Extended::FromInt(1432) / Extended::FromInt(10000)).ToDouble(), 0.1432);
    EXPECT_EQ((Extended::FromInt(-100) / Extended::FromInt(10000)).ToDouble(), -0.01);
}

TEST(Extended, AdditionTiesGoToEven)
{
    // At 2^63 one unit is the last place: .5 is a tie, 1.5 rounds up to 2.
    const Extended big = PowerOfTwo(63);
    ExpectBits(big + Extended::FromDouble(0.5), false, kTop, kBias + 63);
    ExpectBits(big + Extended::FromDouble(1.5), false, kTop + 2, kBias + 63);
    ExpectBits(big + Extended::FromDouble(0.75), false, kTop + 1, kBias + 63);
    // 1 - 2^-65 lies halfway between 1 - 2^-64 (odd) and 1 (even).
    ExpectBits(Extended::FromInt(1) - PowerOfTwo(-65), false, kTop, kBias);
    // Just below that tie the lost bits of the subtrahend must round down.
    const Extended aboveTie = Extended::FromBits(false, kTop + 1, kBias - 65);
    // The subtrahend is 2^-65 + 2^-128, so the result falls just under the tie and becomes 1 -
    // 2^-64, which has all mantissa bits set.
    ExpectBits(Extended::FromInt(1) - aboveTie, false, ~std::uint64_t{0}, kBias - 1);
    ExpectBits(Extended::FromInt(1) - PowerOfTwo(-200), false, kTop, kBias);
}

TEST(Extended, SubtractionCancelsExactly)
{
    const Extended onePlus = Extended::FromBits(false, kTop + 1, kBias);
    // Only the lowest bit survives the subtraction and has to move up 63 places, which lowers the
    // exponent by 63.
    ExpectBits(onePlus - Extended::FromInt(1), false, kTop, kBias - 63);
    const Extended x = Extended::FromDouble(0.1);
    // An exact zero has mantissa and exponent 0 and a positive sign.
    ExpectBits(x - x, false, 0, 0);
    ExpectBits(Extended::FromInt(3) - Extended::FromInt(5), true, kTop, kBias + 1);
}

TEST(Extended, ZerosAndSigns)
{
    EXPECT_TRUE(std::signbit(Extended::FromDouble(-0.0).ToDouble()));
    // Zeros of opposite sign add up to +0.
    EXPECT_FALSE(std::signbit((Extended::FromDouble(-0.0) + Extended()).ToDouble()));
    EXPECT_TRUE(std::signbit((Extended::FromInt(-3) * Extended()).ToDouble()));
    EXPECT_EQ((Extended() / Extended::FromInt(7)).ToDouble(), 0.0);
    EXPECT_EQ((Extended::FromDouble(-2.5) * Extended::FromDouble(-4)).ToDouble(), 10.0);
}

TEST(Extended, DoubleConversionRoundsToNearestEven)
{
    // Low eleven bits exactly one half: the even neighbour wins.
    EXPECT_EQ(Extended::FromBits(false, kTop | 0x400, kBias).ToDouble(), 1.0);
    // 0xC00 is one odd last place of a double plus a half, so it rounds up to two places, 2^-51.
    EXPECT_EQ(Extended::FromBits(false, kTop | 0xC00, kBias).ToDouble(), 1.0 + 0x1p-51);
    EXPECT_EQ(Extended::FromBits(false, kTop | 0x401, kBias).ToDouble(), 1.0 + 0x1p-52);
    // Rounding up carries through the whole mantissa into the exponent.
    EXPECT_EQ(Extended::FromBits(false, ~std::uint64_t{0}, kBias).ToDouble(), 2.0);
    // Subnormal doubles widen and narrow unchanged.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Extended::FromDouble(tiny).ToDouble(), tiny);
    EXPECT_EQ(Extended::FromDouble(3 * tiny).ToDouble(), 3 * tiny);
    EXPECT_EQ((Extended::FromDouble(tiny) * Extended::FromDouble(0.5)).ToDouble(), 0.0); // tie to even 0
    EXPECT_EQ(Extended::FromDouble(-1e308).ToDouble(), -1e308);
}

TEST(Extended, SequenceAddendIsTheDecimal3Point1415926)
{
    const Extended addend = Extended::FromBits(false, 0xC90FDA6896C24EC5u, 0x4000);
    EXPECT_EQ(addend.ToDouble(), 3.1415926);
    // Its error against the decimal is below half a last place: 31415926 / 10^7.
    const Extended decimal = Extended::FromInt(31415926) / Extended::FromInt(10000000);
    // Both integers are exact, so the division rounds once and yields the nearest value to the
    // decimal.
    ExpectBits(decimal, false, 0xC90FDA6896C24EC5u, 0x4000);
}

} // namespace
} // namespace zorvik
