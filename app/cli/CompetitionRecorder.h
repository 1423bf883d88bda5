// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A competition host that plays nothing: it keeps the texts in the order
// they would sound, each with its speed and the seconds of pause before it,
// and the protocol. Driving the same controller as the window, a whole competition
// runs in an instant.

#include "competition/CompetitionController.h"

#include <string>
#include <vector>

namespace zorvik::cli {

struct RecordedText {
    std::string text;     // Windows-1251
    int speed = 0;        // characters per minute it is rendered at
    int pauseSeconds = 0; // ticks of the competition timer before it
};

class CompetitionRecorder : public CompetitionHost {
public:
    CompetitionRecorder(TransmissionSettings settings, std::string date);

    // Runs the competition from start to end: every text ends as soon as it
    // starts, every pause takes its ticks. Throws what the controller throws.
    void RunWhole();

    const std::vector<RecordedText>& Texts() const { return texts_; }
    const std::string& Protocol() const { return protocol_; }

    const TransmissionSettings& Settings() override { return settings_; }
    std::string DateText() override { return date_; }
    void SetCurrentText(const std::string& text) override { currentText_ = text; }
    // The play's number is the text's place among the texts, from 1.
    PlayNumber PlayCurrentText(int speed) override;
    bool TextPlayerHasDevice() override { return !texts_.empty(); }
    void StopTextPlayer() override { playing_ = false; }
    bool SendRunPlaying() override { return false; }
    void StopSendRun() override {}
    void ShowStatus(const CompetitionStatus&) override {}
    void ClearProtocol() override { protocol_.clear(); }
    void AppendProtocol(const std::string& text) override { protocol_ += text; }
    void EnableCompTimer(bool enabled) override { timer_ = enabled; }
    void EnableTrainTimer(bool) override {}
    void ResetGauges() override {}
    void ShowRunning(bool) override {}
    void DeleteRenderedFile() override {}
    void Repaint() override {}

private:
    TransmissionSettings settings_;
    std::string date_;
    CompetitionController controller_{*this};
    std::string currentText_;
    std::vector<RecordedText> texts_;
    std::string protocol_;
    bool playing_ = false;
    bool timer_ = false;
    int ticksSinceLastText_ = 0;
};

} // namespace zorvik::cli
