// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/Lesson.h"

#include "common/Cp1251.h"
#include "generator/GroupGenerator.h"
#include "morse/SymbolTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace zorvik::course {
namespace {

// Every symbol a lesson text can hold is one the generator can draw.
bool Generatable(char symbol)
{
    // Linear search over the generator's indexes 1 to 72. The comparison is with a one-character
    // string, so an index whose text is empty or longer than one character cannot match.
    for (int index = 1; index <= 72; ++index)
        if (IndexToSymbol(index) == std::string(1, symbol))
            return true;
    return false;
}

TEST(KochLadder, EveryLadderTeachesEachSymbolOnceInItsLessons)
{
    struct Case {
        LadderId id;
        const char* name;
        std::size_t length;
        const char* firstLesson; // UTF-8
        // One byte in the ladder's own encoding, Windows-1251, whereas firstLesson is UTF-8 and
        // has to be converted before it is compared.
        char newInLessonFive;
    };
    const Case cases[] = {
        {LadderId::Latin, "latin", 40, "KM", 'A'},
        {LadderId::Latin41, "latin41", 41, "KM", 'S'},
        {LadderId::Cyrillic, "cyrillic", 45, "КМ", '\xC0'}, // А
        {LadderId::Figures, "figures", 15, "05", '8'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KochLadder& ladder = LadderOf(c.id);
        EXPECT_EQ(LadderNamed(c.name), c.id);
        EXPECT_EQ(ladder.symbols.size(), c.length);
        // A set drops duplicates, so it reaches the full length only when no symbol occurs twice.
        EXPECT_EQ(std::set<char>(ladder.symbols.begin(), ladder.symbols.end()).size(), c.length);
        for (const char symbol : ladder.symbols) {
            EXPECT_TRUE(Generatable(symbol)) << symbol;
            EXPECT_EQ(SymbolPattern(symbol).known, 1) << symbol;
        }
        EXPECT_EQ(LessonSymbols(ladder, 1), Utf8ToCp1251(c.firstLesson));
        // Lesson 1 starts with two symbols and each later lesson adds one at the end, so the last
        // of lesson 5 is the sixth of the ladder.
        EXPECT_EQ(LessonSymbols(ladder, 5).back(), c.newInLessonFive);
        EXPECT_EQ(LessonSymbols(ladder, ladder.LessonCount()), ladder.symbols);
        EXPECT_THROW(LessonSymbols(ladder, 0), std::out_of_range);
        // A ladder has one lesson fewer than it has symbols: the 40 of the Latin one are complete
        // in lesson 39, and lesson 40 is already out of range.
        EXPECT_THROW(LessonSymbols(ladder, static_cast<int>(c.length)), std::out_of_range);
    }
    EXPECT_EQ(LadderNamed("klingon"), std::nullopt);
}

// The Cyrillic order is the classic Latin one through the shared signs.
TEST(KochLadder, CyrillicLettersSoundAsTheLatinLettersTheyStandFor)
{
    // Figures and punctuation are filtered out, which leaves the n-th Latin letter to be compared
    // with the n-th Cyrillic symbol. This relies on the Cyrillic order beginning with those 26
    // counterparts, in the same sequence.
    std::string latinLetters;
    for (const char symbol : kLatinClassicOrder)
        if (symbol >= 'A' && symbol <= 'Z')
            latinLetters += symbol;
    ASSERT_EQ(latinLetters.size(), 26u);
    for (std::size_t i = 0; i < latinLetters.size(); ++i)
        EXPECT_EQ(SymbolPattern(kCyrillicOrder[i]).pattern, SymbolPattern(latinLetters[i]).pattern)
            << latinLetters[i] << " at " << i;
}

TEST(Lesson, GroupCountFillsTheMinutes)
{
    struct Case {
        int minutes, speed, farnsworth, size, groups;
    };
    // Groups are minutes times the effective speed divided by the group size, where a Farnsworth
    // speed of 0 means the character speed counts: 1 * 75 / 5 = 15, but 1 * 100 / 5 = 20.
    // Fractions are not cut off: 2 * 37 / 5 = 14.8 gives 15, and 3 / 5 = 0.6 still gives one
    // group.
    const Case cases[] = {{1, 100, 75, 5, 15}, {5, 100, 75, 5, 75}, {1, 100, 0, 5, 20},
                          {2, 60, 37, 5, 15},  {1, 3, 0, 5, 1},     {1, 100, 75, 3, 25}};
    for (const Case& c : cases)
        EXPECT_EQ(LessonGroupCount(c.minutes, c.speed, c.farnsworth, c.size), c.groups)
            << c.minutes << " " << c.speed << "/" << c.farnsworth;
}

// Lessons 1-9 are the generator's selected mode with exactly their symbols;
// from lesson 10 on, the weighted draw. Either way a number reproduces it.
TEST(Lesson, TextsHoldTheLessonSymbolsAndANumberReproducesThem)
{
    const std::array<int, 4> number{1, 2, 3, 4};
    for (const LadderId id : {LadderId::Latin, LadderId::Cyrillic, LadderId::Figures}) {
        const KochLadder& ladder = LadderOf(id);
        // The first and last lessons on each side of the change to the weighted draw. The shortest
        // ladder here, the figures, has 14 lessons, so 10 exists in all three.
        for (const int lesson : {1, 9, 10, ladder.LessonCount()}) {
            SCOPED_TRACE(std::string(ladder.name) + " " + std::to_string(lesson));
            const std::string text = LessonText(ladder, lesson, number, 15, 5);
            // Each group of five is followed by a space, the last one too, which makes 15 * 6 = 90
            // characters with spaces at 5, 11 and so on up to 89.
            ASSERT_EQ(text.size(), 15u * 6);
            const std::string_view symbols = LessonSymbols(ladder, lesson);
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (i % 6 == 5)
                    EXPECT_EQ(text[i], ' ');
                else
                    EXPECT_NE(symbols.find(text[i]), std::string_view::npos) << text[i];
            }
            EXPECT_EQ(LessonText(ladder, lesson, number, 15, 5), text);
            EXPECT_NE(LessonText(ladder, lesson, {1, 2, 3, 5}, 15, 5), text);
            if (lesson < kFirstWeightedLesson) {
                SymbolSelection selection{true, std::string(symbols)};
                // The literals 1, 2, 3, 4 repeat the number above and must change together with
                // it, or the texts differ.
                EXPECT_EQ(text, GenerateGroups(15, 0, 1, 2, 3, 4, 5, selection));
            }
        }
    }
}

TEST(Lesson, WeightsFollowTheSquareRootFromLessonTen)
{
    EXPECT_EQ(LessonWeights(9), std::vector<int>(10, 1000));
    // The weight is 1000 times the square root of the symbol's place, rounded: place 2 gives 1414,
    // place 7 gives 2646. Newer symbols are therefore drawn more often.
    EXPECT_EQ(LessonWeights(10), (std::vector<int>{1000, 1414, 1732, 2000, 2236, 2449, 2646, 2828, 3000, 3162, 3317}));
}

// Over a long text each symbol comes as often as its weight says.
TEST(Lesson, WeightedDrawMeetsItsWeights)
{
    const KochLadder& ladder = LadderOf(LadderId::Latin);
    const int lesson = 20;
    const std::string text = LessonText(ladder, lesson, {0, 0, 0, 7}, 4000, 5);
    std::map<char, int> counts;
    for (const char c : text)
        if (c != ' ')
            ++counts[c];
    const std::vector<int> weights = LessonWeights(lesson);
    double total = 0;
    for (const int w : weights)
        total += w;
    const std::string_view symbols = LessonSymbols(ladder, lesson);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // 20000 is the 4000 groups of five symbols requested above. The 21 weights add up to about
        // 66250, so the first symbol is expected about 302 times, give or take 87.
        const double expected = 20000.0 * weights[i] / total;
        // Five standard deviations of a binomial count.
        EXPECT_NEAR(counts[symbols[i]], expected, 5 * std::sqrt(expected)) << symbols[i];
    }
}

