// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/Lesson.h"

#include "generator/GroupGenerator.h"
#include "generator/RandomSequence.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace zorvik::course {

namespace {

// Turns a place on a ladder into practice text, and a scored attempt into the decision on what to
// practise next. LessonText gets its symbols from LessonSymbols, which rejects a lesson outside
// the ladder, then hands them to GenerateGroups or, from kFirstWeightedLesson on, draws them by
// LessonWeights. JudgeLesson makes the same check and works from the score alone. Nothing is kept
// between calls.
void RequireLesson(const KochLadder& ladder, int lesson)
{
    if (!ladder.HasLesson(lesson))
        throw std::out_of_range("lesson " + std::to_string(lesson) + " is not in the ladder " +
                                std::string(ladder.name));
}

std::string WeightedText(std::string_view symbols, int lesson, const std::array<int, 4>& number, int groups,
                         int groupSize)
{
    const std::vector<int> weights = LessonWeights(lesson);
    std::vector<int> bounds(weights.size()); // the running sums: a draw below bounds[i] picks symbol i
    std::partial_sum(weights.begin(), weights.end(), bounds.begin());
    RandomSequence sequence;
    // The upper end is one below the last bound, so upper_bound finds a bound above the draw and
    // never returns end(). Weights 1000, 1414 and 1732 give bounds 1000, 2414 and 4146: a draw of
    // 999 picks symbol 0, one of 1000 symbol 1.
    sequence.Seed(0, bounds.back() - 1, number[0], number[1], number[2], number[3]);
    std::string text;
    for (int group = 0; group < groups; ++group) {
        for (int i = 0; i < groupSize; ++i) {
            const int draw = sequence.Next();
            const auto picked = std::upper_bound(bounds.begin(), bounds.end(), draw) - bounds.begin();
            text += symbols[static_cast<std::size_t>(picked)];
        }
        text += ' ';
    }
    return text;
}

} // namespace

// The result is a view into the ladder's own characters, not a copy. The check comes first because
// substr would silently shorten a lesson that is too high.
std::string_view LessonSymbols(const KochLadder& ladder, int lesson)
{
    RequireLesson(ladder, lesson);
    return ladder.symbols.substr(0, static_cast<std::size_t>(lesson) + 1);
}

int LessonGroupCount(int minutes, int speed, int farnsworthSpeed, int groupSize)
{
    const int charactersPerMinute = farnsworthSpeed > 0 ? farnsworthSpeed : speed;
    const int size = std::max(groupSize, 1);
    // Adding half a group rounds to the nearest count: with groups of five, 73 characters give 75
    // / 5 = 15 groups, 72 give 74 / 5 = 14.
    return std::max(1, (minutes * charactersPerMinute + size / 2) / size);
}

// Does not check the lesson, which must not be negative; LessonText has it checked by
// LessonSymbols first. In lesson 20 the newest symbol, the 21st, weighs 4583.
std::vector<int> LessonWeights(int lesson)
{
    std::vector<int> weights(static_cast<std::size_t>(lesson) + 1, 1000);
    if (lesson >= kFirstWeightedLesson)
        for (std::size_t i = 0; i < weights.size(); ++i)
            weights[i] = static_cast<int>(std::lround(1000.0 * std::sqrt(static_cast<double>(i + 1))));
    return weights;
}

std::string LessonText(const KochLadder& ladder, int lesson, const std::array<int, 4>& number, int groups,
                       int groupSize)
{
    const std::string_view symbols = LessonSymbols(ladder, lesson);
    if (lesson >= kFirstWeightedLesson)
        return WeightedText(symbols, lesson, number, groups, groupSize);
    // A local copy, since GenerateGroups may rewrite the selection. In selected mode text type 0
    // does not limit the draw to Latin.
    SymbolSelection selection{true, std::string(symbols)};
    return GenerateGroups(groups, 0, number[0], number[1], number[2], number[3], groupSize, selection);
}

LessonVerdict JudgeLesson(const KochLadder& ladder, int lesson, const ReceptionScore& score)
{
    RequireLesson(ladder, lesson);
    LessonVerdict verdict;
    verdict.lesson = lesson;
    verdict.permilleRight = score.PermilleRight();
    verdict.passed = verdict.permilleRight >= kPassPermille;
    // The 40 symbols of the classic Latin ladder make 39 lessons, so passing lesson 39 completes
    // it and nextLesson stays 39.
    verdict.ladderCompleted = verdict.passed && lesson == ladder.LessonCount();
    verdict.nextLesson = verdict.passed && !verdict.ladderCompleted ? lesson + 1 : lesson;
    for (const auto& [symbol, tally] : score.bySymbol)
        if (tally.Errors() > 0)
            verdict.failedSymbols.push_back({symbol, tally.sent, tally.Errors()});
    // Most errors first; among equals, in the order the ladder teaches them.
    const auto place = [&](char symbol) { return ladder.symbols.find(symbol); };
    // A symbol missing from the ladder gets npos as its place and so comes last among equals.
    std::stable_sort(verdict.failedSymbols.begin(), verdict.failedSymbols.end(),
                     [&](const FailedSymbol& a, const FailedSymbol& b) {
                         return a.errors != b.errors ? a.errors > b.errors : place(a.symbol) < place(b.symbol);
                     });
    return verdict;
}

} // namespace zorvik::course
