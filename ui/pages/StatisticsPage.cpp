// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/StatisticsPage.h"

#include "common/Error.h"
#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"
#include "ui/form/CoreText.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/FormMessages.h"
#include "ui/form/TextFiles.h"
#include "ui/form/Language.h"
#include "ui/form/WindowMessages.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/CompetitionScoreText.h"
#include "ui/widgets/ProgressChart.h"
#include "ui/widgets/ScoreCaption.h"
#include "ui/widgets/WeakSymbolsView.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

namespace zorvik::ui {

namespace {

// The names of the automatic text types, in the generator's order.
QStringList TextTypeNames()
{
    return {StatisticsPage::tr("Латиница"),        StatisticsPage::tr("Кириллица"),
            StatisticsPage::tr("Цифры"),           StatisticsPage::tr("Цифры, 0 как Т"),
            StatisticsPage::tr("Латиница и цифры"), StatisticsPage::tr("Латиница, цифры и знаки")};
}

QLocale WindowLocale()
{
    return QLocale(WindowLanguage() == Language::English ? QLocale::English : QLocale::Russian);
}

QDateTime PeriodStart(StatisticsPage::Period period)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    switch (period) {
    case StatisticsPage::Period::Day:
        return now.addDays(-1);
    case StatisticsPage::Period::Week:
        return now.addDays(-7);
    case StatisticsPage::Period::Month:
        return now.addMonths(-1);
    case StatisticsPage::Period::All:
        break;
    }
    return {};
}

ReceptionScore ScoreOf(const history::ProgressPoint& point)
{
    ReceptionScore score;
    score.symbols = point.symbols;
    score.errors = point.errors;
    score.errorsAtMost = point.errorsAtMost;
    return score;
}

// What a check or a day's mean was: its time, speed, errors and text.
QString Describe(const history::ProgressPoint& point, const QLocale& locale)
{
    const QDateTime local = point.time.toLocalTime();
    QString when = point.origin ? locale.toString(local, QLocale::ShortFormat)
                                : StatisticsPage::tr("%1, среднее за день").arg(locale.toString(local.date(), QLocale::ShortFormat));
    QString text;
    if (point.origin == history::TextOrigin::Automatic && point.textType && *point.textType >= 0 &&
        *point.textType < TextTypeNames().size())
        text = StatisticsPage::tr(", %1 № %2").arg(TextTypeNames()[*point.textType], point.textNumber);
    else if (point.origin == history::TextOrigin::Given)
        text = StatisticsPage::tr(", свой текст");
    else if (point.origin == history::TextOrigin::Drill)
        text = StatisticsPage::tr(", тренировка слабых знаков");
    return StatisticsPage::tr("%1: %2 зн/мин, ошибок %3 из %4 (%5 %)%6")
        .arg(when)
        .arg(point.speed)
        .arg(ErrorCountText(ScoreOf(point)))
        .arg(point.symbols)
        .arg(PercentText(point.permilleRight), text);
}

} // namespace

StatisticsPage::StatisticsPage(history::HistoryStore& store, FileDialogs& dialogs, FormMessages& messages,
                               QWidget* parent)
    : Page(parent), store_(store), dialogs_(dialogs), messages_(messages)
{
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("StatisticsTabs"));
    Tabs->setGeometry(2, 2, 465, 226);
    Tabs->setDocumentMode(true);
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

StatisticsPage::~StatisticsPage() = default; // a running export is cancelled and waited for as a child

