// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Позывные»: the callsign ladder. «Начать» sends the first of 50
// calls at the start speed; the learner types each call and presses Enter,
// and the next follows, a step faster after a right copy and a step slower
// after a wrong one; F6 sends the current call once more for half its
// points. The page shows the points formula, each call as sent and typed
// and, at the end, the points and the top speed.
//
// The calls are generated from the text number for the chosen region, or
// taken from a user's list. It plays through the text player it is given
// and emits each attempt, finished or stopped, once.

#include "callsigns/Ladder.h"
#include "common/PlayNumber.h"
#include "common/PrivateFolder.h"
#include "ui/pages/Page.h"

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

class CallsignsPage : public Page {
    Q_OBJECT
public:
    CallsignsPage(const PageServices& services, MediaPlayer& textPlayer);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;

    bool Running() const { return ladder_.has_value(); }
    void StartLadder();
    // Ends a running ladder as stopped and emits it (Escape, «Стоп», the
    // window's closing). Nothing happens when no ladder runs.
    void StopLadder();

signals:
    // An attempt as the history keeps it; `result.finished` is false for
    // one stopped before its last call.
    void AttemptEnded(const zorvik::LadderResult& result);

private:
    void ChooseList();
    void RepeatCall(); // F6
    void EnterCopy();  // Enter in the copy field
    // Writes the current call at the ladder's speed and plays it.
    void Send();
    void Finish();
    void ShowStatus();
    void AddRow(const LadderCall& call);
    void SetIdleControlsEnabled(bool enabled);

    const PageServices services_;
    MediaPlayer& player_;
    PrivateFolder folder_;
    std::vector<std::string> list_; // a user's calls; empty: none loaded
    std::optional<Ladder> ladder_;
    std::optional<PlayNumber> playing_;

    QSpinBox* LadderSpeed = nullptr;
    QSpinBox* LadderStep = nullptr;
    QComboBox* LadderRegion = nullptr;
    QCheckBox* LadderPortable = nullptr;
    QCheckBox* LadderFromList = nullptr;
    QPushButton* LadderList = nullptr;
    QPushButton* LadderStart = nullptr;
    QPushButton* LadderStop = nullptr;
    QLabel* LadderStatus = nullptr;
    QLineEdit* LadderCopy = nullptr;
    QTableWidget* LadderCalls = nullptr;
    QLabel* LadderTotal = nullptr;
};

} // namespace ui
} // namespace zorvik
