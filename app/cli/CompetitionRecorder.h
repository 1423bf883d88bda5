#pragma once
// A competition host that plays nothing: it keeps the texts in the order
// they would sound, and the protocol. Driving the same controller as the window, a whole competition
// runs in an instant.

#include "playback/CompetitionController.h"

#include <string>
#include <vector>

namespace zorvik::cli {

class CompetitionRecorder : public CompetitionHost {
public:
    CompetitionRecorder(TransmissionSettings settings, std::string date);

    // Runs the competition from start to end: every text ends as soon as it
    // starts, every pause takes its ticks. Throws what the controller throws.
    void RunWhole();

    const std::vector<std::string>& Texts() const { return texts_; } // Windows-1251
    const std::string& Protocol() const { return protocol_; }

    TransmissionSettings& Settings() override { return settings_; }
    std::string DateText() override { return date_; }
    void SetCurrentText(const std::string& text) override { currentText_ = text; }
    void PlayCurrentText(int speed, int play) override;
    bool TextPlayerHasDevice() override { return !texts_.empty(); }
    void StopTextPlayer() override { playing_ = false; }
    bool SendRunPlaying() override { return false; }
    void StopSendRun() override {}
    void SetStatus(const std::string&) override {}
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
    std::vector<std::string> texts_;
    std::string protocol_;
    bool playing_ = false;
    int play_ = 0;
    bool timer_ = false;
};

} // namespace zorvik::cli
