// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress as one chart of two bands over one time axis: accuracy in the
// upper band, speed in the lower, so that neither hides the other; each as
// points of its own marker and colour with the moving mean of the last
// checks as a line. The time axis spans exactly the points shown, its labels
// as short as they can be without two alike. A point is chosen by hovering
// over it or, with the focus on the chart, by the arrow keys.

#include "history/HistoryRecords.h"

#include <QChartView>
#include <QLocale>

#include <vector>

class QScatterSeries;

namespace zorvik::ui {

// The mean of each value and the `count` - 1 before it (fewer at the start).
std::vector<double> MovingMeans(const std::vector<double>& values, int count);

// The shortest label format (a QLocale date-time format) under which the
// `ticks` evenly spaced labels from first to last, in local time, are all
// different.
QString TimeAxisFormat(const QDateTime& first, const QDateTime& last, int ticks, const QLocale& locale);

class ProgressChart : public QChartView {
    Q_OBJECT
public:
    static constexpr int kMeanOf = 10;
    static constexpr int kTicks = 5;

    explicit ProgressChart(QWidget* parent);

    // The points oldest first and the competitions' highest speeds passed;
    // `title` above the chart when it is not empty. No point is chosen.
    void Show(const std::vector<history::ProgressPoint>& points,
              const std::vector<history::CompetitionPoint>& competitions, const QString& title,
              const QLocale& locale);
    // -1 for none.
    int Chosen() const { return chosen_; }
    void Choose(int index);

signals:
    void PointChosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int count_ = 0;
    int chosen_ = -1;
    QScatterSeries* speeds_ = nullptr;
    QScatterSeries* accuracies_ = nullptr;
};

} // namespace zorvik::ui
