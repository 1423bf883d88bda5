// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round of the recognition drill: single symbols, each sent once at the
// character speed, the learner pressing its key; the next follows at once.
// The round decides what comes next and keeps the answers; the window
// sounds the symbols and reads the keys.
//
// The repeat rule: the round has kRoundLength places, planned at the start
// by uniform draws from the symbols, seeded from the text number. A wrong
// answer puts its symbol in again two places later (after one other
// symbol), a slow one (a reaction above the slow limit) four places later;
// the planned places move back and the last of them falls off, so the round
// stays kRoundLength long and the symbols that need it come back within it.

#include <array>
#include <string>
#include <vector>

namespace zorvik::course {

// The time from the end of the symbol's last element to the key press, in
// milliseconds: the press minus when the sound was handed to the output,
// minus what the output holds before it sounds (its latency), minus the
// sign's own length. A press before the sign ended counts as 0.
double ReactionMilliseconds(double handedToOutputMs, double outputLatencyMs, double signMs, double pressMs);

// How long a symbol's sign sounds at `charactersPerMinute`: its elements
// and the gaps inside it, at the unit of that speed (a character is 10
// units on average, as a word of PARIS is 50 units with its word gap).
// 0 for a character without a sign.
double SignMilliseconds(char symbol, int charactersPerMinute);

struct SymbolReaction {
    char symbol;        // Windows-1251
    int shown = 0;
    int errors = 0;
    double meanMs = 0;  // over all its answers
};

class RecognitionRound {
public:
    static constexpr int kRoundLength = 50;
    static constexpr double kSlowMilliseconds = 1000;
    static constexpr int kWrongComesBackAfter = 2;
    static constexpr int kSlowComesBackAfter = 4;

    // `symbols` (Windows-1251, upper case) are what the round draws from;
    // throws std::invalid_argument when it is empty.
    RecognitionRound(std::string symbols, const std::array<int, 4>& number,
                     double slowMilliseconds = kSlowMilliseconds);

    bool Finished() const { return answered_ == kRoundLength; }
    int Answered() const { return answered_; }
    char Current() const; // the symbol to sound; only before Finished()

    // The learner pressed `pressed` (compared upper-cased) `reactionMs`
    // after the sign ended. Ignored once the round is finished.
    void Answer(char pressed, double reactionMs);

    // One row a symbol that was shown: most errors (by share) first, then
    // the slowest.
    std::vector<SymbolReaction> Results() const;

    const std::vector<char>& Plan() const { return plan_; } // the places, as they stand now

private:
    struct Reply {
        char symbol;
        bool right;
        double reactionMs;
    };

    std::vector<char> plan_;
    std::vector<Reply> answers_;
    int answered_ = 0;
    double slowMilliseconds_;
};

} // namespace zorvik::course
