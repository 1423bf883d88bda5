// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/StatisticsPage.h"

#include "common/Error.h"
#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"
#include "ui/form/CoreText.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/FormMessages.h"
#include "ui/form/TextFiles.h"
#include "ui/form/WindowMessages.h"
#include "ui/widgets/ChartParts.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ScoreCaption.h"
#include "ui/widgets/WeakSymbolsView.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QValueAxis>


namespace zorvik::ui {

namespace {

// Charts the speed and accuracy of past checks, lists the weakest symbols and scores what was
// received in the last competition. Refresh reads the store for the chart and the weak list, while
// a change of filter redraws the chart alone. The weak list is kept in weakest_ for the training
// button, and scoring needs SetLastCompetition to have supplied the sounded texts first. A new
// score goes into the store and the chart is redrawn from there. Work on the store and on files
// runs inside messages_.Guarded, which is where the Error thrown by the file writer arrives.
void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and puts it in place only at commit, so a failure at an
    // earlier step leaves an existing file at this path as it was.
    QSaveFile file(path);
    // The order matters: each step runs only if the one before succeeded, and a short write counts
    // as a failure, so incomplete bytes are never committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(ErrorKind::FileWrite, path.toStdString(), file.errorString().toStdString());
}

} // namespace

// Only builds the widgets; the chart and the weak list stay without data until Refresh runs. The
// store, dialogs and messages are held by reference and must outlive the page.
StatisticsPage::StatisticsPage(history::HistoryStore& store, FileDialogs& dialogs, FormMessages& messages,
                               QWidget* parent)
    : Page(parent), store_(store), dialogs_(dialogs), messages_(messages)
{
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("StatisticsTabs"));
    Tabs->setGeometry(2, 2, 465, 226);
    Tabs->setDocumentMode(true);
    // Made without a parent because addTab hands each one to the tab widget.
    auto* progress = new QWidget;
    auto* weak = new QWidget;
    auto* competition = new QWidget;
    Tabs->addTab(progress, tr("Прогресс"));
    Tabs->addTab(weak, tr("Слабые знаки"));
    Tabs->addTab(competition, tr("Соревнование"));
    BuildProgressTab(progress);
    BuildWeakTab(weak);
    BuildCompetitionTab(competition);
}

StatisticsPage::StatisticsPage(const PageServices& services)
    : StatisticsPage(services.history, services.dialogs, services.messages)
{
}

void StatisticsPage::BuildProgressTab(QWidget* tab)
{
    ProgressFilter = new QComboBox(tab);
    ProgressFilter->setObjectName(QStringLiteral("ProgressFilter"));
    ProgressFilter->setGeometry(4, 4, 190, 24);
    ProgressFilter->setAccessibleName(tr("Тип текста"));
    // ShowProgress goes by position in this list: 0 is all texts, 1 to 6 are the types below and 7
    // is the given text. An entry added or moved here needs the same change there.
    ProgressFilter->addItem(tr("Все тексты"));
    const QString types[] = {tr("Латиница"),     tr("Кириллица"),        tr("Цифры"),
                             tr("Цифры, 0 как Т"), tr("Латиница и цифры"), tr("Латиница, цифры и знаки")};
    for (const QString& type : types)
        ProgressFilter->addItem(type);
    ProgressFilter->addItem(tr("Свой текст"));
    ShowCompetitions = NewCheckBox(tab, "ShowCompetitions", tr("Соревнования"), {200, 6, 140, 20},
                                   tr("Показать лучшую сданную скорость соревнований"));
    ExportCsv = NewButton(tab, "ExportCsv", tr("Экспорт CSV"), {362, 3, 97, 25});

    ProgressArea = new QStackedWidget(tab);
    ProgressArea->setObjectName(QStringLiteral("ProgressArea"));
    ProgressArea->setGeometry(0, 32, 463, 168);
    ProgressChart = new QChartView(ProgressArea);
    ProgressChart->setObjectName(QStringLiteral("ProgressChart"));
    ProgressChart->setRenderHint(QPainter::Antialiasing);
    ProgressChart->setAccessibleName(tr("Прогресс: скорость и точность"));
    ProgressHint = new QLabel(tr("История пуста. Каждая проверка на странице «Прием» ставит здесь точку: "
                                 "скорость передачи и долю верно принятых знаков."),
                              ProgressArea);
    ProgressHint->setObjectName(QStringLiteral("ProgressHint"));
    ProgressHint->setWordWrap(true);
    ProgressHint->setAlignment(Qt::AlignCenter);
    ProgressHint->setMargin(20);
    ProgressArea->addWidget(ProgressChart);
    ProgressArea->addWidget(ProgressHint);
    for (QWidget* view : {static_cast<QWidget*>(ProgressChart), static_cast<QWidget*>(ProgressHint)})
        view->setGeometry(ProgressArea->rect()); // laid out before the page is first shown

    // Connected after the list is filled: the first addItem moves the current index from -1 to 0,
    // which would otherwise start ShowProgress before ProgressArea and the chart exist.
    const auto showProgress = [this] { messages_.Guarded([this] { ShowProgress(); }); };
    connect(ProgressFilter, &QComboBox::currentIndexChanged, this, showProgress);
    connect(ShowCompetitions, &QCheckBox::toggled, this, showProgress);
    connect(ExportCsv, &QPushButton::clicked, this, &StatisticsPage::ExportCsvClick);
}

