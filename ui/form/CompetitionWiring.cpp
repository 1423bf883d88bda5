// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/CompetitionWiring.h"

#include "competition/ProtocolDate.h"
#include "ui/form/CoreText.h"
#include "ui/form/Morse.h"
#include "ui/pages/CompetitionPage.h"
#include "ui/pages/ProtocolPage.h"

#include <QTimer>

namespace zorvik::ui {

// Carries out the competition controller's requests by passing each on to the form, a page, a
// timer or the text player. Nothing is decided here beyond the order of calls where one request
// takes several. Text handed to the protocol page, or read back from the form as sounded, is
// converted between the core's bytes and the window's strings on the way.
const TransmissionSettings& CompetitionWiring::Settings()
{
    return form_.ReadSettings();
}

std::string CompetitionWiring::DateText()
{
    return TodayForProtocol();
}

void CompetitionWiring::SetCurrentText(const std::string& text)
{
    form_.ShowCompetitionText(text);
}

PlayNumber CompetitionWiring::PlayCurrentText(int speed)
{
    // PlayRendered() takes no text or speed, so the rendering has to come first. The play's number
    // is kept before the form is told what sounded, and at which speed.
    form_.RenderCurrentText(speed);
    const PlayNumber play = form_.PlayRendered();
    form_.CompetitionTextSounded(ToCore(form_.CurrentText()), speed);
    return play;
}

bool CompetitionWiring::TextPlayerHasDevice()
{
    return textPlayer_.Mode() != MediaPlayer::PlayerMode::NoDevice;
}

void CompetitionWiring::StopTextPlayer()
{
    textPlayer_.Stop();
}

bool CompetitionWiring::SendRunPlaying()
{
    return form_.SendRunPlaying();
}

void CompetitionWiring::StopSendRun()
{
    textPlayer_.Stop();
    form_.EndOfSendRun();
}

void CompetitionWiring::ShowStatus(const CompetitionStatus& status)
{
    page_.ShowStatus(status);
}

void CompetitionWiring::ClearProtocol()
{
    protocol_.Clear();
}

void CompetitionWiring::AppendProtocol(const std::string& text)
{
    protocol_.Append(FromCore(text));
}

void CompetitionWiring::EnableCompTimer(bool enabled)
{
    // Enabling a timer that already runs starts its interval afresh.
    enabled ? compTimer_.start() : compTimer_.stop();
}

void CompetitionWiring::EnableTrainTimer(bool enabled)
{
    enabled ? trainTimer_.start() : trainTimer_.stop();
}

void CompetitionWiring::ResetGauges()
{
    form_.SetGauges(0);
}

void CompetitionWiring::ShowRunning(bool running)
{
    page_.ShowRunning(running);
    form_.CompetitionRunning(running);
}

void CompetitionWiring::DeleteRenderedFile()
{
    form_.RemoveRenderedFile();
}

void CompetitionWiring::Repaint()
{
    form_.repaint();
}

} // namespace zorvik::ui
