// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/GroupGenerator.h"

#include "common/Error.h"
#include "generator/RandomSequence.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace zorvik {
namespace {

// Pins the group generator to known texts and to the rules those texts follow. Most tests call
// GenerateGroups with a text type, four digits of a text number, a group size and a symbol
// selection, and compare the string, in which every group ends with a space. The selection is also
// an output: in selected mode its text is normalised and written back, so tests build a fresh one
// where that matters. Two tests go beneath the generator, to the random sequence and to the table
// from index to symbol, to show where the letters come from.
struct Example {
    int type;
    int n1, n2, n3, n4;
    int groups;
    int size;
    const char* selection; // nullptr: all symbols
    const char* text;
};

TEST(GroupGenerator, ProducesTheKnownTexts)
{
    const Example examples[] = {
        {0, 0, 0, 0, 0, 4, 5, nullptr, "ERVHJ YXDKQ FJCVG UXLAG "},
        {0, 0, 0, 0, 0, 2, 0, nullptr, "ERVHJYXDKQ FJCVGUXLAG "},
        // ДХЩЙК ЮЬГМУ ЖЛВЩЗ
        {1, 0, 0, 0, 0, 3, 5, nullptr, "\xC4\xD5\xD9\xC9\xCA \xDE\xDC\xC3\xCC\xD3 \xC6\xCB\xC2\xD9\xC7 "},
        {2, 1, 2, 3, 4, 4, 5, nullptr, "60488 57875 67984 73473 "},
        {3, 1, 2, 3, 4, 4, 5, nullptr, "6T488 57875 67984 73473 "},
        {2, 0, 0, 5, 9, 2, 5, nullptr, "22170 72857 "},
        {2, 0, 0, 1, 9, 2, 5, nullptr, "16969 04337 "},
        {0, 0, 0, 0, 0, 3, 5, "ETIANMS", "IETTI AMISM NMNMI "},
        {0, 0, 0, 0, 0, 0, 5, nullptr, ""},
        // A group of one symbol is one draw, not the default group.
        {0, 0, 0, 0, 0, 3, 1, nullptr, "E R V "},
    };
    for (const Example& e : examples) {
        // Built anew for each example, since GenerateGroups may rewrite its text.
        SymbolSelection selection;
        selection.selectedOnly = e.selection != nullptr;
        if (e.selection)
            selection.text = e.selection;
        EXPECT_EQ(GenerateGroups(e.groups, e.type, e.n1, e.n2, e.n3, e.n4, e.size, selection), e.text)
            << "type " << e.type << " number " << e.n1 << e.n2 << e.n3 << e.n4;
    }
}

// Shows what the rule removes by comparing with the examples above. For number 0059 the draws
// begin 2222221707 and the text 22170 7: two of the six 2s stay, four are passed over, and the
// draws go on from there.
TEST(GroupGenerator, RuleAgainstTriplesChangesOnlyRuns)
{
    // The bare draws of the same seeds, as the text would read without the rule.
    struct Case {
        int n3, n4;
        const char* withoutRule;
    };
    for (const Case& c : {Case{5, 9, "2222221707"}, Case{1, 9, "1696904333"}}) {
        RandomSequence sequence;
        // Indexes 27 to 36 are the digits 0 to 9 in the symbol table, so these are the draws of
        // text type 2.
        sequence.Seed(27, 36, 0, 0, c.n3, c.n4);
        std::string raw;
        for (int i = 0; i < 10; ++i)
            raw += IndexToSymbol(sequence.Next());
        EXPECT_EQ(raw, c.withoutRule);
    }
}

TEST(GroupGenerator, TextsGeneratedOnTwoThreadsAtOnceAreTheTextsOfOne)
{
    // Each call owns its sequence: a shared one would mix the two threads' draws.
    constexpr int kNumbers = 400;
    // The selection is local to the call, so the two threads share nothing through it.
    const auto texts = [](int type) {
        std::vector<std::string> result;
        SymbolSelection all;
        for (int number = 0; number < kNumbers; ++number)
            result.push_back(GenerateGroups(20, type, number / 1000, number / 100 % 10, number / 10 % 10,
                                            number % 10, 5, all));
        return result;
    };
    // The expected texts are made one after the other, before a second thread exists.
    const std::vector<std::string> latin = texts(0);
    const std::vector<std::string> cyrillic = texts(1);
    std::vector<std::string> latinAtOnce;
    std::vector<std::string> cyrillicAtOnce;
    std::thread other([&] { cyrillicAtOnce = texts(1); });
    latinAtOnce = texts(0);
    // Only after the join may this thread read what the other one wrote.
    other.join();
    EXPECT_EQ(latinAtOnce, latin);
    EXPECT_EQ(cyrillicAtOnce, cyrillic);
}

// The symbols each type may write.
const char* const kTypeSymbols[] = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    ("\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9"
     "\xDB\xDC\xDD\xDE\xDF"),
    "0123456789",
    "T123456789",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,?/=",
};

// Goes through 1429 text numbers for each type. The rule is tested within a group, from its third
// symbol on, because each group is cut out before it is examined.
TEST(GroupGenerator, EveryTextNumberKeepsToItsTypeWithoutTriples)
{
    SymbolSelection all;
    for (int type = 0; type < 6; ++type) {
        const std::string allowed = kTypeSymbols[type];
        for (int number = 0; number < 10000; number += 7) {
            const std::string text =
                GenerateGroups(3, type, number / 1000, number / 100 % 10, number / 10 % 10, number % 10, 7, all);
            // Three groups of seven symbols, each with its space.
            ASSERT_EQ(text.size(), 3u * 8);
            for (std::size_t group = 0; group < 3; ++group) {
                const std::string g = text.substr(group * 8, 7);
                ASSERT_EQ(text[group * 8 + 7], ' ');
                for (std::size_t i = 0; i < g.size(); ++i) {
                    ASSERT_NE(allowed.find(g[i]), std::string::npos) << type << " " << text;
                    if (i >= 2) {
                        ASSERT_FALSE(g[i] == g[i - 1] && g[i] == g[i - 2]) << type << " " << text;
                    }
                }
            }
        }
    }
}

