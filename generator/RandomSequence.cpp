// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/RandomSequence.h"

#include "common/Extended.h"

#include <cstdint>

namespace zorvik {

namespace {

constexpr int kMultiplier = 11;
constexpr int kSeedDivisor = 10000;

} // namespace

void RandomSequence::Seed(int min, int max, int n1, int n2, int n3, int n4)
{
    min_ = min;
    max_ = max;
    // The digits weigh in the order 1, 4, 3, 2 rather than as shown: every
    // text number already handed out to learners depends on that order.
    const std::int64_t n = std::int64_t{n1} * 1000 + std::int64_t{n4} * 100 + std::int64_t{n3} * 10 + n2;
    x_ = (Extended::FromInt(n) / Extended::FromInt(kSeedDivisor)).ToDouble();
    seeded_ = true;
}

int RandomSequence::Next()
{
    if (!seeded_)
        return -1;
    Extended v = Extended::FromDouble(x_) * Extended::FromInt(kMultiplier) + RandomSequence::kAddend;
    v = v - v.Trunc();
    x_ = v.ToDouble();
    const Extended p = Extended::FromInt(std::int64_t{max_} - min_) * Extended::FromDouble(x_);
    return static_cast<int>(p.RoundHalfEven() + min_);
}

} // namespace zorvik
