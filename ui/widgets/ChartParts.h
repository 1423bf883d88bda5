// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces every chart of the window is made of, so that they look alike.

#include <QString>
#include <Qt>

class QChart;
class QValueAxis;

namespace zorvik::ui {

// A chart with no frame, the pages being small, and its legend where asked.
QChart* NewPageChart(Qt::Alignment legend = Qt::AlignBottom);
// A value axis titled `title`, whole numbers, three ticks.
QValueAxis* NewCountAxis(const QString& title);

} // namespace zorvik::ui
