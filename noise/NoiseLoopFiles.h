// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the noise loops that come with Zorvik, in the order of the
// noise rows «ТЧ», «ТР», «ПТ», «СЛ»: the loop maker writes them, the window
// sets its rows to them on a first start.

#include <array>

namespace zorvik {

inline constexpr std::array<const char*, 4> kNoiseLoopFiles = {"hiss.wav", "crackle.wav", "hum.wav", "chatter.wav"};

} // namespace zorvik
