// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Статистика»: the progress over time as a chart, the weakest
// symbols as bars with their confusions, and the score of the last
// competition. It reads the history each time it is shown; everything it
// shows comes from the history store and the core's scores.

#include "check/CompetitionScore.h"
#include "history/HistoryRecords.h"

#include "ui/pages/Page.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

class QChartView;

namespace zorvik::history {
class HistoryStore;
}

namespace zorvik::ui {

class FileDialogs;
class FormMessages;
class WeakSymbolsView;

class StatisticsPage : public Page {
    Q_OBJECT
public:
    // A history of more checks is drawn as the mean of each day.
    static constexpr int kMostPoints = 2000;
    static constexpr int kWeakDays = 30;
    static constexpr int kWeakMinSent = 5;
    static constexpr int kWeakCount = 8;

    StatisticsPage(history::HistoryStore& store, FileDialogs& dialogs, FormMessages& messages,
                   QWidget* parent = nullptr);
    explicit StatisticsPage(const PageServices& services);

    // Reads the history again.
    void Refresh();
    void Shown() override { Refresh(); }
    // The texts of the competition that ran last, in the order they sounded.
    void SetLastCompetition(std::vector<SoundedText> texts);

signals:
    // «Тренировать слабые»: these symbols are to be drilled.
    void TrainSymbols(const QString& symbols);

private:
    void TrainWeakClick();
    void ExportCsvClick();
    void OpenReceivedClick();
    void ScoreCompetitionClick();

    void BuildProgressTab(QWidget* tab);
    void BuildWeakTab(QWidget* tab);
    void BuildCompetitionTab(QWidget* tab);
    void ShowProgress();

    QTabWidget* Tabs = nullptr;
    QComboBox* ProgressFilter = nullptr;
    QCheckBox* ShowCompetitions = nullptr;
    QStackedWidget* ProgressArea = nullptr; // the chart, or the hint of an empty history
    QChartView* ProgressChart = nullptr;
    QLabel* ProgressHint = nullptr;
    QPushButton* ExportCsv = nullptr;
    WeakSymbolsView* WeakSymbols = nullptr;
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
    std::vector<SoundedText> lastCompetition_;
};

} // namespace zorvik::ui
