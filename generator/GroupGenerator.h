// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random group texts of a text type or of a typed symbol selection.

#include <string>

namespace zorvik {

// The text types 0-5: Latin, Cyrillic, digits, digits with the zero as "T",
// Latin and digits, Latin, digits and signs. Any other value acts as 0.
int NormalisedTextType(int textType);

extern const char* const kDefaultSelectionText; // Windows-1251

struct SymbolSelection {
    bool selectedOnly = false;                // "только указанные"
    std::string text = kDefaultSelectionText; // Windows-1251

    friend bool operator==(const SymbolSelection&, const SymbolSelection&) = default;
};

// One-character string of a symbol index 1-72; " " above 72.
std::string IndexToSymbol(int index);

// Whether a character (Windows-1251, upper case) has a symbol index.
bool IsGeneratable(char symbol);

// The symbols a text type writes, in index order ("T" for the zero of type 3).
std::string SymbolsOfTextType(int textType);

// Makes a typed selection usable before drawing from it: a blank one becomes
// the default selection, and letters are upper-cased, since the symbol
// table knows capitals only. Generation calls it in selected mode; the
// window calls it too, so the user sees the set that was used.
void NormaliseSelection(SymbolSelection& selection);

// What a group size of 0 stands for.
inline constexpr int kGroupSizeOfZero = 10;

// The symbols of a group: a size below 1 (0 from stored settings) means
// the default group.
constexpr int GroupSizeOf(int groupSize)
{
    return groupSize >= 1 ? groupSize : kGroupSizeOfZero;
}

// Groups of GroupSizeOf(groupSize) symbols, each followed
// by a space, seeded from the digits n1..n4 (passed on unchanged). Normalises the
// selection in selected mode. Throws Error(NoSelectableSymbol) when the
// selection holds no symbol that can be generated.
std::string GenerateGroups(int groups, int textType, int n1, int n2, int n3, int n4, int groupSize,
                           SymbolSelection& selection);

} // namespace zorvik
