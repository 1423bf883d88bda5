// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ProgressChart.h"

#include "ui/widgets/ChartParts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>
#include <set>

namespace zorvik::ui {

namespace {

// Draws speed and accuracy over time as two scatter series with their moving means, and keeps one
// chosen point in step in both. Show builds a whole new chart from the records, works out the axes
// and swaps it in for the old one. Hovering, the keys and gaining the focus then go through
// Choose, which marks the point and emits PointChosen. An index means the same check in the
// records given to Show and in both scatter series, so the points must be added in that order and
// none left out.
const QColor kSpeedColour(0x1f, 0x5f, 0xbf);
const QColor kAccuracyColour(0xc0, 0x50, 0x10);
const QColor kCompetitionColour(0x20, 0x90, 0x30);

// Where the bands lie in the plot's height, as fractions from its foot.
struct Band {
    double foot;
    double head;
};
// The gap from 0.45 to 0.55 keeps the bands apart, and the margins at foot and head keep extreme
// points off the plot's edge.
constexpr Band kSpeedBand{0.03, 0.45};
constexpr Band kAccuracyBand{0.55, 0.97};

// An axis whose values low..high fill `band` of the plot, labelled at low,
// the middle and high: the values of the other band lie beyond its range.
QCategoryAxis* BandAxis(Band band, double low, double high, const QString& title, const QString& unit)
{
    // The range of the whole plot height, extended from the part the band takes. For speeds 0 to
    // 150 in the band 0.03 to 0.45 the span is 150 / 0.42, about 357, and the bottom about -11, so
    // 150 lies at (150 + 11) / 357, or 0.45 of the height.
    const double span = (high - low) / (band.head - band.foot);
    const double bottom = low - band.foot * span;
    auto* axis = new QCategoryAxis;
    axis->setRange(bottom, bottom + span);
    axis->setStartValue(bottom);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // QCategoryAxis ignores a label it already has and a value not above the last one, so the
    // values go in ascending and must differ once rounded to whole numbers.
    for (const double value : {low, (low + high) / 2, high})
        axis->append(QString::number(value, 'f', 0) + unit, value);
    axis->setTitleText(title);
    return axis;
}

QScatterSeries* Points(const QString& name, QScatterSeries::MarkerShape shape, const QColor& colour)
{
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(7);
    series->setColor(colour);
    series->setBorderColor(colour.darker(130));
    series->setSelectedColor(Qt::black);
    return series;
}

QLineSeries* MeanLine(const QColor& colour)
{
    auto* series = new QLineSeries;
    QPen pen(colour.lighter(120));
    pen.setWidth(2);
    series->setPen(pen);
    return series;
}

} // namespace

// Keeps a running sum, so the cost does not grow with `count`, which must be at least 1. For 10,
// 20, 30, 40 and a count of 2 the means are 10, 15, 25, 35: at the third value the sum is 60 - 10
// = 50, divided by 2.
std::vector<double> MovingMeans(const std::vector<double>& values, int count)
{
    std::vector<double> means;
    means.reserve(values.size());
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= static_cast<std::size_t>(count))
            sum -= values[i - static_cast<std::size_t>(count)];
        means.push_back(sum / static_cast<double>(std::min(i + 1, static_cast<std::size_t>(count))));
    }
    return means;
}

QString TimeAxisFormat(const QDateTime& first, const QDateTime& last, int ticks, const QLocale& locale)
{
    // Tried in this order, and the first that tells all ticks apart wins. Five ticks over two days
    // lie 12 hours apart: the day alone repeats, so does the hour alone, and "d MMM HH:mm" is
    // taken.
    static const char* const kFormats[] = {"MMM yyyy", "d MMM", "HH:mm", "d MMM HH:mm", "HH:mm:ss", "d MMM HH:mm:ss"};
    const qint64 from = first.toMSecsSinceEpoch();
    const qint64 span = last.toMSecsSinceEpoch() - from;
    for (const char* format : kFormats) {
        // Equal labels fall together in the set, so its size reaches `ticks` only when no two are
        // alike. The division by ticks - 1 puts the last tick exactly on `last` and needs at least
        // two ticks.
        std::set<QString> labels;
        for (int tick = 0; tick < ticks; ++tick)
            labels.insert(locale.toString(QDateTime::fromMSecsSinceEpoch(from + span * tick / (ticks - 1)),
                                          QString::fromLatin1(format)));
        if (labels.size() == static_cast<std::size_t>(ticks))
            return QString::fromLatin1(format);
    }
    // Reached when even seconds repeat, as with five ticks over two seconds; the most detailed
    // format has to do.
    return QString::fromLatin1(std::end(kFormats)[-1]);
}

