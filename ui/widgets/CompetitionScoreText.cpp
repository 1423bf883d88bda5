// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/CompetitionScoreText.h"

#include "ui/widgets/ScoreCaption.h"

#include <QCoreApplication>

namespace zorvik::ui {

namespace {

// The context of these texts' translations.
struct CompetitionScoreText {
    Q_DECLARE_TR_FUNCTIONS(zorvik::ui::CompetitionScoreText)
};

} // namespace

QString HighestPassedText(const CompetitionScore& score)
{
    // The optional is dereferenced only in the branch where it holds a speed.
    return score.highestPassed ? CompetitionScoreText::tr("Наибольшая сданная скорость: %1 зн/мин").arg(*score.highestPassed)
                               : CompetitionScoreText::tr("Ни одна скорость не сдана");
}

QStringList CompetitionScoreLines(const CompetitionScore& score)
{
    QStringList lines;
    for (const StepScore& step : score.steps) {
        QString line = step.training ? CompetitionScoreText::tr("%1 зн/мин (тренировочный): ").arg(step.speed) : CompetitionScoreText::tr("%1 зн/мин: ").arg(step.speed);
        // A step that was not received shows «не принят» in place of an error count.
        line += step.received ? CompetitionScoreText::tr("ошибок %1").arg(ErrorCountText(step.score)) : CompetitionScoreText::tr("не принят");
        // A training step gets no verdict: its line ends after the error count or «не принят».
        if (!step.training)
            line += step.passed ? CompetitionScoreText::tr(" — сдан") : CompetitionScoreText::tr(" — не сдан");
        lines << line;
    }
    // This line is added even when there are no steps, so the list is never empty.
    lines << HighestPassedText(score);
    return lines;
}

} // namespace zorvik::ui
