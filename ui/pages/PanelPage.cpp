// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/PanelPage.h"

#include "ui/form/IndicatorBoard.h"
#include "ui/pages/PageLayout.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/TitleLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zorvik::ui {

// Lays out the indicators, the run buttons and the progress gauge at fixed positions. The
// indicator cells are created through the shared IndicatorBoard, so the page keeps no pointers to
// them. Clicks leave the page as RunClicked and StopClicked, and the running state comes back
// through ShowRunning, which the page remembers only as the enabled state of the buttons.
PanelPage::PanelPage(const PageServices& services)
{
    IndicatorBoard& indicators = services.indicators;
    QGroupBox* main = NewBox(this, tr("Основной текст"), {4, 2, 461, 78});
    NewLabel(main, tr("Тип"), {8, kCaptionY, 57, 14});
    indicators.Add(main, Indicator::TextType, {8, kCellY})->Display()->setToolTip(tr("Индикатор типа текста"));
    NewLabel(main, tr("Номер"), {75, kCaptionY, 140, 14});
    const Indicator number[] = {Indicator::Number1, Indicator::Number2, Indicator::Number3, Indicator::Number4};
    for (int i = 0; i < 4; ++i)
        indicators.Add(main, number[i], {75 + i * NarrowStep(), kCellY});
    NewLabel(main, tr("Скорость"), {231, kCaptionY, 105, 14});
    const Indicator speed[] = {Indicator::Speed1, Indicator::Speed2, Indicator::Speed3};
    for (int i = 0; i < 3; ++i)
        indicators.Add(main, speed[i], {231 + i * NarrowStep(), kCellY});
    NewLabel(main, tr("Пауза"), {348, kCaptionY, 40, 14});
    indicators.Add(main, Indicator::Pause, {348, kCellY});
    ButtonRun = NewButton(main, "ButtonRun", tr("&Пуск"), {394, 16, 60, 25});
    ButtonStop = NewButton(main, "ButtonStop", tr("&Стоп"), {394, 45, 60, 25});
    // The page starts as not running, which Running() reads from this button.
    ButtonStop->setEnabled(false);

    QGroupBox* noise = NewBox(this, tr("Помеха"), {4, 84, 76, 78});
    NewLabel(noise, tr("Тип"), {9, kCaptionY, 57, 14});
    indicators.Add(noise, Indicator::NoiseType, {9, kCellY});

    QGroupBox* training = NewBox(this, tr("Тренировка"), {84, 84, 172, 78});
    NewLabel(training, tr("Групп"), {8, kCaptionY, 105, 14});
    const Indicator groups[] = {Indicator::Groups1, Indicator::Groups2, Indicator::Groups3};
    for (int i = 0; i < 3; ++i)
        indicators.Add(training, groups[i], {8 + i * NarrowStep(), kCellY});
    NewLabel(training, tr("Зн / Гр"), {124, kCaptionY, 44, 14});
    indicators.Add(training, Indicator::CharInGroupe, {126, kCellY});

    QGroupBox* titleBox = NewBox(this, {}, {260, 84, 205, 78});
    Title = new TitleLabel(QStringLiteral("Zorvik"), titleBox);
    Title->setObjectName(QStringLiteral("fcLabel1"));
    Title->setGeometry(4, 6, 197, 68);

    Gauge1 = NewGauge(this, "Gauge1", {14, kGaugeY}, tr("Ход передачи"));

    connect(ButtonRun, &QPushButton::clicked, this, &PanelPage::RunClicked);
    connect(ButtonStop, &QPushButton::clicked, this, &PanelPage::StopClicked);
}

void PanelPage::ShowRunning(bool running)
{
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function.
    ui::ShowRunning(ButtonRun, ButtonStop, running);
}

// There is no separate flag. Disabling the page or a box around the button would also make this
// false, because a child of a disabled widget is disabled.
bool PanelPage::Running() const
{
    return ButtonStop->isEnabled();
}

// Does nothing when no text is running, since click() has no effect on a disabled button.
void PanelPage::ClickStop()
{
    ButtonStop->click();
}

void PanelPage::SetProgress(int percent)
{
    Gauge1->setValue(percent);
}

} // namespace zorvik::ui
