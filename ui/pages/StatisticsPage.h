// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Статистика»: the progress of a chosen period as a chart and as
// a table, the weakest symbols as a list with their confusions and the
// weekly error rate of the one chosen, and the score of the last
// competition. It reads the history each time it is shown; everything it
// shows comes from the history store and the core's scores. The CSV export
// runs on a worker thread while the window goes on.

#include "check/CompetitionScore.h"
#include "history/HistoryRecords.h"

#include "ui/pages/CsvExportRun.h"
#include "ui/pages/Page.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

class QChartView;

namespace zorvik::history {
class HistoryStore;
}

namespace zorvik::ui {

class FileDialogs;
class FormMessages;
class ProgressChart;
class WeakSymbolsView;

class StatisticsPage : public Page {
    Q_OBJECT
public:
    // A history of more checks is drawn as the mean of each day.
    static constexpr int kMostPoints = 2000;
    static constexpr int kWeakDays = 30;
    static constexpr int kWeakMinSent = 5;
    static constexpr int kWeakCount = 8;

    // The periods of the chart, in the order of its list.
    enum class Period { Day, Week, Month, All };

    StatisticsPage(history::HistoryStore& store, FileDialogs& dialogs, FormMessages& messages,
                   QWidget* parent = nullptr);
    explicit StatisticsPage(const PageServices& services);
    ~StatisticsPage() override;

    // Reads the history again.
    void Refresh();
    void Shown() override { Refresh(); }
    // The texts of the competition that ran last, in the order they sounded.
    void SetLastCompetition(std::vector<SoundedText> texts);

    // How the weak symbols fared in the check of the last drill.
    void ShowDrillResult(const std::vector<history::WeakSymbol>& fared);

signals:
    // «Тренировать слабые»: a drill of these symbols is to be sent.
    void TrainDrill(const QString& weakSymbols);

private:
    void TrainWeakClick();
    void ExportCsvClick();
    void CancelExportClick();
    void ExportEnded(CsvExportRun::Outcome outcome);
    void ShowChosenPoint(int index);
    void ShowSymbolWeeks(const QString& symbol);
    void ShowWeakHint();
    void FillTable();
    void OpenReceivedClick();
    void ScoreCompetitionClick();

    void BuildProgressTab(QWidget* tab);
    void BuildWeakTab(QWidget* tab);
    void BuildCompetitionTab(QWidget* tab);
    void ShowProgress();

    QTabWidget* Tabs = nullptr;
    QComboBox* ProgressFilter = nullptr;
    QComboBox* ProgressPeriod = nullptr;
    QCheckBox* ShowCompetitions = nullptr;
    QCheckBox* ShowTable = nullptr;
    QCheckBox* ShowStoppedEarly = nullptr;
    QLabel* PointInfo = nullptr; // the chosen check
    QStackedWidget* ProgressArea = nullptr; // the chart, the table, or the hint of an empty history
    zorvik::ui::ProgressChart* ProgressChart = nullptr;
    QTableWidget* ProgressTable = nullptr;
    QLabel* ProgressHint = nullptr;
    QPushButton* ExportCsv = nullptr;
    QProgressBar* ExportProgress = nullptr;
    QPushButton* CancelExport = nullptr;
    WeakSymbolsView* WeakSymbols = nullptr;
    QChartView* SymbolChart = nullptr;
    QPushButton* TrainWeak = nullptr;
    QLabel* TrainWeakStatus = nullptr;
    QPlainTextEdit* CompetitionReceived = nullptr;
    QPushButton* OpenReceived = nullptr;
    QPushButton* ScoreCompetition = nullptr;
    QPlainTextEdit* CompetitionResult = nullptr;

    history::HistoryStore& store_;
    FileDialogs& dialogs_;
    FormMessages& messages_;
    std::vector<history::WeakSymbol> weakest_;
    std::vector<history::ProgressPoint> shown_; // the points of the chart and the table
    bool perDay_ = false;
    QString lastDrill_;
    CsvExportRun* export_ = nullptr; // while one runs
    std::vector<SoundedText> lastCompetition_;
};

} // namespace zorvik::ui
