// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/CallDraw.h"

#include <numeric>
#include <stdexcept>

namespace zorvik {

namespace {

// The sequence's values run over 0..kSpan; their rounding gives the two ends
// half the weight of the others, so the ends are folded together, and a
// count far below kSpan makes the remainder's bias negligible.
constexpr int kSpan = 1 << 24;

} // namespace

SequenceDraw::SequenceDraw(const std::array<int, 4>& digits, int stream)
{
    // Every digit shifted by the stream: the sequence accepts shifted digits.
    sequence_.Seed(0, kSpan, digits[0] + stream, digits[1] + stream, digits[2] + stream, digits[3] + stream);
}

int SequenceDraw::Below(int count)
{
    if (count < 1)
        throw std::invalid_argument("a draw needs at least one outcome");
    const int value = sequence_.Next() % kSpan; // kSpan itself counts as 0
    return value % count;
}

int PickWeighted(CallDraw& draw, std::span<const int> weights)
{
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0)
        throw std::invalid_argument("a weighted pick needs a positive weight");
    int point = draw.Below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (point < weights[i])
            return static_cast<int>(i);
        point -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1; // not reached: point < total
}

} // namespace zorvik
