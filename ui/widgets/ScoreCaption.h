// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score of a check as the window shows it: «Ошибок: 3 из 250 (98,8 %)»,
// «не более» before the count when it is an upper bound.

#include "check/ReceptionScore.h"

#include <QString>

namespace zorvik::ui {

QString ScoreCaption(const ReceptionScore& score);
// «3» or «не более 3».
QString ErrorCountText(const ReceptionScore& score);
// «98,8»: tenths of a percent with a decimal comma.
QString PercentText(int permille);

} // namespace zorvik::ui
