// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ChartParts.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QValueAxis>

namespace zorvik::ui {

// Makes charts and axes with a common look; they come back without a parent, so the caller must
// give them to an owner.
QChart* NewPageChart(Qt::Alignment legend)
{
    auto* chart = new QChart;
    chart->legend()->setAlignment(legend);
    // The chart's own margins and its layout's are separate insets, and both must go.
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    return chart;
}

QValueAxis* NewCountAxis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickCount(3);
    return axis;
}

} // namespace zorvik::ui
