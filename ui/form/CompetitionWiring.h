// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as the competition controller's host: the controller decides,
// this class only does what it asks to the window's controls, timers and
// text player.

#include "competition/CompetitionController.h"
#include "competition/CompetitionHost.h"
#include "playback/MediaPlayer.h"

class QTimer;
class TMainForm;

namespace zorvik::ui {

class CompetitionPage;
class ProtocolPage;

class CompetitionWiring : public CompetitionHost {
public:
    // The timers tick the competition and show the progress of its texts.
    CompetitionWiring(TMainForm& form, MediaPlayer& textPlayer, CompetitionPage& page, ProtocolPage& protocol,
                      QTimer& compTimer, QTimer& trainTimer)
        : form_(form), textPlayer_(textPlayer), page_(page), protocol_(protocol), compTimer_(compTimer),
          trainTimer_(trainTimer), controller_(*this)
    {
    }

    CompetitionController& Controller() { return controller_; }
    const CompetitionController& Controller() const { return controller_; }

    const TransmissionSettings& Settings() override;
    std::string DateText() override;
    void SetCurrentText(const std::string& text) override;
    PlayNumber PlayCurrentText(int speed) override;
    bool TextPlayerHasDevice() override;
    void StopTextPlayer() override;
    bool SendRunPlaying() override;
    void StopSendRun() override;
    void ShowStatus(const CompetitionStatus& status) override;
    void ClearProtocol() override;
    void AppendProtocol(const std::string& text) override;
    void EnableCompTimer(bool enabled) override;
    void EnableTrainTimer(bool enabled) override;
    void ResetGauges() override;
    void ShowRunning(bool running) override;
    void DeleteRenderedFile() override;
    void Repaint() override;

private:
    TMainForm& form_;
    MediaPlayer& textPlayer_;
    CompetitionPage& page_;
    ProtocolPage& protocol_;
    QTimer& compTimer_;
    QTimer& trainTimer_;
    CompetitionController controller_;
};

} // namespace zorvik::ui
