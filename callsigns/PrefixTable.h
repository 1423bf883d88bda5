// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of amateur prefixes (callsigns/data/prefixes.txt, compiled in):
// for each country its weight, its areas, its call-area digits and its
// prefix series, read once.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

enum class CallRegion {
    World,
    Europe,
    Russia,
};

struct PrefixCountry {
    int weight = 0;
    bool europe = false;
    bool russia = false;
    std::string digits;                // the call-area digits, e.g. "1234567"
    std::vector<std::string> prefixes; // one or two characters each, ranges expanded
    std::string name;

    bool InRegion(CallRegion region) const;
};

// Parses a table in the format of prefixes.txt; throws std::invalid_argument
// naming the line that breaks it (a broken table is a fault of the build).
std::vector<PrefixCountry> ParsePrefixTable(std::string_view text);

// The compiled-in table.
std::span<const PrefixCountry> PrefixCountries();

// Whether `prefix` may stand alone as one letter: the Radio Regulations
// give one-letter prefixes to B F G I K M N R W only.
bool IsOneLetterSeries(char letter);

} // namespace zorvik
