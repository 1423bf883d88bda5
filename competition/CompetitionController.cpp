// SPDX-License-Identifier: GPL-3.0-or-later
#include "competition/CompetitionController.h"

#include "competition/CompetitionTexts.h"

namespace zorvik {

CompetitionController::CompetitionController(CompetitionHost& host) : host_(host) {}

void CompetitionController::Run()
{
    if (!IsRunning())
        StopOnFailure(&CompetitionController::Begin);
}

void CompetitionController::Begin()
{
    // The end event of the send run cut short here is not for our play.
    if (host_.SendRunPlaying())
        host_.StopSendRun();

    const TransmissionSettings& settings = host_.Settings();
    withTraining_ = settings.TrainTextNeed;
    startSpeed_ = currentSpeed_ = settings.StartSpeed();
    stopSpeed_ = settings.StopSpeed();
    state_ = State::Pause;
    host_.ShowRunning(true);
    if (ProtocolNeed()) {
        host_.ClearProtocol();
        host_.AppendProtocol(ProtocolTitle(host_.DateText()));
    }
    if (withTraining_)
        StartTraining();
    else
        StartPause();
    host_.EnableTrainTimer(true);
}

void CompetitionController::Stop()
{
    if (IsRunning())
        Finish(CompetitionPhase::Stopped);
}

void CompetitionController::Tick()
{
    if (state_ != State::Pause)
        return;
    ++pauseTicks_;
    // Without a training text the first text follows the first tick at once.
    const bool firstWithoutTraining = currentSpeed_ == startSpeed_ && !withTraining_;
    if (pauseTicks_ < kPauseSeconds && !firstWithoutTraining) {
        host_.ShowStatus({CompetitionPhase::Pause, currentSpeed_, TextNumber(), kPauseSeconds - pauseTicks_});
        return;
    }
    StopOnFailure(&CompetitionController::StartText);
}

void CompetitionController::TextEnded(PlayNumber play)
{
    const bool playing = state_ == State::Training || state_ == State::Text;
    if (!playing || play != currentPlay_)
        return;
    if (state_ == State::Training) {
        StartPause(); // the first text follows at the start speed
    } else if (currentSpeed_ < stopSpeed_) {
        currentSpeed_ += 10;
        StartPause();
    } else {
        Finish(CompetitionPhase::Completed);
    }
}

int CompetitionController::TextNumber() const
{
    return (currentSpeed_ - startSpeed_) / 10 + 1;
}

void CompetitionController::StartPause()
{
    state_ = State::Pause;
    pauseTicks_ = 0;
    host_.EnableCompTimer(true);
}

void CompetitionController::StartTraining()
{
    state_ = State::Training;
    const std::string text = TrainingText(host_.Settings(), startSpeed_);
    Send({CompetitionPhase::Training, startSpeed_}, ProtocolTrainingHeading(startSpeed_), text,
         ProtocolTrainingBody(text), startSpeed_);
}

void CompetitionController::StartText()
{
    host_.EnableCompTimer(false);
    state_ = State::Text;
    const std::string text = CompetitionText(host_.Settings(), startSpeed_, currentSpeed_);
    Send({CompetitionPhase::Text, currentSpeed_, TextNumber()}, ProtocolTextHeading(currentSpeed_), text,
         ProtocolTextBody(text), currentSpeed_);
    host_.EnableTrainTimer(true);
}

// The status line is painted before the rendering, which may take a while.
void CompetitionController::Send(const CompetitionStatus& status, const std::string& heading, const std::string& text,
                                 const std::string& body, int speed)
{
    host_.ShowStatus(status);
    if (ProtocolNeed())
        host_.AppendProtocol(heading);
    host_.Repaint();
    host_.SetCurrentText(text);
    if (ProtocolNeed())
        host_.AppendProtocol(body);
    currentPlay_ = host_.PlayCurrentText(RenderSpeed(host_.Settings(), speed));
}

// A failing host never leaves the competition waiting for an end event
// that will not come.
void CompetitionController::StopOnFailure(void (CompetitionController::*step)())
{
    try {
        (this->*step)();
    } catch (...) {
        Finish(CompetitionPhase::Stopped);
        throw;
    }
}

// Completion and stop end alike; the player has no device to stop when
// nothing was ever played.
void CompetitionController::Finish(CompetitionPhase end)
{
    if (host_.TextPlayerHasDevice())
        host_.StopTextPlayer();
    host_.ResetGauges();
    state_ = State::Idle;
    host_.ShowRunning(false);
    host_.EnableCompTimer(false);
    host_.EnableTrainTimer(false);
    host_.ShowStatus({end});
    host_.DeleteRenderedFile();
}

} // namespace zorvik
