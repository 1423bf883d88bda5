// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ReceptionScore.h"
#include "check/SymbolAlignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zorvik {
namespace {

// Compares sent and received texts as shortest edit scripts and checks the score built on them.
// ScoreReception keeps only sendable symbols, ignores case and counts drops, insertions and
// replacements, in total and by sent symbol. AlignSymbols finds the script: exact where the texts
// are close, an upper bound where long texts have little in common. Random texts hold it to a
// plain distance table, and replaying the script shows that it really turns one text into the
// other.
TEST(ReceptionScore, CountsEditsOverSendableSymbols)
{
    struct Case {
        const char* name;
        std::string sent;
        std::string received;
        int symbols;
        int errors;
        int positional;
    };
    // The last column compares place by place. ABCDE FGHIJ against ABDE FGHIJ is one edit but nine
    // positional differences, as every place from C on is shifted and the last one has no partner.
    const Case cases[] = {
        {"all right", "PARIS PARIS", "paris paris", 10, 0, 0},
        {"one dropped shifts no line", "ABCDE FGHIJ", "ABDE FGHIJ", 10, 1, 9},
        {"one inserted", "ABCDE", "ABXCDE", 5, 1, 4},
        {"one replaced", "ABCDE", "ABXDE", 5, 1, 1},
        {"separators left out", "AB CD\r\nEF", "A B\tCDEF  ", 6, 0, 8},
        {"outside the table left out", "A#B%C", "ABC", 3, 0, 4},
        {"Cyrillic upper and lower", "\xC0\xC1\xC2 \xC3", "\xE0\xE1\xE2\xE3", 4, 0, 2}, // АБВ Г / абвг
        {"Cyrillic against Latin look-alikes", "\xC0\xC2", "AB", 2, 2, 2},            // АВ / AB
        {"nothing received", "ABC", "", 3, 3, 3},
        {"nothing sent", "", "ABC", 0, 3, 3},
        {"both empty", "", "", 0, 0, 0},
        {"only separators", "  \r\n", " ", 0, 0, 2},
        {"text ends at NUL", std::string("AB\0CD", 5), "AB", 2, 0, 0},
        {"signs and digits", "73 = 88?", "73=88", 6, 1, 6},
    };
    for (const Case& c : cases) {
        const ReceptionScore score = ScoreReception(c.sent, c.received);
        EXPECT_EQ(score.symbols, c.symbols) << c.name;
        EXPECT_EQ(score.errors, c.errors) << c.name;
        EXPECT_EQ(score.positionalDifferences, c.positional) << c.name;
        // These short texts are aligned exactly, so the error count is not just a limit.
        EXPECT_FALSE(score.errorsAtMost) << c.name;
    }
}

TEST(ReceptionScore, EachSentSymbolIsRightReplacedOrDropped)
{
    // B dropped, D received as X, Y inserted after E, A right twice.
    const ReceptionScore score = ScoreReception("ABCDE A", "ACXEY A");
    // One drop, one replacement and one insertion.
    EXPECT_EQ(score.errors, 3);
    // Insertions are counted for the whole text, because no sent symbol can be charged with them.
    EXPECT_EQ(score.inserted, 1);
    EXPECT_EQ(score.bySymbol.at('A').sent, 2);
    EXPECT_EQ(score.bySymbol.at('A').Errors(), 0);
    EXPECT_EQ(score.bySymbol.at('B').dropped, 1);
    EXPECT_EQ(score.bySymbol.at('D').replaced, 1);
    EXPECT_EQ(score.bySymbol.at('D').replacedBy, (std::map<char, int>{{'X', 1}}));
    EXPECT_EQ(score.bySymbol.at('E').Errors(), 0);
    // Only sent symbols have an entry; a received X shows up under the D it replaced.
    EXPECT_EQ(score.bySymbol.count('X'), 0u);
}

// Several scripts can have the same cost, and which one is chosen decides the symbols that are
// blamed. AB received as BA costs 2 either way, as two replacements or as a drop and an insertion,
// and must come out as the former.
TEST(ReceptionScore, TiesFollowOneFixedRule)
{
    struct Case {
        std::string sent;
        std::string received;
        std::vector<EditStep> steps;
    };
    using enum EditStep;
    const Case cases[] = {
        {"AB", "BA", {Replace, Replace}},                 // not a drop and an insertion
        {"AB", "XB", {Replace, Match}},
        {"ABC", "AC", {Match, Drop, Match}},
        {"AAB", "AB", {Match, Drop, Match}},              // the first A matched, the second dropped
        {"AB", "AAB", {Match, Insert, Match}},
        {"A", "XY", {Insert, Replace}},                    // the later edit the replacement
        {"XY", "A", {Drop, Replace}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlignSymbols(c.sent, c.received).steps, c.steps) << c.sent << " / " << c.received;
}

TEST(ReceptionScore, PercentRightInTenths)
{
    struct Case {
        int symbols;
        int errors;
        int permille;
    };
    // Rounded to the nearest, halves upwards: 1 error in 2000 is 999.5 and gives 1000, 3 give
    // 998.5 and so 999. More errors than symbols stop at 0, and with no symbols the result is 1000
    // without errors and 0 with them.
    const Case cases[] = {{250, 3, 988}, {3, 1, 667}, {8, 1, 875}, {2000, 1, 1000}, {2000, 3, 999},
                          {5, 9, 0},     {0, 0, 1000}, {0, 2, 0}};
    for (const Case& c : cases) {
        ReceptionScore score;
        score.symbols = c.symbols;
        score.errors = c.errors;
        EXPECT_EQ(score.PermilleRight(), c.permille) << c.errors << " of " << c.symbols;
    }
}

// The textbook table of edit distances, to hold the fast search to.
int TableDistance(const std::string& a, const std::string& b)
{
    // One row serves for the whole table: after step i, row[j] is the distance between the first i
    // symbols of a and the first j of b. It starts as j insertions into an empty text.
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the value from the row above and one column to the left, which the next line
        // overwrites.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before row[j] changes, since the next column needs it as its diagonal.
            const int above = row[j];
            // The three choices are a drop, an insertion, and a match or replacement, where the
            // comparison adds 0 or 1. For AB and BA the rows are 0 1 2, then 1 1 1, then 2 1 2,
            // and the distance is 2.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The received text that a script makes of the sent one, given the
// received symbols it puts in.
bool ScriptLeadsFromTo(const std::vector<EditStep>& steps, const std::string& a, const std::string& b)
{
    std::size_t i = 0, j = 0;
    for (EditStep step : steps) {
        // The bounds are tested before the symbols are read, so a script that is too long is
        // refused here.
        if (step == EditStep::Match && (i >= a.size() || j >= b.size() || a[i] != b[j]))
            return false;
        // A replacement by the same symbol is refused too, as it would be a match with a needless
        // cost.
        if (step == EditStep::Replace && (i >= a.size() || j >= b.size() || a[i] == b[j]))
            return false;
        // An insertion uses no sent symbol and a drop no received one; the other steps move both
        // on.
        i += step != EditStep::Insert;
        j += step != EditStep::Drop;
    }
    // Catches leftovers as well as drops or insertions beyond an end, because the counters never
    // go back.
    return i == a.size() && j == b.size();
}

// The alphabet must not be empty, as its size is the divisor.
std::string RandomSymbols(std::mt19937& random, std::size_t length, const std::string& alphabet)
{
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += alphabet[random() % alphabet.size()];
    return text;
}

TEST(ReceptionScore, AlignmentIsShortestOnRandomTexts)
{
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    // Two letters give many chance matches and ties, ten give fewer.
    for (const std::string alphabet : {"AB", "ABCDEFGHIJ"}) {
        for (int round = 0; round < 300; ++round) {
            const std::string a = RandomSymbols(random, random() % 40, alphabet);
            std::string b = a;
            for (int edit = static_cast<int>(random() % 8); edit > 0; --edit) {
                // May be one past the last symbol, which suits an insertion; the other two edits
                // check for it and then do nothing.
                const std::size_t at = b.empty() ? 0 : random() % (b.size() + 1);
                switch (random() % 3) {
                case 0: b.insert(at, 1, alphabet[random() % alphabet.size()]); break;
                case 1: if (at < b.size()) b.erase(at, 1); break;
                default: if (at < b.size()) b[at] = alphabet[random() % alphabet.size()]; break;
                }
            }
            const Alignment alignment = AlignSymbols(a, b);
            // Held to the table and not to the number of edits, since edits can cancel out or put
            // in the symbol that was there already.
            ASSERT_EQ(alignment.cost, TableDistance(a, b)) << a << " / " << b;
            ASSERT_TRUE(ScriptLeadsFromTo(alignment.steps, a, b)) << a << " / " << b;
            ASSERT_FALSE(alignment.upperBound);
        }
    }
}

TEST(ReceptionScore, UnrelatedLongTextsGiveAValidUpperBound)
{
    std::mt19937 random(99);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string a = RandomSymbols(random, 40000, alphabet);
    const std::string b = RandomSymbols(random, 39000, alphabet);
    const Alignment alignment = AlignSymbols(a, b);
    EXPECT_TRUE(alignment.upperBound);
    EXPECT_TRUE(ScriptLeadsFromTo(alignment.steps, a, b));
    // The lengths differ by 1000, so no script can cost less.
    EXPECT_GE(alignment.cost, 1000);
    // Replacing all 39000 symbols and dropping 1000 would cost 40000; even the bound has to do
    // better than that.
    EXPECT_LT(alignment.cost, 40000);
}

TEST(ReceptionScore, LongTextsWithFewDifferencesAreExact)
{
    std::mt19937 random(7);
    const std::string a = RandomSymbols(random, 200000, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    std::string b = a;
    // The later indices count in the changed text, which has 199700 symbols after this and 199705
    // after the insertion, so 199000 still lies inside.
    b.erase(1000, 300);        // a whole line missed
    b.insert(150000, "QQQQQ"); // noise taken for signs
    // Picks another symbol in either case, so this is a real difference.
    b[199000] = b[199000] == 'A' ? 'B' : 'A';
    const Alignment alignment = AlignSymbols(a, b);
    EXPECT_FALSE(alignment.upperBound);
    // 300 dropped, 5 inserted and 1 replaced.
    EXPECT_EQ(alignment.cost, 306);
    EXPECT_TRUE(ScriptLeadsFromTo(alignment.steps, a, b));
}

} // namespace
} // namespace zorvik
