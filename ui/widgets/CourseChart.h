// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The climb of one ladder: the accuracy of each attempt against time with
// the pass mark's line, and the lessons passed as they were passed.

#include "history/HistoryRecords.h"

#include <QChartView>

#include <vector>

namespace zorvik::ui {

class CourseChart : public QChartView {
    Q_OBJECT
public:
    explicit CourseChart(QWidget* parent = nullptr);

    // The attempts oldest first; none leaves the chart empty.
    void Show(const std::vector<history::LessonPoint>& attempts);
};

} // namespace zorvik::ui
