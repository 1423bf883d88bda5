// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/CourseChart.h"

#include "course/Lesson.h"
#include "ui/widgets/ChartParts.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace zorvik::ui {

// Plots lesson attempts over time, with percentages on the left axis and lesson numbers on the
// right. Each Show builds a complete chart and swaps it in, so nothing is carried over from the
// one before. The constructor shows an empty list, which gives the view its axes from the start.
CourseChart::CourseChart(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tr("Курс: точность попыток и пройденные уроки"));
    Show({});
}

void CourseChart::Show(const std::vector<history::LessonPoint>& attempts)
{
    auto* chart = NewPageChart();
    auto* time = new QDateTimeAxis;
    time->setTickCount(5);
    auto* percentAxis = NewCountAxis(tr("% верно"));
    percentAxis->setRange(0, 100);
    auto* lessonAxis = NewCountAxis(tr("урок"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    chart->addAxis(lessonAxis, Qt::AlignRight);

    auto* accuracy = new QLineSeries;
    accuracy->setName(tr("Точность"));
    accuracy->setPointsVisible(true);
    auto* passMark = new QLineSeries;
    passMark->setName(tr("90 %"));
    auto* passed = new QLineSeries;
    passed->setName(tr("Пройдено уроков"));
    passed->setPointsVisible(true);
    // Starting at 1 keeps the lesson axis at 0 to 2 when no attempt has passed.
    int highestLesson = 1;
    for (const history::LessonPoint& attempt : attempts) {
        const auto x = static_cast<qreal>(attempt.time.toMSecsSinceEpoch());
        // Permille to percent: 875 is drawn at 87.5.
        accuracy->append(x, attempt.permilleRight / 10.0);
        if (attempt.passed) {
            passed->append(x, attempt.lesson);
            highestLesson = std::max(highestLesson, attempt.lesson);
        }
    }
    QDateTime first = QDateTime::currentDateTimeUtc().addDays(-1);
    QDateTime last = QDateTime::currentDateTimeUtc();
    if (!attempts.empty()) {
        first = attempts.front().time;
        // A single attempt would give a range of no width, so the axis spans at least a minute.
        last = std::max(attempts.back().time, first.addSecs(60));
    }
    time->setRange(first, last);
    // The hours of a course's first days, its days after.
    time->setFormat(first.daysTo(last) < 2 ? QStringLiteral("hh:mm") : QStringLiteral("dd.MM"));
    for (const QDateTime& end : {first, last})
        passMark->append(static_cast<qreal>(end.toMSecsSinceEpoch()), course::kPassPermille / 10.0);
    lessonAxis->setRange(0, highestLesson + 1);
    for (QLineSeries* series : {accuracy, passMark, passed}) {
        // The series must be in the chart before it is attached to the chart's axes.
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(series == passed ? lessonAxis : percentAxis);
    }
    // Adding a series applies the chart's theme, so the pen is taken afterwards and only its style
    // changed.
    QPen dashed = passMark->pen();
    dashed.setStyle(Qt::DashLine);
    passMark->setPen(dashed);
    QChart* old = this->chart();
    setChart(chart);
    // setChart does not delete the chart it replaces, so that is done here, once the view has let
    // go of it.
    delete old;
}

} // namespace zorvik::ui
