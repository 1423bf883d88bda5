// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The callsign ladder: calls sent one at a time, the speed one step up after
// each right copy and one step down after each wrong one.
//
// Points of a call: speed² × (L − 2E) / 1000, rounded down and never below
// zero, where the speed is in characters per minute, L is the length of the
// call sent in characters and E the number of symbols typed wrong (the edit
// distance between sent and typed: each symbol replaced, missing or added);
// half of that, rounded down, when the call was repeated. So a call of six
// characters copied right at 100 characters a minute is worth 60 points, at
// 200 worth 240, and with three symbols of it wrong nothing.

#include "settings/SettingLimits.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

inline constexpr int kLadderCalls = 50;
// However many calls go wrong, the speed stays at or above this.
inline constexpr int kLadderLowestSpeed = kLadderSpeedLimit.lowest;

struct LadderRules {
    int startSpeed = 100; // characters per minute
    int step = 10;        // characters per minute up or down
    int lowestSpeed = 10;
    int highestSpeed = 399;
};

struct LadderCall {
    std::string sent;  // Windows-1251
    std::string typed; // as typed, upper-cased and trimmed; empty for a miss
    int speed = 0;     // it was sent at
    bool repeated = false;
    int wrongSymbols = 0;
    bool right = false;
    int points = 0;
};

struct LadderResult {
    std::vector<LadderCall> calls; // those answered, in order
    int points = 0;
    int topSpeed = 0;  // the highest speed of a call copied right; 0 when none was
    bool finished = false; // every call answered (false: stopped early)
};

int LadderPoints(int speed, int length, int wrongSymbols, bool repeated);

class Ladder {
public:
    // `calls` must not be empty.
    Ladder(std::vector<std::string> calls, LadderRules rules);

    bool Finished() const { return answered_.size() == calls_.size(); }
    std::size_t Position() const { return answered_.size(); } // 0-based index of the current call
    std::size_t Count() const { return calls_.size(); }
    const std::string& Current() const; // the call to send now; Finished() must be false
    int Speed() const { return speed_; } // the current call's speed
    bool Repeated() const { return repeated_; }

    // F6: the current call is sent once more and scores half. False (and
    // nothing changes) when it was repeated already or the ladder is over.
    bool Repeat();

    // The learner's copy of the current call; returns its record. After the
    // last call, or for an empty copy (a miss), it is recorded as wrong.
    // Throws std::logic_error when the ladder is finished.
    const LadderCall& Answer(std::string_view typed);

    LadderResult Result() const;

private:
    std::vector<std::string> calls_;
    LadderRules rules_;
    std::vector<LadderCall> answered_;
    int speed_;
    bool repeated_ = false;
};

} // namespace zorvik