void StatisticsPage::BuildWeakTab(QWidget* tab)
{
    WeakSymbols = new WeakSymbolsView(tab);
    WeakSymbols->setObjectName(QStringLiteral("WeakSymbols"));
    WeakSymbols->setGeometry(4, 6, 455, 156);
    TrainWeak = NewButton(tab, "TrainWeak", tr("Тренировать слабые"), {4, 168, 150, 25},
                          tr("Внести восемь самых слабых знаков в набор символов «Опции текста»"));
    TrainWeakStatus = NewLabel(tab, {}, {160, 164, 300, 34}, "TrainWeakStatus");
    TrainWeakStatus->setWordWrap(true);
    connect(TrainWeak, &QPushButton::clicked, this, &StatisticsPage::TrainWeakClick);
}

void StatisticsPage::BuildCompetitionTab(QWidget* tab)
{
    CompetitionReceived = NewMemo(tab, "CompetitionReceived", {4, 4, 230, 164}, false);
    CompetitionReceived->setFont(font());
    CompetitionReceived->setAccessibleName(tr("Принятые тексты соревнования"));
    CompetitionReceived->setPlaceholderText(tr("Принятые тексты, по абзацу на текст, через пустую строку"));
    OpenReceived = NewButton(tab, "OpenReceived", tr("Открыть"), {4, 172, 80, 25});
    ScoreCompetition = NewButton(tab, "ScoreCompetition", tr("Оценить соревнование"), {88, 172, 146, 25});
    CompetitionResult = NewMemo(tab, "CompetitionResult", {240, 4, 219, 193}, false);
    CompetitionResult->setFont(font());
    CompetitionResult->setReadOnly(true);
    CompetitionResult->setAccessibleName(tr("Оценка соревнования"));
    connect(OpenReceived, &QPushButton::clicked, this, &StatisticsPage::OpenReceivedClick);
    connect(ScoreCompetition, &QPushButton::clicked, this, &StatisticsPage::ScoreCompetitionClick);
}

// One guarded block holds all the steps, so an exception in an early one skips the rest and
// weakest_ keeps the list of the last refresh that got that far.
void StatisticsPage::Refresh()
{
    messages_.Guarded([this] {
        ShowProgress();
        // The period is counted back from this moment in UTC, 30 days with the present constant,
        // not from the start of a calendar day.
        weakest_ = store_.WeakestSymbols(QDateTime::currentDateTimeUtc().addDays(-kWeakDays), kWeakMinSent, kWeakCount);
        WeakSymbols->SetSymbols(weakest_);
        // Asked for last, so a notice left by the reads above is shown in this same refresh.
        if (const auto notice = store_.TakeNotice())
            messages_.Show(WindowMessages::For(*notice));
    });
}

