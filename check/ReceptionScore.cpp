// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ReceptionScore.h"

#include "check/ReceptionCheck.h"
#include "check/SymbolAlignment.h"
#include "common/Cp1251.h"
#include "morse/SymbolTable.h"

#include <algorithm>

namespace zorvik {

// Reduces both texts to their upper-case table symbols, aligns them, and walks the edit steps to
// tally what became of each sent symbol. The positional count is taken from the unreduced texts
// instead.
std::string SendableSymbols(std::string_view text)
{
    std::string symbols;
    for (const char c : CheckedPart(text))
        if (SymbolPattern(c).known)
            symbols += UpperCase1251(c);
    return symbols;
}

int ReceptionScore::PermilleRight() const
{
    if (symbols == 0)
        return errors == 0 ? 1000 : 0;
    // Insertions can push the errors above the symbols sent, hence the floor of 0. Adding symbols
    // before dividing by twice their number rounds half up: 2 right of 3 gives 4003 / 6 = 667.
    const long long right = std::max(0, symbols - errors);
    return static_cast<int>((right * 2000 + symbols) / (2LL * symbols));
}

ReceptionScore ScoreReception(std::string_view sent, std::string_view received)
{
    const std::string a = SendableSymbols(sent);
    const std::string b = SendableSymbols(received);
    const Alignment alignment = AlignSymbols(a, b);

    ReceptionScore score;
    score.symbols = static_cast<int>(a.size());
    score.errors = alignment.cost;
    score.errorsAtMost = alignment.upperBound;
    score.positionalDifferences = PositionalDifferences(sent, received);
    // i and j stand at the next symbol of a and b: an insertion advances only j, a drop only i,
    // the other steps both.
    std::size_t i = 0, j = 0;
    for (const EditStep step : alignment.steps) {
        if (step == EditStep::Insert) {
            ++score.inserted;
            ++j;
            continue;
        }
        SymbolTally& tally = score.bySymbol[a[i]];
        ++tally.sent;
        if (step == EditStep::Replace) {
            ++tally.replaced;
            ++tally.replacedBy[b[j]];
        } else if (step == EditStep::Drop) {
            ++tally.dropped;
        }
        ++i;
        j += step != EditStep::Drop;
    }
    return score;
}

} // namespace zorvik