void StatisticsPage::BuildProgressTab(QWidget* tab)
{
    ProgressFilter = new QComboBox(tab);
    ProgressFilter->setObjectName(QStringLiteral("ProgressFilter"));
    ProgressFilter->setGeometry(4, 4, 150, 24);
    ProgressFilter->setAccessibleName(tr("Тип текста"));
    ProgressFilter->addItem(tr("Все тексты"));
    ProgressFilter->addItems(TextTypeNames());
    ProgressFilter->addItem(tr("Свой текст"));
    ProgressPeriod = new QComboBox(tab);
    ProgressPeriod->setObjectName(QStringLiteral("ProgressPeriod"));
    ProgressPeriod->setGeometry(158, 4, 100, 24);
    ProgressPeriod->setAccessibleName(tr("Период"));
    ProgressPeriod->addItems({tr("За сутки"), tr("За неделю"), tr("За месяц"), tr("За всё время")});
    ProgressPeriod->setCurrentIndex(static_cast<int>(Period::All));
    ShowCompetitions = NewCheckBox(tab, "ShowCompetitions", tr("Соревнования"), {262, 6, 98, 20},
                                   tr("Показать лучшую сданную скорость соревнований"));
    ExportCsv = NewButton(tab, "ExportCsv", tr("Экспорт CSV"), {362, 3, 97, 25});
    ShowTable = NewCheckBox(tab, "ShowTable", tr("Таблица"), {4, 31, 80, 20},
                            tr("Показать проверки таблицей вместо графика"));
    ShowStoppedEarly = NewCheckBox(tab, "ShowStoppedEarly", tr("Остановленные"), {88, 31, 140, 20},
                                   tr("Показать и тексты, остановленные до конца"));
    PointInfo = NewLabel(tab, {}, {4, 182, 455, 18}, "PointInfo");
    ExportProgress = new QProgressBar(tab);
    ExportProgress->setObjectName(QStringLiteral("ExportProgress"));
    ExportProgress->setGeometry(232, 31, 146, 20);
    ExportProgress->setAccessibleName(tr("Экспорт CSV"));
    ExportProgress->hide();
    CancelExport = NewButton(tab, "CancelExport", tr("Отмена"), {382, 29, 77, 24});
    CancelExport->hide();

    ProgressArea = new QStackedWidget(tab);
    ProgressArea->setObjectName(QStringLiteral("ProgressArea"));
    ProgressArea->setGeometry(0, 54, 463, 128);
    ProgressChart = new zorvik::ui::ProgressChart(ProgressArea);
    ProgressChart->setObjectName(QStringLiteral("ProgressChart"));
    ProgressChart->setAccessibleName(tr("Прогресс: точность вверху, скорость внизу"));
    ProgressTable = new QTableWidget(0, 4, ProgressArea);
    ProgressTable->setObjectName(QStringLiteral("ProgressTable"));
    ProgressTable->setAccessibleName(tr("Проверки"));
    ProgressTable->setHorizontalHeaderLabels({tr("Дата"), tr("зн/мин"), tr("Ошибок"), tr("% верно")});
    ProgressTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProgressTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProgressTable->verticalHeader()->hide();
    ProgressTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ProgressHint = new QLabel(tr("История пуста. Каждая проверка на странице «Прием» ставит здесь точку: "
                                 "скорость передачи и долю верно принятых знаков."),
                              ProgressArea);
    ProgressHint->setObjectName(QStringLiteral("ProgressHint"));
    ProgressHint->setWordWrap(true);
    ProgressHint->setAlignment(Qt::AlignCenter);
    ProgressHint->setMargin(20);
    for (QWidget* view : {static_cast<QWidget*>(ProgressChart), static_cast<QWidget*>(ProgressTable),
                          static_cast<QWidget*>(ProgressHint)}) {
        ProgressArea->addWidget(view);
        view->setGeometry(ProgressArea->rect()); // laid out before the page is first shown
    }

    const auto showProgress = [this] { messages_.Guarded([this] { ShowProgress(); }); };
    connect(ProgressFilter, &QComboBox::currentIndexChanged, this, showProgress);
    connect(ProgressPeriod, &QComboBox::currentIndexChanged, this, showProgress);
    connect(ShowCompetitions, &QCheckBox::toggled, this, showProgress);
    connect(ShowTable, &QCheckBox::toggled, this, showProgress);
    connect(ShowStoppedEarly, &QCheckBox::toggled, this, showProgress);
    connect(ProgressChart, &zorvik::ui::ProgressChart::PointChosen, this, &StatisticsPage::ShowChosenPoint);
    connect(ExportCsv, &QPushButton::clicked, this, &StatisticsPage::ExportCsvClick);
    connect(CancelExport, &QPushButton::clicked, this, &StatisticsPage::CancelExportClick);
}

