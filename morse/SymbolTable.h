// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Morse sign of one Windows-1251 character, spelt in the letters the
// element stream is built from: D a dot, T a dash, P the gap between the
// elements of a sign, Q the gap after it. (The word gap R belongs to the
// element stream, which sees the spaces.) A character without a sign still
// gives its gap, so the rhythm of the text survives a stray character.

#include <string_view>

namespace zorvik {

struct SymbolPatternResult {
    std::string_view pattern; // "Q" for a character outside the table
    int known;                // 1 for a sign, 0 otherwise: summed, it counts the signs the speed is set for
};

SymbolPatternResult SymbolPattern(char character);

} // namespace zorvik