TEST(GroupGenerator, TypesOutsideTheRangeActAsLatin)
{
    SymbolSelection all;
    const std::string latin = GenerateGroups(4, 0, 3, 1, 4, 1, 5, all);
    // The extremes of int show that the range is tested before the type is used as an index.
    for (int type : {-1, 6, 100, INT_MIN, INT_MAX}) {
        EXPECT_EQ(NormalisedTextType(type), 0);
        EXPECT_EQ(GenerateGroups(4, type, 3, 1, 4, 1, 5, all), latin) << type;
    }
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(NormalisedTextType(type), type);
}

// A negative count gives an empty text like zero does, and a negative size gives the default ten
// symbols like zero does.
TEST(GroupGenerator, NonPositiveCountsAndSizes)
{
    SymbolSelection all;
    EXPECT_EQ(GenerateGroups(-3, 0, 0, 0, 0, 0, 5, all), "");
    const std::string tens = GenerateGroups(2, 0, 0, 0, 0, 0, 0, all);
    EXPECT_EQ(GenerateGroups(2, 0, 0, 0, 0, 0, -4, all), tens);
}

TEST(GroupGenerator, SelectionWithoutGeneratableSymbolIsRefused)
{
    // Ъ ! * Ё ё and signs outside the index table give the filter nothing to accept.
    for (const char* text : {"\xDA!*", "\xA8", "\xB8", "-()", "\xDA \xA8\r\n"}) {
        SymbolSelection selection{true, text};
        try {
            GenerateGroups(2, 0, 0, 0, 0, 0, 5, selection);
            ADD_FAILURE() << "no error for " << text;
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::NoSelectableSymbol);
        }
    }
}

TEST(GroupGenerator, OneSymbolSelectionRepeatsIt)
{
    // Runs are allowed in selected mode; a lower-case Cyrillic letter counts as upper case.
    SymbolSelection selection{true, "\xFF!"}; // я!
    EXPECT_EQ(GenerateGroups(2, 0, 1, 2, 3, 4, 3, selection), "\xDF\xDF\xDF \xDF\xDF\xDF ");
    // The lower-case letter is written back as upper case, and the sign stays in the text although
    // it can never be drawn.
    EXPECT_EQ(selection.text, "\xDF!");
}

// The selection is matched against the drawn 0 and the T is put in afterwards; otherwise a
// selection of "0" would leave type 3 nothing to accept.
TEST(GroupGenerator, SelectedModeWritesZeroAsTForTypeThree)
{
    SymbolSelection selection{true, "0"};
    EXPECT_EQ(GenerateGroups(1, 3, 0, 0, 0, 0, 4, selection), "TTTT ");
    EXPECT_EQ(GenerateGroups(1, 2, 0, 0, 0, 0, 4, selection), "0000 ");
}

// An empty or blank selection becomes the default one. Any other is put in upper case and keeps
// its spaces: " x " becomes " X ".
TEST(GroupGenerator, SelectionIsNormalisedAndWrittenBack)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {{"", kDefaultSelectionText},   {" \t\r\n ", kDefaultSelectionText}, {"abc", "ABC"},
                          {"\xE0\xFF\xB8", "\xC0\xDF\xA8"}, {" x ", " X "}};
    for (const Case& c : cases) {
        SymbolSelection selection{true, c.before};
        GenerateGroups(1, 0, 0, 0, 0, 0, 5, selection);
        EXPECT_EQ(selection.text, c.after) << c.before;
    }
    // With selectedOnly off the text is not used, so it must come back as it was.
    SymbolSelection untouched{false, "abc"};
    GenerateGroups(1, 0, 0, 0, 0, 0, 5, untouched);
    EXPECT_EQ(untouched.text, "abc");
}

// Pins the edges of each block: Latin 1 to 26, digits 27 to 36, signs 37 to 41, Cyrillic 42 to 72.
// Index 67 is \xD9 and 68 is \xDB, because \xDA has no index. An index outside the table gives a
// space.
TEST(GroupGenerator, IndexTable)
{
    struct Case {
        int index;
        const char* symbol;
    };
    const Case cases[] = {{1, "A"},     {26, "Z"},     {27, "0"},     {36, "9"},     {37, "."},      {38, ","},
                          {39, "?"},    {40, "/"},     {41, "="},     {42, "\xC0"},  {67, "\xD9"},   {68, "\xDB"},
                          {72, "\xDF"}, {73, " "},     {1000, " "},   {0, " "},      {-1, " "}};
    for (const Case& c : cases)
        EXPECT_EQ(IndexToSymbol(c.index), c.symbol) << c.index;
}

TEST(GroupGenerator, DefaultSelectionText)
{
    // The order is pinned too: \xDC, \xDB, \xDA stand in reverse of their codes, and the digits
    // end with 0.
    EXPECT_EQ(std::string(kDefaultSelectionText),
              std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") +
                  "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7"
                  "\xD8\xD9\xDC\xDB\xDA\xDD\xDE\xDF" +
                  "1234567890=/?.,!*");
}

} // namespace
} // namespace zorvik
