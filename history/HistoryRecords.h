// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history holds: one record for each check, one for each scored
// competition, and what the statistics read back of them.

#include "check/CompetitionScore.h"
#include "check/ReceptionScore.h"
#include "settings/TransmissionSettings.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvik::history {

enum class TextOrigin {
    Automatic, // generated from the text number
    Given,     // typed or loaded
    Drill,     // made of the learner's weak symbols
};

struct CheckRecord {
    QDateTime time; // UTC
    TextOrigin origin = TextOrigin::Given;
    std::optional<int> textType; // automatic texts only, as the generator numbers them
    QString textNumber;          // four digits; automatic texts only
    int speed = 0;               // characters per minute as sent (after the PARIS conversion)
    bool parisSystem = false;    // the speed was set in the PARIS system
    int pauseFactor = 3;
    std::optional<int> groupCount; // automatic texts only
    std::optional<int> groupSize;
    QString symbolSelection; // the symbols drawn from, when a selection was used
    QString sent; // the whole text, also when it was stopped before its end
    QString received;
    ReceptionScore score; // read back without the symbols' tallies
    // Stopped before its end: the score counts only what sounded.
    bool stoppedEarly = false;
    // The band it was heard on, as the settings store writes it; empty for
    // none. Written beside the check, not read back with it.
    QString conditions;
    std::optional<double> snrDb;
};

// A check as the history stores it: the UTF-8 texts of its columns (empty
// for none) in the order of the table and of the CSV export, the time in
// ISO 8601 and the origin and speed system as their codes. The texts last
// as long as the row being read.
inline constexpr std::size_t kStoredCheckColumns = 16;
using StoredCheck = std::array<std::string_view, kStoredCheckColumns>;

// The record of a check of `sent` (Windows-1251) against `received` under
// the settings it was sent with, timed now.
CheckRecord MakeCheckRecord(const TransmissionSettings& settings, TextOrigin origin, const std::string& sent,
                            const std::string& received, const ReceptionScore& score);

// An attempt at a lesson of the course. Its time, symbols, errors and the
// result of each symbol are those of the check it is recorded with.
struct LessonRecord {
    QString ladder; // the ladder's name as the command line spells it
    int lesson = 0;
    int speed = 0;      // characters per minute of the signs
    int farnsworth = 0; // of the text as a whole; 0 when off
    int permilleRight = 0;
    bool passed = false;
    int nextLesson = 0; // the lesson the ladder is at after the attempt
};

// Where a ladder of the course stands.
struct LadderStanding {
    QString ladder;
    int lesson = 0;           // the lesson to take next
    int bestPermille = 0;     // the best attempt at that lesson; 0 before the first
};

// One attempt of a ladder, for the course's chart.
struct LessonPoint {
    QDateTime time;
    int lesson = 0;
    int permilleRight = 0;
    bool passed = false;
};

struct CompetitionRecord {
    QDateTime time; // UTC
    CompetitionScore score;
};

// One point of the progress chart: a check, or the mean of a day (which
// has no origin of its own, no type and no number).
struct ProgressPoint {
    QDateTime time;
    int speed = 0;
    int permilleRight = 0;
    int symbols = 0;
    int errors = 0;
    bool errorsAtMost = false;
    std::optional<TextOrigin> origin;
    std::optional<int> textType;
    QString textNumber;
};

// The errors of one symbol over one week (Monday to Sunday, UTC).
struct WeekRate {
    QDate monday;
    int sent = 0;
    int errors = 0; // replaced + dropped
    double ErrorRate() const { return sent == 0 ? 0.0 : static_cast<double>(errors) / sent; }
};

struct Confusion {
    QString received;
    int times = 0;
};

struct WeakSymbol {
    QString symbol;
    int sent = 0;
    int errors = 0;                   // replaced + dropped
    std::vector<Confusion> confusions; // most frequent first
    double ErrorRate() const { return sent == 0 ? 0.0 : static_cast<double>(errors) / sent; }
};

struct CompetitionPoint {
    QDateTime time;
    std::optional<int> highestPassed;
};

// The filter of the progress chart: every check, only those of one
// automatic text type, or only typed or loaded texts; all of them, or those
// since a moment.
struct ProgressFilter {
    enum class Kind { All, TextType, Given } kind = Kind::All;
    int textType = 0;
    QDateTime since; // none: the whole history
    bool withStoppedEarly = false; // texts stopped before their end count too
};

} // namespace zorvik::history
