// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Панель»: the indicators of the main text, the noise and the
// training, the send run's "Пуск" and "Стоп", the title and the progress.

#include "ui/pages/Page.h"

class QProgressBar;
class QPushButton;

namespace zorvik::ui {

class TitleLabel;

class PanelPage : public Page {
    Q_OBJECT
public:
    explicit PanelPage(const PageServices& services);

    // "Стоп" enabled and "Пуск" disabled while a text plays, and back.
    void ShowRunning(bool running);
    bool Running() const;
    void ClickStop();
    void SetProgress(int percent);

signals:
    void RunClicked();
    void StopClicked();

private:
    QPushButton* ButtonRun = nullptr;
    QPushButton* ButtonStop = nullptr;
    QProgressBar* Gauge1 = nullptr;
    TitleLabel* Title = nullptr;
};

} // namespace zorvik::ui
