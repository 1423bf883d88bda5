// SPDX-License-Identifier: GPL-3.0-or-later
// The integer extended arithmetic held against the x87, where the compiler's
// long double is that format.

#include <cfloat>

#if defined(__x86_64__) && defined(__GNUC__) && LDBL_MANT_DIG == 64

#include "common/Extended.h"
#include "generator/RandomSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace zorvik {
namespace {

// volatile keeps every step an x87 operation at run time, never folded away.

long double ToLong(const Extended& e)
{
    // A long double takes 16 bytes here but its value only ten. The rest stays zero.
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t mantissa = e.mantissa();
    // The sign is bit 15, above the fifteen exponent bits: 1 has 0x3FFF here and -1 has 0xBFFF.
    const auto signAndExponent = static_cast<std::uint16_t>(e.biasedExponent() | (e.negative() ? 0x8000 : 0));
    // x86 is little-endian, so the mantissa fills bytes 0 to 7, and the sign and exponent bytes 8
    // and 9.
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof bytes);
    return value;
}

// Takes the x87 value apart into mantissa, exponent and sign and compares each, so a difference in
// the last bit fails. A failed ASSERT leaves only this function, and the caller's loop goes on.
void ExpectSame(const Extended& e, long double expected, const char* what)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &expected, sizeof expected);
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    ASSERT_EQ(e.mantissa(), mantissa) << what << " " << static_cast<double>(expected);
    ASSERT_EQ(e.biasedExponent(), signAndExponent & 0x7FFF) << what;
    // The sign is compared only for nonzero values, so +0 and -0 pass as the same.
    if (mantissa != 0) {
        ASSERT_EQ(e.negative(), (signAndExponent & 0x8000) != 0) << what;
    }
}

// The sequence as the x87 computes it.
class LongDoubleSequence {
public:
    void Seed(int min, int max, int n1, int n2, int n3, int n4)
    {
        min_ = min;
        max_ = max;
        // The digits enter in the order n1, n4, n3, n2: 1, 2, 3, 4 make 1432 and a state of
        // 0.1432.
        volatile long double n = static_cast<long double>(n1 * 1000 + n4 * 100 + n3 * 10 + n2);
        x_ = static_cast<double>(n / 10000.0L);
    }
    double state() const { return x_; }
    int Next()
    {
        // From state 0.1432 the sum is 1.5752 + 3.1415926 = 4.7167926, and its fraction 0.7167926
        // becomes the new state. For the range 1 to 26 that gives 25 * 0.7167926 = 17.92, rounded
        // to 18, and the draw is 19.
        volatile long double v = static_cast<long double>(x_) * 11.0L + kAddend;
        v = v - std::trunc(v);
        // The state is narrowed to double before it is used, so both this product and the next
        // step start from the rounded value. Keeping the long double would give another sequence.
        x_ = static_cast<double>(v);
        volatile long double p = static_cast<long double>(max_ - min_) * static_cast<long double>(x_);
        return static_cast<int>(std::nearbyint(p)) + min_;
    }

private:
    static constexpr long double kAddend = 3.1415926L;
    int min_ = 0;
    int max_ = 0;
    double x_ = 0;
};

TEST(ExtendedHardware, AddendIsTheLongDoubleOfTheDecimal)
{
    EXPECT_EQ(ToLong(RandomSequence::kAddend), 3.1415926L);
}

TEST(ExtendedHardware, SequenceMatchesTheX87OverAMillionDraws)
{
    struct Range {
        int min, max;
    };
    // The range up to 1000000 shows about twenty bits of the state in each draw, where 1 to 26
    // shows fewer than five.
    const Range ranges[] = {{1, 26}, {42, 72}, {27, 36}, {1, 36}, {1, 41}, {1, 72}, {0, 1000000}, {-50, 50}};
    std::mt19937 pick(20240417);
    std::uniform_int_distribution<int> digit(-1, 14); // shifted digits of a competition included
    for (int seed = 0; seed < 2000; ++seed) {
        const Range r = ranges[seed % std::size(ranges)];
        const int n[4] = {digit(pick), digit(pick), digit(pick), digit(pick)};
        RandomSequence exact;
        LongDoubleSequence hardware;
        exact.Seed(r.min, r.max, n[0], n[1], n[2], n[3]);
        hardware.Seed(r.min, r.max, n[0], n[1], n[2], n[3]);
        // Equal states here separate an error in seeding from one in drawing.
        ASSERT_EQ(exact.state(), hardware.state());
        for (int i = 0; i < 500; ++i) // 2000 seeds of 500 draws: a million
            ASSERT_EQ(exact.Next(), hardware.Next())
                << "digits " << n[0] << " " << n[1] << " " << n[2] << " " << n[3] << " draw " << i;
    }
}

