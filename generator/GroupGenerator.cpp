// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/GroupGenerator.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/PlainText.h"
#include "generator/RandomSequence.h"

#include <algorithm>

namespace zorvik {

// Latin, Cyrillic (with Ь Ы Ъ in that order), digits and signs. The Cyrillic
// stands in its own literal so that no hex escape runs into a digit.
const char* const kDefaultSelectionText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                                          "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDC\xDB\xDA\xDD\xDE\xDF"
                                          "1234567890=/?.,!*";

namespace {

constexpr int kFirstIndex = 1;
constexpr int kLastIndex = 72;
constexpr int kZeroIndex = 27;
constexpr int kDigitsWithT = 3;

struct IndexRange {
    int first;
    int last;
};

// By text type 0-5: Latin, Cyrillic, digits, digits with "T", Latin and
// digits, Latin, digits and signs.
constexpr IndexRange kTypeRanges[] = {{1, 26}, {42, 72}, {27, 36}, {27, 36}, {1, 36}, {1, 41}};

bool Contains(const std::string& text, const std::string& symbol)
{
    return text.find(symbol) != std::string::npos;
}

bool HasSelectableSymbol(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), IsGeneratable);
}

// What index d writes in a text of the type.
std::string SymbolOf(int type, int d)
{
    return type == kDigitsWithT && d == kZeroIndex ? std::string("T") : IndexToSymbol(d);
}

// The next symbol index of a group: filtered by the selection, or kept from
// making a third equal symbol in a row.
int DrawIndex(RandomSequence& sequence, const SymbolSelection& selection, int prev, int prevprev)
{
    int d = sequence.Next();
    if (selection.selectedOnly) {
        while (!Contains(selection.text, IndexToSymbol(d)))
            d = sequence.Next();
    } else if (prev == prevprev) {
        while (d == prev)
            d = sequence.Next();
    }
    return d;
}

} // namespace

int NormalisedTextType(int textType)
{
    return textType >= 0 && textType <= 5 ? textType : 0;
}

std::string IndexToSymbol(int index)
{
    if (index >= 1 && index <= 26)
        return std::string(1, static_cast<char>(index + 64));
    if (index >= 27 && index <= 36)
        return std::string(1, static_cast<char>(index + 21));
    if (index >= 37 && index <= 41)
        return std::string(1, ".,?/="[index - 37]);
    if (index >= 42 && index <= 67)
        return std::string(1, static_cast<char>(index + 150));
    if (index >= 68 && index <= 72)
        return std::string(1, static_cast<char>(index + 151));
    return " ";
}

bool IsGeneratable(char symbol)
{
    for (int index = kFirstIndex; index <= kLastIndex; ++index)
        if (IndexToSymbol(index).front() == symbol)
            return true;
    return false;
}

std::string SymbolsOfTextType(int textType)
{
    const int type = NormalisedTextType(textType);
    std::string symbols;
    for (int index = kTypeRanges[type].first; index <= kTypeRanges[type].last; ++index)
        symbols += SymbolOf(type, index);
    return symbols;
}

void NormaliseSelection(SymbolSelection& selection)
{
    if (IsBlank(selection.text))
        selection.text = kDefaultSelectionText;
    selection.text = UpperCase1251(selection.text);
}

std::string GenerateGroups(int groups, int textType, int n1, int n2, int n3, int n4, int groupSize,
                           SymbolSelection& selection)
{
    const int type = NormalisedTextType(textType);
    IndexRange range = kTypeRanges[type];
    if (selection.selectedOnly) {
        NormaliseSelection(selection);
        // Without a symbol of the index table the filter would never accept a draw.
        if (!HasSelectableSymbol(selection.text))
            throw Error(ErrorKind::NoSelectableSymbol);
        range = {kFirstIndex, kLastIndex};
    }
    RandomSequence sequence;
    sequence.Seed(range.first, range.last, n1, n2, n3, n4);

    const int size = GroupSizeOf(groupSize);
    std::string text;
    for (int group = 0; group < groups; ++group) {
        int prev = 0;
        int prevprev = 0;
        for (int i = 0; i < size; ++i) {
            const int d = DrawIndex(sequence, selection, prev, prevprev);
            prevprev = prev;
            prev = d;
            text += SymbolOf(type, d);
        }
        text += ' ';
    }
    return text;
}

} // namespace zorvik
