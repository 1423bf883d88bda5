// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random sequence behind the training texts. A text number must give
// the same groups on every machine and in every build, so the map
// x <- frac(11 x + c) runs in the 80-bit extended format in integer
// arithmetic (common/Extended.h) rather than in whatever the FPU offers;
// the map doubles every rounding error each step, so one differing bit
// changes the text within a few dozen draws. Each use owns its sequence (a
// text, a drill, a band's noise), so uses never disturb one another and run
// on any thread.

#include "common/Extended.h"

namespace zorvik {

class RandomSequence {
public:
    // c: the decimal 3.1415926 rounded to the 64-bit mantissa (not pi).
    static inline const Extended kAddend = Extended::FromBits(false, 0xC90FDA6896C24EC5u, 0x4000);

    // N1..N4 are the digits of the text number from left to right; callers
    // may pass digits shifted by an offset (-1, 10 and above).
    void Seed(int min, int max, int n1, int n2, int n3, int n4);
    int Next(); // the next value in min..max, or -1 before the first Seed

    double state() const { return x_; }

private:
    int min_ = 0;
    int max_ = 0;
    double x_ = 0.0;
    bool seeded_ = false;
};

} // namespace zorvik
