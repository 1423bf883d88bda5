// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the competition asks of the window (or of the command line) that
// runs it: the controls it changes, the text player and the timers.

#include "common/PlayNumber.h"
#include "competition/CompetitionStatus.h"
#include "settings/TransmissionSettings.h"

#include <string>

namespace zorvik {

class CompetitionHost {
public:
    virtual ~CompetitionHost() = default;

    // The record as the host's controls hold it now, Tone at the track
    // bar's position; read-only. In selected mode the host shows the
    // normalised selection again when it is given the next current text.
    virtual const TransmissionSettings& Settings() = 0;
    // The date of the protocol's title, in the user's short date format.
    virtual std::string DateText() = 0;

    virtual void SetCurrentText(const std::string& text) = 0; // where the user sees the text
    // Renders the current text at `speed` characters per minute into the
    // rendered file and plays it, without the noise; returns the number the
    // text player gave the play. Every end event of the text player comes
    // back to CompetitionController::TextEnded with the number of the play
    // it ends. Throws when rendering or playing fails.
    virtual PlayNumber PlayCurrentText(int speed) = 0;
    virtual bool TextPlayerHasDevice() = 0; // false until the first text was opened
    virtual void StopTextPlayer() = 0;
    virtual bool SendRunPlaying() = 0;
    // Ends the send run as its Stop and its end would (text player and noise
    // stopped, run buttons back); its end event comes later, with the send
    // run's play number.
    virtual void StopSendRun() = 0;

    virtual void ShowStatus(const CompetitionStatus& status) = 0; // in the status line
    virtual void ClearProtocol() = 0;
    virtual void AppendProtocol(const std::string& text) = 0; // appended as it is, CR LF included
    virtual void EnableCompTimer(bool enabled) = 0;  // the 1 s competition timer
    virtual void EnableTrainTimer(bool enabled) = 0; // the progress timer
    virtual void ResetGauges() = 0;                  // both progress bars to 0
    // Running: CompRun and TrainTextNeed disabled, CompStop enabled; and back.
    virtual void ShowRunning(bool running) = 0;
    virtual void DeleteRenderedFile() = 0; // if it exists; a failure is ignored
    virtual void Repaint() = 0;            // show the status line before a long rendering
};

} // namespace zorvik
