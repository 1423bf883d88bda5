// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score of a whole competition: each text that sounded against the
// paragraph the listener received for it (one paragraph a text, in the
// order they sounded, a blank line between), passed with at most
// kMostErrorsToPass errors, and the highest speed passed. Windows-1251 in.

#include "check/ReceptionScore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The custom of high-speed telegraphy championships.
inline constexpr int kMostErrorsToPass = 5;

struct SoundedText {
    std::string text;
    int speed = 0;         // characters per minute it sounded at
    bool training = false; // the training text before the first one scored
};

struct StepScore {
    int speed = 0;
    bool training = false;
    bool received = false; // a paragraph was there for it
    ReceptionScore score;
    bool passed = false;
};

struct CompetitionScore {
    std::vector<StepScore> steps;        // in the order the texts sounded
    std::optional<int> highestPassed;    // of the texts that are not training
};

CompetitionScore ScoreCompetition(const std::vector<SoundedText>& texts, std::string_view received);

// The paragraphs of a text: runs of lines that are not blank, joined by
// CR LF.
std::vector<std::string> Paragraphs(std::string_view text);

} // namespace zorvik
