// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Соревнование»: the start and end speeds, the training text, the
// protocol option, "Пуск" and "Стоп", the status line and the progress.

#include "competition/CompetitionStatus.h"
#include "ui/pages/Page.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zorvik::ui {

// The status line of the competition in the window's language.
QString CompetitionStatusLine(const CompetitionStatus& status);

class CompetitionPage : public Page {
    Q_OBJECT
public:
    explicit CompetitionPage(const PageServices& services);

    // Running: "Пуск" and the training option disabled, "Стоп" enabled.
    void ShowRunning(bool running);
    void ClickStop();
    void ShowStatus(const CompetitionStatus& status);
    void SetProgress(int percent);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;

signals:
    void RunClicked();
    void StopClicked();

private:
    QCheckBox* TrainTextNeed = nullptr;
    QPushButton* CompRun = nullptr;
    QPushButton* CompStop = nullptr;
    QCheckBox* ProtocolNeed = nullptr;
    QLabel* Label48 = nullptr;
    QProgressBar* Gauge2 = nullptr;
};

} // namespace zorvik::ui