// Builds a whole new chart on each call and swaps it in at the end, so the old one stays in place
// until the new one is complete.
void StatisticsPage::ShowProgress()
{
    history::ProgressFilter filter;
    const int item = ProgressFilter->currentIndex();
    // Entry 1 becomes text type 0 and entry 6 type 5. Entry 0 falls through both branches and
    // keeps the filter as constructed.
    if (item >= 1 && item <= 6)
        filter = {history::ProgressFilter::Kind::TextType, item - 1};
    else if (item == 7)
        filter.kind = history::ProgressFilter::Kind::Given;
    const std::vector<history::ProgressPoint> points = store_.Progress(filter, kMostPoints);
    const std::vector<history::CompetitionPoint> competitions =
        ShowCompetitions->isChecked() ? store_.Competitions() : std::vector<history::CompetitionPoint>{};
    // The previous chart is not cleared here, only covered by the hint.
    if (points.empty() && competitions.empty()) {
        ProgressArea->setCurrentWidget(ProgressHint);
        return;
    }
    ProgressArea->setCurrentWidget(ProgressChart);

    auto* chart = NewPageChart();
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("dd.MM"));
    time->setTickCount(6);
    auto* speedAxis = NewCountAxis(tr("зн/мин"));
    auto* rightAxis = NewCountAxis(tr("% верно"));
    rightAxis->setRange(0, 100);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    chart->addAxis(rightAxis, Qt::AlignRight);

    auto* speed = new QLineSeries;
    speed->setName(tr("Скорость"));
    speed->setPointsVisible(points.size() < 200);
    auto* accuracy = new QLineSeries;
    accuracy->setName(tr("Точность"));
    accuracy->setPointsVisible(points.size() < 200);
    QList<QPointF> speeds, accuracies;
    // The starting value keeps the speed axis usable when speeds are very low: 10 gives an axis up
    // to 50.
    int highest = 10;
    QDateTime first, last;
    // Stretches first and last to take in t. An invalid date stands for \"nothing seen yet\", so
    // the points and competitions may come in whatever order.
    const auto widen = [&](const QDateTime& t) {
        first = first.isValid() ? std::min(first, t) : t;
        last = last.isValid() ? std::max(last, t) : t;
    };
    for (const history::ProgressPoint& point : points) {
        // QDateTimeAxis places points by milliseconds since the epoch, so the x of every series
        // must be in that unit.
        const qreal x = static_cast<qreal>(point.time.toMSecsSinceEpoch());
        speeds.append({x, static_cast<qreal>(point.speed)});
        // Permille to per cent with the tenth kept: 985 is drawn as 98.5 on the right axis.
        accuracies.append({x, point.permilleRight / 10.0});
        highest = std::max(highest, point.speed);
        widen(point.time);
    }
    speed->replace(speeds);
    accuracy->replace(accuracies);
    for (QLineSeries* series : {speed, accuracy})
        chart->addSeries(series);
    if (ShowCompetitions->isChecked()) {
        auto* best = new QScatterSeries;
        best->setName(tr("Соревнование"));
        best->setMarkerSize(8);
        for (const history::CompetitionPoint& competition : competitions) {
            // highestPassed is optional and has no value when no speed was passed, so it must be
            // tested before it is dereferenced below.
            if (!competition.highestPassed)
                continue;
            best->append(static_cast<qreal>(competition.time.toMSecsSinceEpoch()), *competition.highestPassed);
            highest = std::max(highest, *competition.highestPassed);
            widen(competition.time);
        }
        // A series can be attached to an axis only after both were added to the chart, so
        // addSeries has to stay ahead of the attachAxis calls here and below.
        chart->addSeries(best);
        best->attachAxis(time);
        best->attachAxis(speedAxis);
    }
    for (QLineSeries* series : {speed, accuracy})
        series->attachAxis(time);
    speed->attachAxis(speedAxis);
    accuracy->attachAxis(rightAxis);
    // A single day still spans a visible range.
    time->setRange(first.addSecs(-12 * 3600), std::max(last, first.addDays(1)).addSecs(12 * 3600));
    // Integer division rounds up to the next multiple of 50 above the highest speed: 120 gives
    // 150, and 150 gives 200, so the top point does not lie on the edge.
    speedAxis->setRange(0, (highest / 50 + 1) * 50);

    // setChart takes over the new chart but releases the old one to the caller. It is fetched
    // before the swap and deleted after it, when the view no longer uses it; without the delete
    // each redraw would leak a chart with its axes and series.
    QChart* previous = ProgressChart->chart();
    ProgressChart->setChart(chart);
    delete previous;
}

