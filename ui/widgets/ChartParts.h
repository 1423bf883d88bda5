// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces every chart of the window is made of, so that they look alike.

#include <QString>

class QChart;
class QValueAxis;

namespace zorvik::ui {

// A chart with its legend below and no frame: the pages are small.
QChart* NewPageChart();
// A value axis titled `title`, whole numbers, three ticks.
QValueAxis* NewCountAxis(const QString& title);

} // namespace zorvik::ui
