// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pile-up as a recording holds it: nobody answers, so every round the
// stations call again, each gives up after its rounds and new ones arrive,
// until the pile-up's time is over. The calls are those `calls generate`
// prints for the text number, in the order the stations arrive; the timing
// is drawn from the number's own sequence apart from them.

#include "callsigns/CallsignGenerator.h"
#include "callsigns/Pileup.h"

#include <array>
#include <vector>

namespace zorvik {

// Every call, in the order of its start; the last round begins before the
// end and is heard to its end.
std::vector<PileupTransmission> RecordedPileup(const PileupRules& rules, const std::array<int, 4>& digits,
                                               CallOptions options);

} // namespace zorvik