void StatisticsPage::TrainWeakClick()
{
    // Works from the list of the last Refresh and does not ask the store again. Returning here
    // keeps an empty set of symbols from being sent out.
    if (weakest_.empty()) {
        TrainWeakStatus->setText(tr("Слабых знаков пока нет: нужны проверки за последние 30 дней."));
        return;
    }
    QString symbols;
    // Joined without separators, in the order of the weak list.
    for (const history::WeakSymbol& weak : weakest_)
        symbols += weak.symbol;
    emit TrainSymbols(symbols);
    TrainWeakStatus->setText(
        tr("Набор символов «Опции текста»: %1, выбрано «только указанные». Следующий автоматический текст — из них.")
            .arg(symbols));
}

void StatisticsPage::ExportCsvClick()
{
    messages_.Guarded([this] {
        const QString path = dialogs_.SaveCsv(this, QStringLiteral("history.csv"));
        // The argument is built before the call, so a failure to read the store comes before the
        // file is touched. All checks the store returns are exported, whatever filter the chart
        // has.
        if (!path.isEmpty())
            WriteFileAtomically(path, history::ChecksAsCsv(store_.Checks()));
    });
}

void StatisticsPage::OpenReceivedClick()
{
    messages_.Guarded([this] {
        const QString path = dialogs_.OpenText(this);
        // The file replaces whatever was typed in the memo; an empty path leaves the memo alone.
        if (!path.isEmpty())
            CompetitionReceived->setPlainText(ReadTextFile(path));
    });
}

// Replaces the texts of the competition before; scoring compares against these until the next
// call.
void StatisticsPage::SetLastCompetition(std::vector<SoundedText> texts)
{
    lastCompetition_ = std::move(texts);
}

void StatisticsPage::ScoreCompetitionClick()
{
    if (lastCompetition_.empty()) {
        CompetitionResult->setPlainText(tr("Соревнование ещё не проводилось: запустите его на странице «Соревнование»."));
        return;
    }
    const CompetitionScore score =
        zorvik::ScoreCompetition(lastCompetition_, ToCore(DocumentText(*CompetitionReceived->document())));
    QStringList lines;
    for (const StepScore& step : score.steps) {
        // A line is put together in up to three parts, for example \"100 зн/мин: \", \"ошибок 2\",
        // \" — сдан\". A step not received has \"не принят\" for its middle part.
        QString line = step.training ? tr("%1 зн/мин (тренировочный): ").arg(step.speed) : tr("%1 зн/мин: ").arg(step.speed);
        line += step.received ? tr("ошибок %1").arg(ErrorCountText(step.score)) : tr("не принят");
        // A training step gets no verdict, so its line ends after the error count.
        if (!step.training)
            line += step.passed ? tr(" — сдан") : tr(" — не сдан");
        lines << line;
    }
    lines << (score.highestPassed ? tr("Наибольшая сданная скорость: %1 зн/мин").arg(*score.highestPassed)
                                  : tr("Ни одна скорость не сдана"));
    CompetitionResult->setPlainText(lines.join(QLatin1Char('\n')));
    // The score is already on the page at this point, so it stays readable even if storing it
    // fails. The redraw comes after AddCompetition because the chart takes its competitions from
    // the store.
    messages_.Guarded([&] {
        store_.AddCompetition({QDateTime::currentDateTimeUtc(), score});
        ShowProgress();
    });
}

} // namespace zorvik::ui
