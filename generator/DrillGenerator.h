// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mixed drill: the symbols a learner misses most, half of every text, the
// others drawn among the symbols of an ordinary lesson, reproducible from a
// text number as every text is. It takes its symbol sets by value and writes
// no selection back: the symbol selection of automatic texts and
// competitions stays as it is.

#include <string>

namespace zorvik {

struct DrillSymbols {
    std::string weak;   // Windows-1251; the symbols to drill
    std::string others; // Windows-1251; what the rest is drawn from (weak ones in it are left out)
};

// The weighted draw. Both sets are reduced to the symbols that can be
// generated, upper-cased, each once; with k weak and m other symbols each
// weak one weighs m and each other one k, so that the weak ones make half
// of the drill in the long run (a set alone weighs 1 a symbol). With W the
// sum of the weights, W = 2km, a symbol is drawn as the value v = Next()
// mod W of a RandomSequence seeded (0, W, n1, n2, n3, n4) once a drill (the
// sequence draws its two ends half as often, so 0 and W together as often
// as any other value); v below km is weak symbol v / m, any other v the
// other symbol (v - km) / k. Groups of `groupSize` symbols (GroupSizeOf),
// each followed by a space. Throws Error(NoSelectableSymbol) when neither
// set holds a symbol that can be generated.
std::string GenerateDrill(const DrillSymbols& symbols, int groups, int groupSize, int n1, int n2, int n3, int n4);

} // namespace zorvik
