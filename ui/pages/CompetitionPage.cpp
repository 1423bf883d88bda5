// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/CompetitionPage.h"

#include "settings/TransmissionSettings.h"
#include "ui/form/IndicatorBoard.h"
#include "ui/pages/PageLayout.h"
#include "ui/widgets/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace zorvik::ui {

// Lays out the competition's form and shows what it is told, without running anything itself. The
// two buttons are passed on as RunClicked and StopClicked, while the running state, the status and
// the progress come back in through ShowRunning(), ShowStatus() and SetProgress(). ReadInto() and
// Apply() carry the two check boxes to and from the settings.
CompetitionPage::CompetitionPage(const PageServices& services)
{
    QGroupBox* parameters = NewBox(this, tr("Параметры соревнования"), {4, 2, 300, 78});
    NewLabel(parameters, tr("Начальная скорость"), {10, kCaptionY, 130, 14});
    NewLabel(parameters, tr("Конечная скорость"), {160, kCaptionY, 130, 14});
    const Indicator start[] = {Indicator::StartSpeed1, Indicator::StartSpeed2, Indicator::StartSpeed3};
    const Indicator stop[] = {Indicator::StopSpeed1, Indicator::StopSpeed2, Indicator::StopSpeed3};
    // Three cells side by side, NarrowStep() apart, from x = 10; the final speed's cells start at
    // 160, each group under its caption.
    for (int i = 0; i < 3; ++i)
        services.indicators.Add(parameters, start[i], {10 + i * NarrowStep(), kCellY});
    for (int i = 0; i < 3; ++i)
        services.indicators.Add(parameters, stop[i], {160 + i * NarrowStep(), kCellY});

    QGroupBox* training = NewBox(this, tr("Тренировочный текст"), {308, 2, 157, 48});
    TrainTextNeed = NewCheckBox(training, "TrainTextNeed", tr("формировать"), {10, 20, 140, 20},
                                tr("Выдать тренировочный текст перед первым контрольным"));
    TrainTextNeed->setChecked(true);
    CompRun = NewButton(this, "CompRun", tr("&Пуск"), {308, 55, 76, 25});
    CompStop = NewButton(this, "CompStop", tr("&Стоп"), {389, 55, 76, 25});
    CompStop->setEnabled(false);

    QGroupBox* state = NewBox(this, {}, {4, 86, 461, 76});
    ProtocolNeed = NewCheckBox(state, "ProtocolNeed", tr("Формировать протокол соревнования"),
                               {10, 10, 300, 20});
    NewLabel(state, tr("Текущее состояние:"), {10, 40, 120, 16});
    Label48 = NewLabel(state, {}, {134, 40, 320, 16}, "Label48");

    Gauge2 = NewGauge(this, "Gauge2", {14, kGaugeY}, tr("Ход текста соревнования"));

    connect(CompRun, &QPushButton::clicked, this, &CompetitionPage::RunClicked);
    connect(CompStop, &QPushButton::clicked, this, &CompetitionPage::StopClicked);
}

void CompetitionPage::ShowRunning(bool running)
{
    // The qualifier is needed: inside the class the bare name finds this method, which hides the
    // namespace's function of the same name.
    ui::ShowRunning(CompRun, CompStop, running);
    // The training text is locked during a run, while the protocol box stays open to change.
    TrainTextNeed->setEnabled(!running);
}

void CompetitionPage::ClickStop()
{
    // click() does nothing on a disabled button, so a call while CompStop is disabled has no
    // effect.
    CompStop->click();
}

// A free function, so it borrows the page's tr() to keep the texts in that class's translation
// context.
QString CompetitionStatusLine(const CompetitionStatus& status)
{
    switch (status.phase) {
    case CompetitionPhase::Training:
        return CompetitionPage::tr("Идет тренировочный текст со скоростью %1").arg(status.speed);
    // Text 1 has a wording of its own, and any other number gets the general one; in both, %1 is
    // the seconds left, not the text's number.
    case CompetitionPhase::Pause:
        // The countdown says its unit: a bare number could be anything.
        return (status.text == 1 ? CompetitionPage::tr("Идет пауза перед первым текстом %1 с")
                                 : CompetitionPage::tr("Идет пауза перед текстом %1 с"))
            .arg(status.secondsLeft);
    case CompetitionPhase::Text:
        return CompetitionPage::tr("Идет текст со скоростью %1").arg(status.speed);
    case CompetitionPhase::Completed:
        return CompetitionPage::tr("Соревнования завершены");
    case CompetitionPhase::Stopped:
        return CompetitionPage::tr("Соревнования остановлены");
    }
    // Reached only by a value outside the listed phases; the label is then blank.
    return {};
}

void CompetitionPage::ShowStatus(const CompetitionStatus& status)
{
    Label48->setText(CompetitionStatusLine(status));
}

void CompetitionPage::SetProgress(int percent)
{
    Gauge2->setValue(percent);
}

void CompetitionPage::ReadInto(TransmissionSettings& settings) const
{
    // Only these two fields are written; the rest of the settings stay as they came.
    settings.TrainTextNeed = TrainTextNeed->isChecked();
    settings.ProtocolNeed = ProtocolNeed->isChecked();
}

void CompetitionPage::Apply(const TransmissionSettings& settings)
{
    TrainTextNeed->setChecked(settings.TrainTextNeed);
    ProtocolNeed->setChecked(settings.ProtocolNeed);
}

} // namespace zorvik::ui
