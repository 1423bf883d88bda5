// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/DrillGenerator.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "generator/GroupGenerator.h"
#include "generator/RandomSequence.h"

#include <cstdint>

namespace zorvik {

namespace {

// The generatable symbols of a set, upper-cased, each once, in their order,
// without those of `leftOut`.
std::string DrawableSymbols(const std::string& set, const std::string& leftOut = {})
{
    std::string symbols;
    // Upper-casing comes before the tests because the index table holds capitals only; "aAb"
    // becomes "AB".
    for (const char c : UpperCase1251(set))
        if (IsGeneratable(c) && symbols.find(c) == std::string::npos && leftOut.find(c) == std::string::npos)
            symbols += c;
    return symbols;
}

} // namespace

std::string GenerateDrill(const DrillSymbols& symbols, int groups, int groupSize, int n1, int n2, int n3, int n4)
{
    const std::string weak = DrawableSymbols(symbols.weak);
    // A symbol in both sets counts as weak only, otherwise it would be drawn from both halves.
    const std::string others = DrawableSymbols(symbols.others, weak);
    // This also keeps total above 0 for the modulo below.
    if (weak.empty() && others.empty())
        throw Error(ErrorKind::NoSelectableSymbol);
    // Each weak symbol weighs m, each other one k; a set alone 1 a symbol.
    const std::int64_t k = static_cast<std::int64_t>(weak.size());
    const std::int64_t m = static_cast<std::int64_t>(others.size());
    // Two weak and three other symbols weigh 3 and 2 each, so weakTotal is 6 and total 12.
    const std::int64_t weakWeight = weak.empty() ? 0 : (others.empty() ? 1 : m);
    const std::int64_t otherWeight = others.empty() ? 0 : (weak.empty() ? 1 : k);
    const std::int64_t weakTotal = k * weakWeight;
    const std::int64_t total = weakTotal + m * otherWeight;
    RandomSequence sequence;
    sequence.Seed(0, static_cast<int>(total), n1, n2, n3, n4);

    const int size = GroupSizeOf(groupSize);
    std::string text;
    for (int group = 0; group < groups; ++group) {
        for (int i = 0; i < size; ++i) {
            const std::int64_t v = sequence.Next() % total;
            // In that example v = 4 gives weak[1] and v = 9 gives others[1]. A weight of 0 is
            // never divided by: without weak symbols weakTotal is 0, and without others v stays
            // below weakTotal.
            text += v < weakTotal ? weak[static_cast<std::size_t>(v / weakWeight)]
                                  : others[static_cast<std::size_t>((v - weakTotal) / otherWeight)];
        }
        text += ' ';
    }
    return text;
}

} // namespace zorvik
