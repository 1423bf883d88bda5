#pragma once
// Morse code itself: the element pattern of one character of
// Windows-1251 text. "D" dot, "T" dash, "P" gap inside a sign, "Q" gap
// between signs ("R", the word gap, is made by the element stream).

#include <string_view>

namespace zorvik {

struct SymbolPatternResult {
    std::string_view pattern; // "Q" for a character outside the table
    int known;                // 1 for a character of the table, 0 otherwise
};

SymbolPatternResult SymbolPattern(char character);

} // namespace zorvik