ReceptionScore Score(int symbols, int errors)
{
    ReceptionScore score;
    score.symbols = symbols;
    score.errors = errors;
    return score;
}

TEST(Lesson, NinetyPercentPassesAndEightyNineNineDoesNot)
{
    const KochLadder& ladder = LadderOf(LadderId::Latin);
    struct Case {
        int lesson, symbols, errors;
        int permille;
        bool passed;
        int next;
        bool completed;
    };
    // With 1000 symbols one error is exactly one permille, which puts 899 and 900 on either side
    // of the pass mark. Lesson 39 is the ladder's last, so passing it completes the ladder and
    // leaves the next lesson at 39.
    const Case cases[] = {
        {3, 1000, 101, 899, false, 3, false}, {3, 1000, 100, 900, true, 4, false},
        {3, 75, 0, 1000, true, 4, false},     {3, 75, 75, 0, false, 3, false},
        {39, 10, 1, 900, true, 39, true},     {39, 10, 2, 800, false, 39, false},
    };
    for (const Case& c : cases) {
        const LessonVerdict verdict = JudgeLesson(ladder, c.lesson, Score(c.symbols, c.errors));
        SCOPED_TRACE(std::to_string(c.symbols) + "/" + std::to_string(c.errors));
        EXPECT_EQ(verdict.lesson, c.lesson);
        EXPECT_EQ(verdict.permilleRight, c.permille);
        EXPECT_EQ(verdict.passed, c.passed);
        EXPECT_EQ(verdict.nextLesson, c.next);
        EXPECT_EQ(verdict.ladderCompleted, c.completed);
    }
    EXPECT_THROW(JudgeLesson(ladder, 40, Score(1, 0)), std::out_of_range);
}

TEST(Lesson, FailedSymbolsAreNamedMostErrorsFirst)
{
    const KochLadder& ladder = LadderOf(LadderId::Latin);
    struct Case {
        const char* received;
        std::vector<std::pair<char, int>> failed; // symbol, errors
    };
    const Case cases[] = {
        {"KMRSK MRSKM RSKMR", {}},
        {"KMRSK ARSKM RSRMR", {{'K', 1}, {'M', 1}}}, // equal: in the ladder's order
        {"KMRSK ARSKA RSRMR", {{'M', 2}, {'K', 1}}},
        {"KMRSK MRSKM RSKM", {{'R', 1}}},            // dropped
    };
    for (const Case& c : cases) {
        const LessonVerdict verdict = JudgeLesson(ladder, 3, ScoreReception("KMRSK MRSKM RSKMR", c.received));
        std::vector<std::pair<char, int>> failed;
        for (const FailedSymbol& symbol : verdict.failedSymbols) {
            failed.emplace_back(symbol.symbol, symbol.errors);
            // The sent text has 15 symbols: K, M and R four times each, S three times.
            EXPECT_EQ(symbol.sent, symbol.symbol == 'S' ? 3 : 4) << symbol.symbol;
        }
        EXPECT_EQ(failed, c.failed) << c.received;
        // The number of failed symbols stands in for the number of errors, which works while a
        // case with a single failed symbol has a single error. Two errors leave 13 of 15, below 90
        // %.
        EXPECT_EQ(verdict.passed, c.failed.size() <= 1) << c.received; // 14 of 15 is 93.3 %
    }
}

} // namespace
} // namespace zorvik::course
