// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 80-bit extended precision (64-bit mantissa, round to nearest even) done in
// integer arithmetic, so that the random sequence and the MIDI tempo come out
// bit for bit the same on every platform and compiler, whatever the hardware
// has for long double and whatever the floating-point flags.

#include <cstdint>

namespace zorvik {

class Extended {
public:
    Extended() = default;                 // +0
    static Extended FromInt(std::int64_t value);   // exact
    static Extended FromDouble(double value);      // exact widening
    // The value with the given sign, 64-bit mantissa (bit 63 set for a normal
    // number) and biased exponent (bias 16383), as the x87 stores it.
    static Extended FromBits(bool negative, std::uint64_t mantissa, int biasedExponent);

    friend Extended operator+(Extended a, Extended b); // rounded to 64 bits
    friend Extended operator-(Extended a, Extended b); // rounded to 64 bits
    friend Extended operator*(Extended a, Extended b); // rounded to 64 bits
    friend Extended operator/(Extended a, Extended b); // rounded; b != 0

    Extended Trunc() const;                 // toward zero, exact
    double ToDouble() const;                // rounded to nearest even
    std::int64_t RoundHalfEven() const;     // nearest integer, ties to even

    bool negative() const { return negative_; }
    std::uint64_t mantissa() const { return mantissa_; }
    int biasedExponent() const { return exponent_; }

private:
    bool negative_ = false;
    std::uint64_t mantissa_ = 0; // 0 for zero
    int exponent_ = 0;           // biased; 0 for zero
};

} // namespace zorvik
