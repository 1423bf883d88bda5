// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well a text was received, in numbers: the errors are the least
// number of symbols replaced, dropped or inserted (an edit distance over
// the sendable symbols only, compared upper-cased; spaces, line breaks and
// everything outside the Morse table left out on both sides), and each
// sent symbol's fate. Windows-1251 in.

#include <map>
#include <string>
#include <string_view>

namespace zorvik {

// What became of one sent symbol over a text.
struct SymbolTally {
    int sent = 0;
    int replaced = 0;
    int dropped = 0;
    std::map<char, int> replacedBy; // received symbol -> times

    int Errors() const { return replaced + dropped; }
};

struct ReceptionScore {
    int symbols = 0;               // sendable symbols sent
    int errors = 0;                // replaced + dropped + inserted
    bool errorsAtMost = false;     // the texts differ too much for an exact count
    int inserted = 0;              // received symbols that no sent one accounts for
    int positionalDifferences = 0; // positions where the report shows a difference
    std::map<char, SymbolTally> bySymbol; // upper-case sent symbol -> its tally

    // Tenths of a percent of the symbols received right (0-1000), rounded
    // half up; a text without symbols is all right unless something was
    // inserted.
    int PermilleRight() const;
};

ReceptionScore ScoreReception(std::string_view sent, std::string_view received);

// The sendable symbols of a text, upper-cased, in order.
std::string SendableSymbols(std::string_view text);

} // namespace zorvik
