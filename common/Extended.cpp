// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Extended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

// A value is mantissa * 2^(exponent - kBias - 63). Every operation works on
// an exact wide intermediate and rounds once, as the x87 does with its
// precision control set to 64 bits. The 128-bit helpers use plain 64-bit
// arithmetic so that every compiler (MSVC included) builds the same code.

namespace zorvik {

namespace {

constexpr int kBias = 16383;
constexpr int kMaxBiasedExponent = 0x7FFF; // infinity; finite values stay below
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    bool IsZero() const { return hi == 0 && lo == 0; }
};

Wide MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t lowLow = aLo * bLo;
    const std::uint64_t highLow = aHi * bLo;
    const std::uint64_t lowHigh = aLo * bHi;
    const std::uint64_t highHigh = aHi * bHi;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

Wide ShiftLeft(Wide v, int shift) // 0 <= shift < 128
{
    if (shift == 0)
        return v;
    if (shift >= 64)
        return {v.lo << (shift - 64), 0};
    return {(v.hi << shift) | (v.lo >> (64 - shift)), v.lo << shift};
}

// Shifts right; every bit shifted out sets `lost`.
Wide ShiftRight(Wide v, int shift, bool& lost)
{
    if (shift <= 0)
        return v;
    if (shift >= 128) {
        lost = lost || !v.IsZero();
        return {};
    }
    if (shift >= 64) {
        const int s = shift - 64;
        lost = lost || v.lo != 0 || (s > 0 && (v.hi << (64 - s)) != 0);
        return {0, s == 0 ? v.hi : v.hi >> s};
    }
    lost = lost || (v.lo << (64 - shift)) != 0;
    return {v.hi >> shift, (v.lo >> shift) | (v.hi << (64 - shift))};
}

Wide Add(Wide a, Wide b)
{
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

Wide Subtract(Wide a, Wide b) // a >= b
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

int HighestBit(Wide v) // v != 0
{
    return v.hi != 0 ? 127 - std::countl_zero(v.hi) : 63 - std::countl_zero(v.lo);
}

// v / 2^shift rounded to nearest, ties to even; `sticky` stands for nonzero
// bits below v. The result may carry into one bit above v's highest.
Wide RoundRight(Wide v, int shift, bool sticky)
{
    if (shift <= 0)
        return v; // sticky alone is below one half
    bool belowHalf = sticky;
    const Wide withHalf = ShiftRight(v, shift - 1, belowHalf);
    const bool half = (withHalf.lo & 1) != 0;
    bool ignored = false;
    const Wide kept = ShiftRight(withHalf, 1, ignored);
    if (half && (belowHalf || (kept.lo & 1) != 0))
        return Add(kept, {0, 1});
    return kept;
}

// The magnitude v * 2^scale (+ sticky) rounded to a 64-bit mantissa.
Extended Pack(bool negative, Wide v, bool sticky, int scale)
{
    if (v.IsZero())
        return Extended::FromBits(negative, 0, 0);
    const int shift = HighestBit(v) - 63;
    Wide mantissa = shift > 0 ? RoundRight(v, shift, sticky) : ShiftLeft(v, -shift);
    int exponent = scale + shift + kBias + 63;
    if (mantissa.hi != 0) { // rounding carried into a 65th bit
        mantissa = {0, kTopBit};
        ++exponent;
    }
    if (exponent < 1) // far below any value this program meets: flush to zero
        return Extended::FromBits(negative, 0, 0);
    if (exponent >= kMaxBiasedExponent)
        return Extended::FromBits(negative, kTopBit, kMaxBiasedExponent);
    return Extended::FromBits(negative, mantissa.lo, exponent);
}

int Scale(const Extended& e) { return e.biasedExponent() - kBias - 63; }

bool IsZero(const Extended& e) { return e.mantissa() == 0; }

// |a| < |b| for nonzero values.
bool MagnitudeLess(const Extended& a, const Extended& b)
{
    return a.biasedExponent() != b.biasedExponent() ? a.biasedExponent() < b.biasedExponent()
                                                    : a.mantissa() < b.mantissa();
}

} // namespace

Extended Extended::FromBits(bool negative, std::uint64_t mantissa, int biasedExponent)
{
    if (mantissa != 0 && (mantissa & kTopBit) == 0) {
        // An x87 denormal or unnormal: the same value with the top bit set,
        // flushed to zero when it falls below the normal range.
        const int shift = std::countl_zero(mantissa);
        mantissa <<= shift;
        biasedExponent = std::max(biasedExponent, 1) - shift;
        if (biasedExponent < 1)
            mantissa = 0;
    }
    Extended e;
    e.negative_ = negative;
    e.mantissa_ = mantissa;
    e.exponent_ = mantissa == 0 ? 0 : biasedExponent;
    return e;
}

Extended Extended::FromInt(std::int64_t value)
{
    // Negating in unsigned arithmetic keeps INT64_MIN exact.
    const auto bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    return Pack(value < 0, {0, magnitude}, false, 0);
}

Extended Extended::FromDouble(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) // infinity or NaN, never met here: the extended one
        return FromBits(negative, kTopBit | (fraction << 11), kMaxBiasedExponent);
    if (field == 0) // zero or subnormal
        return Pack(negative, {0, fraction}, false, -1074);
    return Pack(negative, {0, fraction | (std::uint64_t{1} << 52)}, false, field - 1075);
}

