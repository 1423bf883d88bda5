// SPDX-License-Identifier: GPL-3.0-or-later
// GenerateGroups on arbitrary selection texts, seeds (the shifted digits
// -1..14 that the competition passes), group counts and sizes: it returns,
// every symbol comes from the allowed set, no symbol runs three times in a
// group of the all-symbols mode, and it refuses exactly the selections that
// hold no generatable symbol.

#include "FuzzCheck.h"
#include "FuzzInput.h"

#include "common/Error.h"
#include "generator/GroupGenerator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {

using zorvik::fuzz::FuzzInput;

// The generatable symbols, written out on their own rather than through
// IndexToSymbol, so that a wrong index table shows up here.
const std::string kLatin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kDigits = "0123456789";
const std::string kSigns = ".,?/=";

std::string Cyrillic()
{
    std::string letters;
    for (int code = 0xC0; code <= 0xDF; ++code)
        if (code != 0xDA) // Ъ is never generated
            letters += static_cast<char>(code);
    return letters;
}

std::set<char> SetOf(const std::string& symbols)
{
    return {symbols.begin(), symbols.end()};
}

std::set<char> TypeSymbols(int type)
{
    switch (type) {
    case 1: return SetOf(Cyrillic());
    case 2: return SetOf(kDigits);
    case 3: return SetOf("T123456789");
    case 4: return SetOf(kLatin + kDigits);
    case 5: return SetOf(kLatin + kDigits + kSigns);
    default: return SetOf(kLatin);
    }
}

// What the generator may draw from a selection text once it is normalised
// (a blank text is the default, then upper case).
std::set<char> SelectionSymbols(const std::string& text, int type)
{
    const std::set<char> table = SetOf(kLatin + kDigits + kSigns + Cyrillic());
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    const std::string normalised = blank ? std::string(zorvik::kDefaultSelectionText) : text;
    std::set<char> allowed;
    for (char c : normalised) {
        const auto byte = static_cast<unsigned char>(c);
        char upper = c;
        if (byte >= 'a' && byte <= 'z')
            upper = static_cast<char>(byte - 32);
        else if (byte >= 0xE0)
            upper = static_cast<char>(byte - 32);
        if (table.count(upper))
            allowed.insert(upper == '0' && type == 3 ? 'T' : upper);
    }
    return allowed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int groups = input.IntInRange(-2, 60);
    const int rawType = input.IntInRange(-3, 9);
    const int type = rawType >= 0 && rawType <= 5 ? rawType : 0;
    const int n1 = input.IntInRange(-1, 14);
    const int n2 = input.IntInRange(-1, 14);
    const int n3 = input.IntInRange(-1, 14);
    const int n4 = input.IntInRange(-1, 14);
    const int groupSize = input.IntInRange(-2, 12);
    zorvik::SymbolSelection selection;
    selection.selectedOnly = input.Flag();
    selection.text = input.Rest().substr(0, 512); // a selection is a short typed set

    const std::set<char> allowed = selection.selectedOnly ? SelectionSymbols(selection.text, type) : TypeSymbols(type);
    std::string text;
    try {
        text = zorvik::GenerateGroups(groups, rawType, n1, n2, n3, n4, groupSize, selection);
    } catch (const zorvik::Error& error) {
        FUZZ_CHECK(error.kind() == zorvik::ErrorKind::NoSelectableSymbol);
        FUZZ_CHECK(selection.selectedOnly && allowed.empty());
        return 0;
    }
    FUZZ_CHECK(!allowed.empty());

    const std::size_t symbolsPerGroup = groupSize >= 1 ? static_cast<std::size_t>(groupSize) : 10;
    const std::size_t groupCount = groups > 0 ? static_cast<std::size_t>(groups) : 0;
    FUZZ_CHECK(text.size() == groupCount * (symbolsPerGroup + 1));
    for (std::size_t start = 0; start < text.size(); start += symbolsPerGroup + 1) {
        const std::string group = text.substr(start, symbolsPerGroup);
        FUZZ_CHECK(text[start + symbolsPerGroup] == ' ');
        for (std::size_t i = 0; i < symbolsPerGroup; ++i) {
            FUZZ_CHECK(allowed.count(group[i]) == 1);
            if (!selection.selectedOnly && i >= 2)
                FUZZ_CHECK(!(group[i] == group[i - 1] && group[i] == group[i - 2]));
        }
    }
    return 0;
}
