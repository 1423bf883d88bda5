// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One lesson of a ladder: its symbols, its text and the verdict on an
// attempt. The course's facts only; the window and the command line write
// the sentences.

#include "check/ReceptionScore.h"
#include "course/KochLadder.h"
#include "settings/SettingLimits.h"

#include <array>
#include <string>
#include <vector>

namespace zorvik::course {

// What learners meet elsewhere: the signs at 100 characters a minute (20
// words), the text as a whole at 75 (15), groups of five, a minute a lesson
// (kLessonMinutesLimit, a setting of its own).
inline constexpr SettingLimit kLessonSpeedLimit{"speed", 0, 399, 100};
inline constexpr SettingLimit kLessonFarnsworthLimit{"farnsworth", 0, 399, 75};
inline constexpr int kLessonGroupSize = 5;

// From this lesson on the newer symbols are drawn more often.
inline constexpr int kFirstWeightedLesson = 10;

// A lesson is passed at 90 % of its symbols right or better.
inline constexpr int kPassPermille = 900;

// The first lesson + 1 symbols of the ladder; the last is the new one.
// Throws std::out_of_range for a lesson outside the ladder.
std::string_view LessonSymbols(const KochLadder& ladder, int lesson);

// Groups that last about `minutes` at the speed of the text as a whole: the
// Farnsworth speed, or the speed when it is off (0); at least one.
int LessonGroupCount(int minutes, int speed, int farnsworthSpeed, int groupSize);

// The lesson's text: `groups` groups of `groupSize` symbols, each followed by
// a space, seeded from the text number. Lessons 1-9 are the generator's
// selected mode with exactly the lesson's symbols, so the same number gives
// the same text as the text options would. From lesson 10 the symbols are
// drawn by weight from a sequence seeded the same way: the symbol at place
// i of the ladder (1 for the first) has the weight sqrt(i), so the newest
// of lesson 20 comes about 4.6 times as often as the first, and each new
// symbol gets the practice it needs while the old ones stay in the text.
std::string LessonText(const KochLadder& ladder, int lesson, const std::array<int, 4>& number, int groups,
                       int groupSize);

// The weights of the symbols of a lesson, in thousandths, in ladder order
// (all 1000 below kFirstWeightedLesson).
std::vector<int> LessonWeights(int lesson);

struct FailedSymbol {
    char symbol; // Windows-1251
    int sent;
    int errors;
};

struct LessonVerdict {
    int lesson = 0;
    int permilleRight = 0; // as ReceptionScore::PermilleRight
    bool passed = false;
    // The lesson to take next: the following one when passed (the same on
    // the ladder's last lesson), this one otherwise.
    int nextLesson = 0;
    bool ladderCompleted = false;            // the last lesson passed
    std::vector<FailedSymbol> failedSymbols; // with an error, most errors first
};

// One attempt at a lesson, as a front end hands it on to be recorded.
struct LessonAttempt {
    LadderId ladder;
    int speed;      // characters per minute of the signs
    int farnsworth; // of the text as a whole; 0 when off
    std::string sent;     // Windows-1251
    std::string received; // Windows-1251
    LessonVerdict verdict;
};

// Throws std::out_of_range for a lesson outside the ladder.
LessonVerdict JudgeLesson(const KochLadder& ladder, int lesson, const ReceptionScore& score);

} // namespace zorvik::course