// Random operands: any sign, a full mantissa and exponents wide enough for
// large cancellations and long alignments.
Extended RandomExtended(std::mt19937_64& random)
{
    // The top bit is set because this format stores the leading 1 of a normalised number
    // explicitly.
    const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
    // The exponents run from 2^-80 to 2^80.
    const int exponent = 16383 + static_cast<int>(random() % 161) - 80;
    return Extended::FromBits((random() & 1) != 0, mantissa, exponent);
}

TEST(ExtendedHardware, OperationsMatchTheX87)
{
    std::mt19937_64 random(1432);
    for (int i = 0; i < 200000; ++i) {
        Extended a = RandomExtended(random);
        Extended b = RandomExtended(random);
        // Every fourth pair gives `b` the opposite sign, the same upper 48 mantissa bits and an
        // exponent equal or one lower, so that the addition cancels many leading bits.
        if (i % 4 == 0) // close magnitudes, for cancellation
            b = Extended::FromBits(!a.negative(), a.mantissa() ^ (random() & 0xFFFF),
                                   a.biasedExponent() - static_cast<int>(random() % 2));
        const volatile long double x = ToLong(a);
        const volatile long double y = ToLong(b);
        ExpectSame(a + b, x + y, "+");
        ExpectSame(a - b, x - y, "-");
        ExpectSame(a * b, x * y, "*");
        ExpectSame(a / b, x / y, "/");
        ExpectSame(a.Trunc(), std::trunc(x), "trunc");
        volatile double narrowed = static_cast<double>(x);
        ASSERT_EQ(a.ToDouble(), narrowed);
        // Below 2^62 the rounded value fits a 64-bit integer. Casting a larger one that does not
        // fit would be undefined.
        if (std::fabs(x) < 0x1p62L) {
            ASSERT_EQ(a.RoundHalfEven(), static_cast<std::int64_t>(std::nearbyint(x))) << static_cast<double>(x);
        }
        const double d = static_cast<double>(x);
        ExpectSame(Extended::FromDouble(d), static_cast<long double>(d), "widen");
    }
}

TEST(ExtendedHardware, RoundingToIntegersAndDoublesLikeTheX87)
{
    // Values at .5 of the units place, values of every magnitude up to 2^62,
    // and ties at the last place of a double.
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const std::int64_t whole = static_cast<std::int64_t>(random() % 2000000) - 1000000;
        // An odd number over 2 is an exact tie: 7 / 2 = 3.5 must give 4, and 5 / 2 = 2.5 must give
        // 2.
        const Extended half = Extended::FromInt(whole * 2 + 1) / Extended::FromInt(2);
        const volatile long double x = ToLong(half);
        ASSERT_EQ(half.RoundHalfEven(), static_cast<std::int64_t>(std::nearbyint(x)));
        // Exponents from -2 to 61 keep the value below 2^62, within the integer range.
        const Extended ordinary = Extended::FromBits((random() & 1) != 0, random() | (std::uint64_t{1} << 63),
                                                     16383 - 2 + static_cast<int>(random() % 64));
        const volatile long double o = ToLong(ordinary);
        ASSERT_EQ(ordinary.RoundHalfEven(), static_cast<std::int64_t>(std::nearbyint(o)));
        // A double keeps 53 of the 64 mantissa bits. Clearing the low eleven and setting 0x400
        // leaves exactly half of its last place, and the random bit above decides which neighbour
        // is even.
        const std::uint64_t mantissa = ((random() | (std::uint64_t{1} << 63)) & ~std::uint64_t{0x7FF}) | 0x400;
        const Extended tie = Extended::FromBits(false, mantissa, 16383);
        const volatile long double t = ToLong(tie);
        ASSERT_EQ(tie.ToDouble(), static_cast<double>(t));
    }
}

} // namespace
} // namespace zorvik

#endif
