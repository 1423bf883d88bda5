// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Позывные»: the callsign ladder. «Начать» sends the first of 50
// calls at the start speed; the learner types each call and presses Enter,
// and the next follows, a step faster after a right copy and a step slower
// after a wrong one; F6 sends the current call once more for half its
// points. The page shows the points formula, each call as sent and typed
// and, at the end, the points and the top speed.
//
// It owns no sound and no store: it plays through the text player it is
// given, reads the settings it is given (the tone, the instrument, the
// text number) and hands each attempt, finished or stopped, to `record`.

#include "callsigns/CallsignGenerator.h"
#include "callsigns/Ladder.h"
#include "common/Error.h"
#include "common/PlayNumber.h"
#include "common/PrivateFolder.h"
#include "settings/TransmissionSettings.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zorvik {

class MediaPlayer;

namespace ui {

// What the learner chooses for the ladder, for the window to keep between runs.
struct LadderChoices {
    int startSpeed = 100; // characters per minute
    int step = kLadderStepLimit.defaultValue;
    CallOptions calls;

    friend bool operator==(const LadderChoices&, const LadderChoices&) = default;
};

class CallsignsPage : public QWidget {
    Q_OBJECT
public:
    // An attempt as the history keeps it; `result.finished` is false for
    // one stopped before its last call.
    using Recorder = std::function<void(const LadderResult& result)>;
    // Shows a failure (a file not written, no sound) in the window's way.
    using FailureReporter = std::function<void(const Error& error)>;

    CallsignsPage(MediaPlayer& textPlayer, const TransmissionSettings& settings, Recorder record,
                  FailureReporter reportFailure, QWidget* parent = nullptr);

    // The calls of a user's list take the place of generated ones (nothing:
    // generated again). The list must not be empty (see ReadCallList).
    void SetCallList(std::optional<std::vector<std::string>> calls);

    LadderChoices Choices() const;
    void SetChoices(const LadderChoices& choices); // brought into range

    bool Running() const { return ladder_.has_value(); }
    // Ends a running ladder as stopped and records it; the window calls it
    // when it closes. Nothing happens when no ladder runs.
    void StopLadder();

    // The controls, for the window's wiring and its tests.
    QPushButton* StartButton() const { return start_; }
    QLineEdit* CopyField() const { return copy_; }
    QSpinBox* StartSpeedBox() const { return startSpeed_; }
    QSpinBox* StepBox() const { return step_; }
    QTableWidget* CallsTable() const { return table_; }
    QLabel* StatusLabel() const { return status_; }
    QLabel* TotalLabel() const { return total_; }

    void StartLadder();
    void RepeatCall(); // F6
    void EnterCopy();  // Enter in the copy field

signals:
    // The learner changed a choice (not emitted by SetChoices).
    void ChoicesChanged(const zorvik::ui::LadderChoices& choices);

private:
    void Send();
    void Finish();
    void ShowStatus();
    void AddRow(const LadderCall& call);

    MediaPlayer& player_;
    const TransmissionSettings& settings_;
    Recorder record_;
    FailureReporter reportFailure_;
    PrivateFolder folder_;
    std::optional<std::vector<std::string>> list_;
    std::optional<Ladder> ladder_;
    std::optional<PlayNumber> playing_;
    bool settingChoices_ = false;

    QPushButton* start_;
    QPushButton* stop_;
    QSpinBox* startSpeed_;
    QSpinBox* step_;
    QComboBox* region_;
    QCheckBox* portable_;
    QLabel* status_;
    QLineEdit* copy_;
    QTableWidget* table_;
    QLabel* total_;
};

} // namespace ui
} // namespace zorvik