ProgressChart::ProgressChart(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
}

void ProgressChart::Show(const std::vector<history::ProgressPoint>& points,
                         const std::vector<history::CompetitionPoint>& competitions, const QString& title,
                         const QLocale& locale)
{
    auto* chart = NewPageChart(Qt::AlignTop);
    chart->setLocale(locale);
    chart->setTitle(title);

    speeds_ = Points(tr("Скорость"), QScatterSeries::MarkerShapeCircle, kSpeedColour);
    accuracies_ = Points(tr("Точность"), QScatterSeries::MarkerShapeRectangle, kAccuracyColour);
    QLineSeries* speedMean = MeanLine(kSpeedColour);
    QLineSeries* accuracyMean = MeanLine(kAccuracyColour);
    speedMean->setName(tr("Среднее за %1").arg(kMeanOf));
    std::vector<double> speedValues, accuracyValues;
    std::vector<qreal> times;
    int highest = 10;
    QDateTime first, last;
    // An invalid QDateTime stands for "nothing seen yet", so the first moment sets both ends and
    // later ones only move them outwards.
    const auto widen = [&](const QDateTime& t) {
        first = first.isValid() ? std::min(first, t) : t;
        last = last.isValid() ? std::max(last, t) : t;
    };
    for (const history::ProgressPoint& point : points) {
        times.push_back(static_cast<qreal>(point.time.toMSecsSinceEpoch()));
        speedValues.push_back(point.speed);
        // Permille to percent with its tenth kept: 988 becomes 98.8.
        accuracyValues.push_back(point.permilleRight / 10.0);
        highest = std::max(highest, point.speed);
        widen(point.time);
    }
    const std::vector<double> speedMeans = MovingMeans(speedValues, kMeanOf);
    const std::vector<double> accuracyMeans = MovingMeans(accuracyValues, kMeanOf);
    QList<QPointF> speedPoints, accuracyPoints, speedMeanPoints, accuracyMeanPoints;
    // Both scatter series get point i from record i, which lets Choose select the same index in
    // each.
    for (std::size_t i = 0; i < times.size(); ++i) {
        speedPoints.append({times[i], speedValues[i]});
        accuracyPoints.append({times[i], accuracyValues[i]});
        speedMeanPoints.append({times[i], speedMeans[i]});
        accuracyMeanPoints.append({times[i], accuracyMeans[i]});
    }
    speeds_->replace(speedPoints);
    accuracies_->replace(accuracyPoints);
    speedMean->replace(speedMeanPoints);
    accuracyMean->replace(accuracyMeanPoints);

    QScatterSeries* best = nullptr;
    if (!competitions.empty()) {
        best = Points(tr("Соревнование"), QScatterSeries::MarkerShapeStar, kCompetitionColour);
        best->setMarkerSize(11);
        for (const history::CompetitionPoint& competition : competitions) {
            // A competition without a passed speed has no height to be drawn at, and it does not
            // stretch the time axis either.
            if (!competition.highestPassed)
                continue;
            best->append(static_cast<qreal>(competition.time.toMSecsSinceEpoch()), *competition.highestPassed);
            highest = std::max(highest, *competition.highestPassed);
            widen(competition.time);
        }
    }

    auto* time = new QDateTimeAxis;
    time->setTickCount(kTicks);
    // A single moment still spans a visible range.
    if (first == last) {
        first = first.addSecs(-60);
        last = last.addSecs(60);
    }
    time->setRange(first, last);
    time->setFormat(TimeAxisFormat(first, last, kTicks, locale));
    // The top is the next multiple of 50 above the highest speed: 120 gives (120 / 50 + 1) * 50 =
    // 150, and 150 itself gives 200, so the fastest point stays below the top label.
    QCategoryAxis* speedAxis = BandAxis(kSpeedBand, 0, (highest / 50 + 1) * 50, tr("зн/мин"), QString());
    QCategoryAxis* accuracyAxis = BandAxis(kAccuracyBand, 0, 100, tr("% верно"), QStringLiteral(" %"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    chart->addAxis(accuracyAxis, Qt::AlignRight);
    // Points first: the page's tests and a screen reader find them there.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{speeds_, accuracies_, speedMean, accuracyMean}) {
        // A series can be attached only to an axis of the chart it belongs to, so the axes were
        // added above and the series is added before attachAxis.
        chart->addSeries(series);
        series->attachAxis(time);
    }
    for (QXYSeries* series : {static_cast<QXYSeries*>(speeds_), static_cast<QXYSeries*>(speedMean)})
        series->attachAxis(speedAxis);
    for (QXYSeries* series : {static_cast<QXYSeries*>(accuracies_), static_cast<QXYSeries*>(accuracyMean)})
        series->attachAxis(accuracyAxis);
    if (best) {
        chart->addSeries(best);
        best->attachAxis(time);
        best->attachAxis(speedAxis);
    }
    // One legend entry says what both mean lines are.
    for (QLegendMarker* marker : chart->legend()->markers(accuracyMean))
        marker->setVisible(false);

    for (QScatterSeries* series : {speeds_, accuracies_})
        connect(series, &QXYSeries::hovered, this, [this, series](const QPointF& point, bool state) {
            // Leaving a point keeps it chosen.
            if (!state)
                return;
            // The signal gives coordinates and not an index, so the point nearest in time is
            // looked up; both series share their times, so its index serves for either.
            const QList<QPointF> all = series->points();
            const auto at = std::min_element(all.begin(), all.end(), [&](const QPointF& a, const QPointF& b) {
                return std::abs(a.x() - point.x()) < std::abs(b.x() - point.x());
            });
            if (at != all.end())
                Choose(static_cast<int>(at - all.begin()));
        });

    count_ = static_cast<int>(points.size());
    // Reset without PointChosen: whoever calls Show has to treat the choice as gone.
    chosen_ = -1;
    // setChart hands the previous chart back to the caller, so it is deleted here, together with
    // its series and their hover connections. speeds_ and accuracies_ already point into the new
    // chart.
    QChart* previous = this->chart();
    setChart(chart);
    delete previous;
}

void ProgressChart::Choose(int index)
{
    // Before the first Show count_ is 0 and chosen_ is -1, so every index returns here and the
    // null series are not touched. Choosing the same point again emits nothing.
    if (index < -1 || index >= count_ || index == chosen_)
        return;
    chosen_ = index;
    for (QScatterSeries* series : {speeds_, accuracies_}) {
        series->deselectAllPoints();
        if (index >= 0)
            series->selectPoint(index);
    }
    emit PointChosen(index);
}

void ProgressChart::keyPressEvent(QKeyEvent* event)
{
    if (count_ == 0)
        return QChartView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
        // With nothing chosen, Left gives max(0, -2) and Right min(count_ - 1, 0), so both start
        // at the first point; at either end the choice stays put.
        Choose(std::max(0, chosen_ - 1));
        break;
    case Qt::Key_Right:
        Choose(std::min(count_ - 1, chosen_ + 1));
        break;
    case Qt::Key_Home:
        Choose(0);
        break;
    case Qt::Key_End:
        Choose(count_ - 1);
        break;
    default:
        return QChartView::keyPressEvent(event);
    }
    event->accept();
}

void ProgressChart::focusInEvent(QFocusEvent* event)
{
    QChartView::focusInEvent(event);
    // A choice made earlier survives losing and regaining the focus.
    if (chosen_ < 0 && count_ > 0)
        Choose(count_ - 1); // the newest check, to go back from
}

} // namespace zorvik::ui
