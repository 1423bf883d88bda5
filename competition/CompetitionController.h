// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a competition as a small state machine: perhaps a training text
// first, then one text at each speed from the start speed to the end speed,
// 10 apart, with a minute's pause before each, and the protocol lines as it
// goes. It owns no widgets and no timer: the host passes in the clicks, the
// ticks of its one-second timer and the player's end events, and does what
// the controller asks of it. So the window and the command line share it,
// and a test plays a whole competition by feeding it ticks.

#include "competition/CompetitionHost.h"

#include <string>

namespace zorvik {

class CompetitionController {
public:
    static constexpr int kPauseSeconds = 60;

    explicit CompetitionController(CompetitionHost& host);

    // Starts a competition, stopping a send run that is playing. When the
    // host fails to render or play (here or in Tick), the competition stops
    // as by Stop and the exception goes on to the caller to be shown.
    void Run();
    void Stop();
    void Tick(); // one second of the host's timer
    // The end event of a play of the text player; only the end of the play
    // the host last started for the competition counts, an end of any other
    // (a stopped send run, a stopped earlier text) is ignored.
    void TextEnded(PlayNumber play);

    // While true, the page lock holds and the start and end speed arrows do
    // nothing; the text player's end events belong to TextEnded.
    bool IsRunning() const { return state_ != State::Idle; }

private:
    enum class State { Idle, Training, Pause, Text };

    void Begin();
    void StartPause();
    void StartTraining();
    void StartText();
    void Send(const CompetitionStatus& status, const std::string& heading, const std::string& text,
              const std::string& body, int speed);
    void StopOnFailure(void (CompetitionController::*step)());
    void Finish(CompetitionPhase end);
    // The competition text that comes next or plays, the first is 1.
    int TextNumber() const;
    bool ProtocolNeed() { return host_.Settings().ProtocolNeed; }

    CompetitionHost& host_;
    State state_ = State::Idle;
    bool withTraining_ = false;
    int startSpeed_ = 0;
    int stopSpeed_ = 0;
    int currentSpeed_ = 0;
    int pauseTicks_ = 0;
    PlayNumber currentPlay_ = kNoPlay;
};

} // namespace zorvik
