#pragma once
// The competition: an optional training text, then texts from the start
// speed up to the end speed in steps of 10, each after a pause of a minute,
// with a protocol. The host feeds it the clicks, the ticks of its 1 s timer
// and the end events of the text player; it owns no widgets, so a whole
// competition runs in a test by feeding it ticks and end events.

#include "competition/CompetitionHost.h"

#include <string>

namespace zorvik {

class CompetitionController {
public:
    static constexpr int kPauseSeconds = 60;

    explicit CompetitionController(CompetitionHost& host);

    // CompRun. Stops a playing send run first. When the host fails to render
    // or play (Run, Tick), the competition is stopped as by Stop and the
    // exception goes on to the caller, which shows its message.
    void Run();
    void Stop();                // CompStop
    void Tick();                // CompTimer
    // The end event of the play the host was given the number of; an end
    // of any other play (a stopped send run, a stopped earlier text) is
    // ignored.
    void TextEnded(int play);

    // While true, the page lock holds and the start and end speed arrows do
    // nothing; the text player's end events belong to TextEnded.
    bool IsRunning() const { return state_ != State::Idle; }

private:
    enum class State { Idle, Training, Pause, Text };

    void Begin();
    void StartPause();
    void StartTraining();
    void StartText();
    void Send(const std::string& status, const std::string& heading, const std::string& text,
              const std::string& body, int speed);
    void StopOnFailure(void (CompetitionController::*step)());
    void Finish(const std::string& status);
    bool ProtocolNeed() { return host_.Settings().ProtocolNeed; }

    CompetitionHost& host_;
    State state_ = State::Idle;
    bool withTraining_ = false;
    int startSpeed_ = 0;
    int stopSpeed_ = 0;
    int currentSpeed_ = 0;
    int pauseTicks_ = 0;
    int lastPlay_ = kForeignPlay;
};

} // namespace zorvik
