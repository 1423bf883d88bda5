// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The least edit script that turns one symbol string into another
// (substitutions, insertions and deletions at cost 1 each), in time about
// (N + M) * D and memory linear in the lengths.

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorvik {

enum class EditStep : std::uint8_t {
    Match,   // the sent symbol was received
    Replace, // the sent symbol was received as another one
    Drop,    // the sent symbol is missing
    Insert,  // a received symbol that was not sent
};

struct Alignment {
    std::vector<EditStep> steps; // in text order
    int cost = 0;                // steps other than Match
    // The texts differ in more than kMostExactErrors: cost is that of a
    // valid script, but a shorter one may exist.
    bool upperBound = false;
};

// Up to this many errors the least number is found (in about a second at
// the limit, the time growing with its square); beyond it the script is
// made of pieces of at most 256 edits each, every one the best within a
// band of 256 diagonals, joined where the piece got furthest.
inline constexpr int kMostExactErrors = 16384;

// Ties between equally short scripts go one fixed way: matches are taken
// as early as possible ("AAB" received as "AB" drops the second A), and
// where the script could differ, the later edit decides, working back from
// the end: a replacement before a drop, a drop before an insertion ("AB"
// received as "BA" is two replacements; "A" received as "XY" is X inserted
// and A received as Y).
Alignment AlignSymbols(std::string_view sent, std::string_view received);

} // namespace zorvik
