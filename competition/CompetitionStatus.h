// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a competition stands, as facts: its host writes the sentence in its
// own language.

namespace zorvik {

enum class CompetitionPhase {
    Training, // the training text plays
    Pause,    // the minute before a competition text
    Text,     // a competition text plays
    Completed,
    Stopped,
};

struct CompetitionStatus {
    CompetitionPhase phase = CompetitionPhase::Stopped;
    int speed = 0;       // Training, Pause, Text: the nominal speed of the text that plays or comes
    int text = 0;        // Pause, Text: which competition text, the first is 1
    int secondsLeft = 0; // Pause: until the text starts

    bool operator==(const CompetitionStatus&) const = default;
};

} // namespace zorvik
