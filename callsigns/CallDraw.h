// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the callsign generator, the pile-up and the texts of the air take
// their random choices from. They draw through this small interface only,
// so that each owns its sequence and a test can hand them a fixed one.

#include "generator/RandomSequence.h"

#include <array>
#include <span>
#include <vector>

namespace zorvik {

class CallDraw {
public:
    virtual ~CallDraw() = default;
    // A whole number in 0..count-1, each about equally likely; count >= 1.
    virtual int Below(int count) = 0;
};

// A sequence of draws reproducible from a text number's four digits. A
// `stream` other than 0 gives another sequence from the same number, so that
// two users of one number (the calls of a pile-up and its timing) do not
// repeat each other's draws.
class SequenceDraw final : public CallDraw {
public:
    SequenceDraw(const std::array<int, 4>& digits, int stream = 0);
    int Below(int count) override;

private:
    RandomSequence sequence_;
};

// An index into `weights` (each >= 0, their sum > 0), each index as likely
// as its weight. One draw from `draw`. Integer arithmetic only, so the same
// draws pick the same index with every compiler and library.
int PickWeighted(CallDraw& draw, std::span<const int> weights);

// One of `items` (not empty), each as likely as the others.
template <typename Item>
const Item& DrawOne(CallDraw& draw, const std::vector<Item>& items)
{
    return items[static_cast<std::size_t>(draw.Below(static_cast<int>(items.size())))];
}

} // namespace zorvik
