// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pile-up: between one and `activity` stations call at once, each with
// its own call, pitch offset, speed, strength and start. The learner types a
// call: the station whose call it is sends «TU» and leaves, and new ones may
// arrive; a call that no station has gets «?» (in the learner's own tone)
// and the stations call again. A station that is not worked gives up after
// a few rounds of calling and counts as missed, as do those still calling
// at the end.
//
// Points: only the calls copied without error count, each worth its length
// in Morse elements (its dots and dashes: K1ABC is -.- .---- .- -... -.-.,
// 18 elements). The rate is the calls worked per minute of the pile-up.
//
// Times are whole milliseconds from the pile-up's start, so that the
// schedule is the same on every machine.

#include "callsigns/CallDraw.h"
#include "settings/SettingLimits.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

inline constexpr SettingLimit kPileupActivityLimit{"activity", 1, 8, 4};
inline constexpr SettingLimit kPileupMinutesLimit{"minutes", 1, 10, 10};
inline constexpr int kPileupOffsetHz = 300;       // a station's pitch within ± this of the learner's
inline constexpr int kPileupSlowestPercent = 50;  // a station's speed within 50-100 % of the learner's
inline constexpr int kPileupWeakestDb = -24;      // strengths 0 to -24 dB
inline constexpr int kPileupLatestStartMs = 1200; // a station starts its call up to this late in a round
inline constexpr int kPileupGapMs = 300;          // between a reply and the next round
inline constexpr int kPileupFewestRounds = 3;     // a station calls this many rounds ...
inline constexpr int kPileupMostRounds = 8;       // ... to this many before it gives up

struct PileupRules {
    int activity = kPileupActivityLimit.defaultValue;
    int minutes = kPileupMinutesLimit.defaultValue;
    int learnerSpeed = 100; // characters per minute
};

struct PileupStation {
    int id = 0; // in order of arrival, from 1
    std::string call;
    int offsetHz = 0;
    int speed = 0;
    int strengthDb = 0;
    int startMs = 0;       // its delay within each round
    int roundsLeft = 0;    // before it gives up
};

inline constexpr int kLearner = 0; // the station id of what the learner's side sends

struct PileupTransmission {
    int station = kLearner;
    std::string text; // the call, «TU» or «?»
    int offsetHz = 0;
    int speed = 0;
    int strengthDb = 0;
    int startMs = 0;
    int lengthMs = 0;
};

enum class PileupReplyKind {
    Worked,   // the typed call was a calling station's: it sent «TU»
    Wrong,    // no station has the typed call: «?»
    Repeat,   // nothing typed: «?», not counted as wrong
};

struct PileupReply {
    PileupReplyKind kind;
    int station = kLearner; // the station worked
};

struct PileupResult {
    std::vector<std::string> worked; // in the order they were worked
    std::vector<std::string> missed; // gave up, or still calling at the end
    std::vector<std::string> wrong;  // typed calls that no station had
    int points = 0;
    int ratePerMinute = 0; // calls worked per minute, rounded down
};

// The dots and dashes of a text's signs.
int MorseElements(std::string_view cp1251);
// How long the text sounds at `speed` characters per minute.
int TransmissionMs(std::string_view cp1251, int speed);

class Pileup {
public:
    // `nextCall` gives each arriving station its call; `draw` the rest (both
    // must outlive the pile-up). The first round starts at once.
    Pileup(PileupRules rules, std::function<std::string()> nextCall, CallDraw& draw);

    int EndMs() const { return rules_.minutes * 60000; }
    bool Finished(int nowMs) const { return nowMs >= EndMs(); }
    std::span<const PileupStation> Calling() const { return calling_; }
    // Every transmission scheduled so far, in the order scheduled.
    const std::vector<PileupTransmission>& Transmissions() const { return transmissions_; }
    int RoundEndMs() const { return roundEndMs_; } // when this round's last call ends

    // The learner's copy at `nowMs`; throws std::logic_error once finished.
    PileupReply Answer(std::string_view typed, int nowMs);
    // The learner let the round pass: the stations call again at `nowMs`.
    void CallAgain(int nowMs);

    PileupResult Result() const;

private:
    void Arrive(int count);
    void Refill();
    void StartRound(int atMs);
    int Send(int station, const std::string& text, int offsetHz, int speed, int strengthDb, int atMs);

    PileupRules rules_;
    std::function<std::string()> nextCall_;
    CallDraw& draw_;
    std::vector<PileupStation> calling_;
    std::vector<PileupTransmission> transmissions_;
    std::vector<std::string> worked_, missed_, wrong_;
    int arrived_ = 0;
    int roundEndMs_ = 0;
};

} // namespace zorvik
