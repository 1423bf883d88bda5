// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/DrillGenerator.h"

#include "common/Error.h"
#include "generator/GroupGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zorvik {
namespace {

// The drill of a text number 0000-9999.
std::string Drill(const DrillSymbols& symbols, int number, int groups = 10, int size = 5)
{
    // Splits the number into its four decimal digits, the thousands first: 417 becomes 0, 4, 1, 7.
    return GenerateDrill(symbols, groups, size, number / 1000, number / 100 % 10, number / 10 % 10, number % 10);
}

TEST(DrillGenerator, TheTextNumberReproducesTheDrill)
{
    const DrillSymbols symbols{"BDQ", SymbolsOfTextType(0)};
    const std::string first = Drill(symbols, 417);
    EXPECT_EQ(Drill(symbols, 417), first);
    EXPECT_NE(Drill(symbols, 418), first);
    // The documented draw, pinned: a changed weight or mapping changes it.
    EXPECT_EQ(Drill(symbols, 0, 4, 5), "BLSDQ ZVBQI DQBSD PXQBD ");
}

// Draws many drills for each pair of sets and counts the symbols. The weak set must take 45 to 55
// percent of them, whether it holds one symbol or eight.
TEST(DrillGenerator, WeakSymbolsMakeAboutHalfOfEveryKindOfDrill)
{
    struct Case {
        const char* name;
        DrillSymbols symbols;
    };
    const Case cases[] = {
        {"one weak letter among Latin", {"Q", SymbolsOfTextType(0)}},
        {"eight weak among Latin", {"QZYXBDJH", SymbolsOfTextType(0)}},
        {"Cyrillic", {"\xDD\xDE\xD9", SymbolsOfTextType(1)}}, // Э Ю Щ
        {"signs among digits", {"?/", SymbolsOfTextType(2)}},
    };
    for (const Case& c : cases) {
        const std::string weak = c.symbols.weak;
        std::map<char, int> counts;
        long weakCount = 0;
        long total = 0;
        // Steps of 37 give 271 text numbers. With 10 groups of 5 that is 13550 symbols a case,
        // enough for the share to settle well inside the limits.
        for (int number = 0; number < 10000; number += 37)
            for (const char symbol : Drill(c.symbols, number)) {
                if (symbol == ' ')
                    continue;
                ++counts[symbol];
                ++total;
                weakCount += weak.find(symbol) != std::string::npos;
            }
        const double share = static_cast<double>(weakCount) / static_cast<double>(total);
        EXPECT_GT(share, 0.45) << c.name;
        EXPECT_LT(share, 0.55) << c.name;
        // Every symbol of both sets is drawn, and nothing else.
        std::string drawable = weak;
        // A weak symbol may also stand among the others, as Q does in the Latin set. It is skipped
        // here so that the count of distinct symbols comes out right.
        for (const char symbol : c.symbols.others)
            if (weak.find(symbol) == std::string::npos)
                drawable += symbol;
        // Equal sizes together with the membership test below mean that the drawn set and the
        // drawable set are the same.
        EXPECT_EQ(counts.size(), drawable.size()) << c.name;
        for (const auto& [symbol, count] : counts)
            EXPECT_NE(drawable.find(symbol), std::string::npos) << c.name << " drew " << symbol;
    }
}

// Each case is tested both ways over 100 draws: nothing outside the drawable symbols appears, and
// none of them is left out.
TEST(DrillGenerator, SetsAreReducedToWhatCanBeGenerated)
{
    struct Case {
        const char* name;
        DrillSymbols symbols;
        const char* drawable;
    };
    const Case cases[] = {
        {"lower case and repeats", {"qq", "abq"}, "QAB"},
        {"no weak symbols", {"", "AB"}, "AB"},
        {"no others", {"\xE6", ""}, "\xC6"}, // ж
        {"signs without an index", {"!*\xDA", "E"}, "E"},
    };
    for (const Case& c : cases) {
        const std::string text = Drill(c.symbols, 1234, 20, 5);
        for (const char symbol : text)
            EXPECT_TRUE(symbol == ' ' || std::string(c.drawable).find(symbol) != std::string::npos)
                << c.name << ": " << text;
        for (const char symbol : std::string(c.drawable))
            EXPECT_NE(text.find(symbol), std::string::npos) << c.name << ": " << text;
    }
}

TEST(DrillGenerator, GroupsAndNothingToDraw)
{
    const DrillSymbols symbols{"Q", "AB"};
    // Three groups of one symbol, each followed by a space: 3 * 2 = 6.
    EXPECT_EQ(Drill(symbols, 0, 3, 1).size(), 6u);
    // The default group has ten symbols, so two groups with their spaces make 2 * 11 = 22.
    EXPECT_EQ(Drill(symbols, 0, 2, 0).size(), 22u) << "0 means the default group";
    EXPECT_EQ(Drill(symbols, 0, 0, 5), "");
    try {
        // Neither set holds a symbol with an index, so the generator must refuse instead of
        // drawing.
        Drill({"!*", " \r\n"}, 0);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::NoSelectableSymbol);
    }
}

TEST(GroupGenerator, SymbolsOfEachTextType)
{
    EXPECT_EQ(SymbolsOfTextType(0), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(SymbolsOfTextType(3), "T123456789");
    EXPECT_EQ(SymbolsOfTextType(5), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,?/=");
    // The 32 letters from \xC0 to \xDF without \xDA.
    EXPECT_EQ(SymbolsOfTextType(1).size(), 31u);
    // A type outside the table falls back to Latin.
    EXPECT_EQ(SymbolsOfTextType(99), SymbolsOfTextType(0));
}

} // namespace
} // namespace zorvik