void StatisticsPage::BuildWeakTab(QWidget* tab)
{
    WeakSymbols = new WeakSymbolsView(tab);
    WeakSymbols->setObjectName(QStringLiteral("WeakSymbols"));
    WeakSymbols->setGeometry(4, 6, 200, 156);
    SymbolChart = new QChartView(tab);
    SymbolChart->setObjectName(QStringLiteral("SymbolChart"));
    SymbolChart->setGeometry(208, 6, 251, 156);
    SymbolChart->setRenderHint(QPainter::Antialiasing);
    SymbolChart->setAccessibleName(tr("Ошибки знака по неделям"));
    TrainWeak = NewButton(tab, "TrainWeak", tr("Тренировать слабые"), {4, 168, 150, 25},
                          tr("Передать смешанную тренировку: слабые знаки — около половины знаков текста"));
    TrainWeakStatus = NewLabel(tab, {}, {160, 164, 300, 34}, "TrainWeakStatus");
    TrainWeakStatus->setWordWrap(true);
    connect(TrainWeak, &QPushButton::clicked, this, &StatisticsPage::TrainWeakClick);
    connect(WeakSymbols, &WeakSymbolsView::SymbolChosen, this,
            [this](const QString& symbol) { messages_.Guarded([&] { ShowSymbolWeeks(symbol); }); });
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

void StatisticsPage::Refresh()
{
    messages_.Guarded([this] {
        ShowProgress();
        weakest_ = store_.WeakestSymbols(QDateTime::currentDateTimeUtc().addDays(-kWeakDays), kWeakMinSent, kWeakCount);
        WeakSymbols->SetSymbols(weakest_);
        if (WeakSymbols->currentRow() < 0 && !weakest_.empty())
            WeakSymbols->setCurrentRow(0);
        ShowWeakHint();
        if (const auto notice = store_.TakeNotice())
            messages_.Show(WindowMessages::For(*notice));
    });
}

void StatisticsPage::ShowProgress()
{
    history::ProgressFilter filter;
    const int item = ProgressFilter->currentIndex();
    if (item >= 1 && item <= 6)
        filter = {history::ProgressFilter::Kind::TextType, item - 1, {}};
    else if (item == 7)
        filter.kind = history::ProgressFilter::Kind::Given;
    const auto period = static_cast<Period>(ProgressPeriod->currentIndex());
    filter.since = PeriodStart(period);
    filter.withStoppedEarly = ShowStoppedEarly->isChecked();
    shown_ = store_.Progress(filter, kMostPoints);
    perDay_ = !shown_.empty() && !shown_.front().origin;
    std::vector<history::CompetitionPoint> competitions;
    if (ShowCompetitions->isChecked())
        for (const history::CompetitionPoint& competition : store_.Competitions())
            if (!filter.since.isValid() || competition.time >= filter.since)
                competitions.push_back(competition);
    PointInfo->clear();
    FillTable();
    if (shown_.empty() && competitions.empty()) {
        ProgressArea->setCurrentWidget(ProgressHint);
        return;
    }
    const QString note = perDay_ ? tr("Проверок больше %1: показано среднее каждого дня").arg(kMostPoints) : QString();
    ProgressChart->Show(shown_, competitions, note, WindowLocale());
    ProgressChart->setAccessibleDescription(note);
    ProgressArea->setCurrentWidget(ShowTable->isChecked() ? static_cast<QWidget*>(ProgressTable)
                                                          : static_cast<QWidget*>(ProgressChart));
}

void StatisticsPage::FillTable()
{
    const QLocale locale = WindowLocale();
    ProgressTable->setRowCount(static_cast<int>(shown_.size()));
    for (int row = 0; row < ProgressTable->rowCount(); ++row) {
        const history::ProgressPoint& point = shown_[static_cast<std::size_t>(row)];
        const QDateTime local = point.time.toLocalTime();
        const QString cells[] = {
            point.origin ? locale.toString(local, QLocale::ShortFormat)
                         : tr("%1, среднее").arg(locale.toString(local.date(), QLocale::ShortFormat)),
            QString::number(point.speed), tr("%1 из %2").arg(ErrorCountText(ScoreOf(point))).arg(point.symbols),
            PercentText(point.permilleRight)};
        for (int column = 0; column < 4; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ProgressTable->setItem(row, column, cell);
        }
    }
    ProgressTable->resizeColumnsToContents();
    ProgressTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ProgressTable->scrollToBottom(); // the newest check
}

void StatisticsPage::ShowChosenPoint(int index)
{
    const QString text =
        index >= 0 && static_cast<std::size_t>(index) < shown_.size()
            ? Describe(shown_[static_cast<std::size_t>(index)], WindowLocale())
            : QString();
    PointInfo->setText(text);
    ProgressChart->setToolTip(text);
    ProgressChart->setAccessibleDescription(text);
}

void StatisticsPage::ShowSymbolWeeks(const QString& symbol)
{
    auto* chart = new QChart;
    chart->setLocale(WindowLocale());
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    if (!symbol.isEmpty()) {
        const std::vector<history::WeekRate> weeks = store_.WeeklyErrors(symbol);
        chart->setTitle(tr("«%1»: ошибки по неделям").arg(symbol));
        auto* line = new QLineSeries;
        line->setPointsVisible(true);
        for (const history::WeekRate& week : weeks)
            line->append(static_cast<qreal>(week.monday.startOfDay().toMSecsSinceEpoch()), week.ErrorRate() * 100);
        chart->addSeries(line);
        auto* time = new QDateTimeAxis;
        time->setTickCount(std::clamp(static_cast<int>(weeks.size()), 2, 4));
        QDateTime first = weeks.empty() ? QDateTime::currentDateTime() : weeks.front().monday.startOfDay();
        QDateTime last = weeks.empty() ? first : weeks.back().monday.startOfDay();
        if (first == last) {
            first = first.addDays(-3);
            last = last.addDays(3);
        }
        time->setRange(first, last);
        time->setFormat(TimeAxisFormat(first, last, time->tickCount(), chart->locale()));
        auto* rate = new QValueAxis;
        rate->setRange(0, 100);
        rate->setLabelFormat(QStringLiteral("%d %%"));
        rate->setTickCount(3);
        chart->addAxis(time, Qt::AlignBottom);
        chart->addAxis(rate, Qt::AlignLeft);
        line->attachAxis(time);
        line->attachAxis(rate);
        QStringList spoken;
        for (const history::WeekRate& week : weeks)
            spoken << tr("неделя с %1: %2 %").arg(chart->locale().toString(week.monday, QLocale::ShortFormat))
                          .arg(std::lround(week.ErrorRate() * 100));
        SymbolChart->setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    } else {
        SymbolChart->setAccessibleDescription({});
    }
    QChart* previous = SymbolChart->chart();
    SymbolChart->setChart(chart);
    delete previous;
}

void StatisticsPage::ShowWeakHint()
{
    if (weakest_.empty())
        TrainWeakStatus->setText(tr("Слабых знаков пока нет: знак попадает в список, когда за последние %1 дней "
                                    "он передан не менее %2 раз и хоть раз принят неверно или пропущен.")
                                     .arg(kWeakDays)
                                     .arg(kWeakMinSent));
    else
        TrainWeakStatus->setText(lastDrill_);
}

void StatisticsPage::ShowDrillResult(const std::vector<history::WeakSymbol>& fared)
{
    QStringList symbols;
    for (const history::WeakSymbol& weak : fared)
        symbols << tr("%1 — ошибок %2 из %3").arg(weak.symbol).arg(weak.errors).arg(weak.sent);
    lastDrill_ = tr("Последняя тренировка: %1.").arg(symbols.join(QStringLiteral(", ")));
    ShowWeakHint();
}

void StatisticsPage::TrainWeakClick()
{
    if (weakest_.empty()) {
        ShowWeakHint();
        return;
    }
    QString symbols;
    for (const history::WeakSymbol& weak : weakest_)
        symbols += weak.symbol;
    emit TrainDrill(symbols);
    lastDrill_ = tr("Следующий Пуск передаёт смешанную тренировку: %1 — около половины знаков.").arg(symbols);
    ShowWeakHint();
}

void StatisticsPage::ExportCsvClick()
{
    if (export_)
        return;
    messages_.Guarded([this] {
        const QString path = dialogs_.SaveCsv(this, QStringLiteral("history.csv"));
        if (path.isEmpty())
            return;
        export_ = new CsvExportRun(store_.Path(), path, this);
        connect(export_, &CsvExportRun::Progress, this, [this](int written, int total) {
            ExportProgress->setRange(0, std::max(total, 1));
            ExportProgress->setValue(written);
        });
        connect(export_, &CsvExportRun::Finished, this, &StatisticsPage::ExportEnded);
        ExportProgress->setRange(0, 0); // busy until the count is known
        ExportProgress->setValue(0);
        for (QWidget* shown : {static_cast<QWidget*>(ExportProgress), static_cast<QWidget*>(CancelExport)})
            shown->show();
        ExportCsv->setEnabled(false);
        export_->Start();
    });
}

void StatisticsPage::CancelExportClick()
{
    if (export_)
        export_->Cancel();
}

void StatisticsPage::ExportEnded(CsvExportRun::Outcome outcome)
{
    const std::optional<Error> failure = export_->Failure();
    export_->deleteLater();
    export_ = nullptr;
    for (QWidget* hidden : {static_cast<QWidget*>(ExportProgress), static_cast<QWidget*>(CancelExport)})
        hidden->hide();
    ExportProgress->reset();
    ExportCsv->setEnabled(true);
    if (outcome == CsvExportRun::Outcome::Failed && failure)
        messages_.Show(WindowMessages::For(*failure));
}

void StatisticsPage::OpenReceivedClick()
{
    messages_.Guarded([this] {
        const QString path = dialogs_.OpenText(this);
        if (!path.isEmpty())
            CompetitionReceived->setPlainText(ReadTextFile(path));
    });
}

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
    CompetitionResult->setPlainText(CompetitionScoreLines(score).join(QLatin1Char('\n')));
    messages_.Guarded([&] {
        store_.AddCompetition({QDateTime::currentDateTimeUtc(), score});
        ShowProgress();
    });
}

} // namespace zorvik::ui
