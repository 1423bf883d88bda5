// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A competition host that records what the controller asks of it, with a
// clock of seconds that the test drives.

#include "competition/CompetitionController.h"

#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zorvik {

// A status as a failing expectation shows it.
inline void PrintTo(const CompetitionStatus& status, std::ostream* out)
{
    const char* phases[] = {"Training", "Pause", "Text", "Completed", "Stopped"};
    *out << phases[static_cast<int>(status.phase)] << " speed " << status.speed << " text " << status.text
         << " seconds left " << status.secondsLeft;
}

} // namespace zorvik

namespace zorvik::test {

struct PlayRecord {
    std::string text;
    int speed = 0;
    PlayNumber play = kNoPlay;
    int second = 0; // clock of the host when it started
};

class RecordingHost : public CompetitionHost {
public:
    TransmissionSettings settings;
    std::string date = "20.12.2026";
    std::string currentText;
    CompetitionStatus status;
    std::vector<CompetitionStatus> statuses; // every status shown, in order
    std::string protocol;
    std::vector<PlayRecord> plays;
    bool compTimer = false;
    bool trainTimer = false;
    bool running = false;
    bool hasDevice = false;
    bool sendRunPlaying = false;
    bool textPlaying = false;
    int playerStops = 0;
    int sendRunStops = 0;
    int gaugeResets = 0;
    int fileDeletions = 0;
    int second = 0;
    PlayNumber lastPlay = kNoPlay; // as a player does: a new number for every play
    std::function<void()> failPlay; // when set, PlayCurrentText calls it before playing

    const TransmissionSettings& Settings() override { return settings; }
    std::string DateText() override { return date; }
    void SetCurrentText(const std::string& text) override { currentText = text; }
    PlayNumber PlayCurrentText(int speed) override
    {
        if (failPlay)
            failPlay();
        hasDevice = true;
        textPlaying = true;
        plays.push_back({currentText, speed, ++lastPlay, second});
        return lastPlay;
    }
    // The text player starts a send run; returns its play's number.
    PlayNumber StartSendRun()
    {
        hasDevice = true;
        sendRunPlaying = true;
        return ++lastPlay;
    }
    bool TextPlayerHasDevice() override { return hasDevice; }
    void StopTextPlayer() override
    {
        ++playerStops;
        textPlaying = false;
    }
    bool SendRunPlaying() override { return sendRunPlaying; }
    void StopSendRun() override
    {
        ++sendRunStops;
        sendRunPlaying = false;
    }
    void ShowStatus(const CompetitionStatus& shown) override
    {
        status = shown;
        statuses.push_back(shown);
    }
    void ClearProtocol() override { protocol.clear(); }
    void AppendProtocol(const std::string& text) override { protocol += text; }
    void EnableCompTimer(bool enabled) override { compTimer = enabled; }
    void EnableTrainTimer(bool enabled) override { trainTimer = enabled; }
    void ResetGauges() override { ++gaugeResets; }
    void ShowRunning(bool isRunning) override { running = isRunning; }
    void DeleteRenderedFile() override { ++fileDeletions; }
    void Repaint() override {}

    // One second of the competition timer.
    void TickTimer(CompetitionController& controller)
    {
        ++second;
        controller.Tick();
    }
    // The text now playing comes to its natural end.
    void EndText(CompetitionController& controller)
    {
        textPlaying = false;
        controller.TextEnded(plays.back().play);
    }
    // Runs the competition to its end, every text ending as soon as it
    // starts; stops early when the controller waits for nothing.
    void RunToEnd(CompetitionController& controller)
    {
        controller.Run();
        DriveToEnd(controller);
    }
    void DriveToEnd(CompetitionController& controller)
    {
        while (controller.IsRunning() && (textPlaying || compTimer)) {
            if (textPlaying)
                EndText(controller);
            else
                TickTimer(controller);
        }
    }
};

} // namespace zorvik::test