Extended operator+(Extended a, Extended b)
{
    if (IsZero(a) && IsZero(b))
        return Extended::FromBits(a.negative() && b.negative(), 0, 0);
    if (IsZero(a))
        return b;
    if (IsZero(b))
        return a;
    if (MagnitudeLess(a, b))
        std::swap(a, b);
    // One spare bit on top for the carry of a sum; the smaller operand's
    // bits that fall off the 128 are folded into the lowest bit, which is
    // far below the rounding point and keeps the rounding right.
    const Wide larger{a.mantissa() >> 1, a.mantissa() << 63};
    bool lost = false;
    Wide smaller = ShiftRight({b.mantissa() >> 1, b.mantissa() << 63}, Scale(a) - Scale(b), lost);
    if (lost)
        smaller.lo |= 1;
    const int scale = Scale(a) - 63;
    if (a.negative() == b.negative())
        return Pack(a.negative(), Add(larger, smaller), false, scale);
    const Wide difference = Subtract(larger, smaller);
    if (difference.IsZero())
        return Extended();
    return Pack(a.negative(), difference, false, scale);
}

Extended operator-(Extended a, Extended b)
{
    return a + Extended::FromBits(!b.negative(), b.mantissa(), b.biasedExponent());
}

Extended operator*(Extended a, Extended b)
{
    const bool negative = a.negative() != b.negative();
    if (IsZero(a) || IsZero(b))
        return Extended::FromBits(negative, 0, 0);
    return Pack(negative, MultiplyWide(a.mantissa(), b.mantissa()), false, Scale(a) + Scale(b));
}

Extended operator/(Extended a, Extended b)
{
    const bool negative = a.negative() != b.negative();
    if (IsZero(a) || IsZero(b)) // a zero divisor is the caller's fault; give 0 rather than fault
        return Extended::FromBits(negative, 0, 0);
    // Long division, one bit at a time: the integer bit and 65 fraction bits
    // are one more than the rounding needs; the remainder is the sticky bit.
    const std::uint64_t divisor = b.mantissa();
    std::uint64_t remainder = a.mantissa();
    bool carry = false; // the remainder's bit 64 after a shift
    Wide quotient;
    constexpr int kFractionBits = 65;
    for (int i = 0; i <= kFractionBits; ++i) {
        const bool bit = carry || remainder >= divisor;
        if (bit)
            remainder -= divisor; // wraps correctly when carry is set
        quotient = ShiftLeft(quotient, 1);
        quotient.lo |= bit ? 1 : 0;
        carry = (remainder & kTopBit) != 0;
        remainder <<= 1;
    }
    const bool sticky = remainder != 0 || carry;
    return Pack(negative, quotient, sticky, Scale(a) - Scale(b) - kFractionBits);
}

Extended Extended::Trunc() const
{
    const int fractionBits = -Scale(*this);
    if (IsZero(*this) || fractionBits <= 0)
        return *this;
    if (fractionBits >= 64)
        return FromBits(negative_, 0, 0);
    const std::uint64_t kept = mantissa_ & ~((std::uint64_t{1} << fractionBits) - 1);
    return FromBits(negative_, kept, exponent_);
}

double Extended::ToDouble() const
{
    std::uint64_t bits = negative_ ? kTopBit : 0;
    if (!IsZero(*this)) {
        const int field = exponent_ - kBias + 1023; // of the leading bit
        if (field >= 0x7FF) {
            bits |= std::uint64_t{0x7FF} << 52;
        } else if (field >= 1) {
            // 53 bits; a carry out of the rounding moves into the exponent.
            const Wide rounded = RoundRight({0, mantissa_}, 11, false);
            const std::uint64_t magnitude = (static_cast<std::uint64_t>(field - 1) << 52) + rounded.lo;
            bits |= std::min(magnitude, std::uint64_t{0x7FF} << 52);
        } else {
            // Subnormal: units of 2^-1074; reaching 2^52 gives the smallest normal.
            bits |= RoundRight({0, mantissa_}, 11 + 1 - field, false).lo;
        }
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::int64_t Extended::RoundHalfEven() const
{
    if (IsZero(*this))
        return 0;
    const int scale = Scale(*this);
    using Limits = std::numeric_limits<std::int64_t>;
    const std::uint64_t magnitude = scale >= 0 ? kTopBit : RoundRight({0, mantissa_}, -scale, false).lo;
    if (magnitude >= kTopBit) // |value| >= 2^63: saturate
        return negative_ ? Limits::min() : Limits::max();
    return negative_ ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

} // namespace zorvik
