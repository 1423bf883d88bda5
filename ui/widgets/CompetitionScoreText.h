// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score of a whole competition as the window shows it: a line for each
// speed («50 зн/мин: ошибок 2 — сдан») and one of the highest speed passed.

#include "check/CompetitionScore.h"

#include <QString>
#include <QStringList>

namespace zorvik::ui {

// Each step's line, then the highest speed's.
QStringList CompetitionScoreLines(const CompetitionScore& score);
// «Наибольшая сданная скорость: 50 зн/мин» or «Ни одна скорость не сдана».
QString HighestPassedText(const CompetitionScore& score);

} // namespace zorvik::ui
