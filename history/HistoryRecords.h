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
    QString sent;
    QString received;
    ReceptionScore score; // read back without the symbols' tallies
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

struct CompetitionRecord {
    QDateTime time; // UTC
    CompetitionScore score;
};

// One point of the progress chart.
struct ProgressPoint {
    QDateTime time;
    int speed = 0;
    int permilleRight = 0;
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
// automatic text type, or only typed or loaded texts.
struct ProgressFilter {
    enum class Kind { All, TextType, Given } kind = Kind::All;
    int textType = 0;
};

} // namespace zorvik::history
