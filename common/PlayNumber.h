// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of one play of a media player: the player hands it out at Play
// and its end event carries it, so whoever started a play can tell its end
// from the end of a play cut short before.

#include <cstdint>

namespace zorvik {

using PlayNumber = std::uint64_t;

// Before the first play; no player hands it out.
inline constexpr PlayNumber kNoPlay = 0;

} // namespace zorvik
