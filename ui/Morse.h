// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: eight pages on a page control, the indicators with their
// arrows, the send run, the reception check and the text files. The
// handlers are named after their control and event; they stay thin and call
// the core.

#include "check/CompetitionScore.h"
#include "playback/MediaPlayer.h"
#include "settings/Indicators.h"
#include "settings/TransmissionSettings.h"
#include "ui/FormServices.h"
#include "ui/RenderedFile.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;
class QTimer;

namespace zorvik::history {
class HistoryStore;
} // namespace zorvik::history

namespace zorvik::ui {
class CompetitionWiring;
class StatisticsPage;
class IndicatorCell;
class PageControl;
class TitleLabel;
} // namespace zorvik::ui

class TMainForm : public QWidget {
    Q_OBJECT
public:
    // The players, and the services given, belong to the caller and outlive
    // the window.
    TMainForm(zorvik::MediaPlayer& textPlayer, zorvik::MediaPlayer& noisePlayer,
              const zorvik::ui::FormServices& services = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr int kClientWidth = 473;
    static constexpr int kClientHeight = 276;

    // Indicators (the settings model) ----------------------------------
    void IndicatorRefresh();
    void ArrowClick(zorvik::Indicator indicator, bool up);
    zorvik::ui::IndicatorCell* Cell(zorvik::Indicator indicator) const;

    // Reads the controls that hold settings of their own (the track bar, the
    // check boxes, the texts) into the record, and gives the live record.
    zorvik::TransmissionSettings& ReadSettings();

    // Send run ----------------------------------------------------------
    void ButtonRunClick();
    void ButtonStopClick();
    void TrainTimerTimer();
    void MediaPlayerTextNotify(zorvik::PlayNumber play);
    void MediaPlayerNoiseNotify();

    // Text page, reception page, text options, noise files ---------------
    void ButtonClearClick();
    void MemoTextKeyDown();
    void MemoTextMouseDown();
    void ButtonChekClick();
    void Button52Click();
    void CBHeadTextNeedClick();
    void CBCodaTextNeedClick();
    void RBStandartHeadClick();
    void RBAnotherHeadClick();
    void RBStandartCodaClick();
    void RBAnotherCodaClick();
    void RBAllSymbolClick();
    void RBSelSymbolClick();
    void NoiseFileButtonClick(int row); // Button36, Button39, Button40, Button41

    // Text files ----------------------------------------------------------
    void ButtonOpenClick();
    void ButtonSaveClick();
    void SaveProtocolClick();
    void Button54Click();

    // The window's closing: the players stop, the rendered file goes and the
    // settings are saved.
    void FormClose();
    // Closing for a termination signal: nobody is there to click, so a
    // failure goes to standard error instead of a message box. Returns the
    // exit status, non-zero when the settings could not be saved.
    int CloseForSignal();

    // Escape: stops a running competition, or else a running text, as their
    // "Стоп" would.
    void EscapePressed();

    // Competition (the controller decides; MorseCompetition.cpp) ------------
    void CompRunClick();
    void CompStopClick();
    void CompTimerTimer();
    void PageControl1Changing(bool& allowChange);
    bool CompRunning() const;

    // Steps of the send run that the competition drives too ----------------
    void RenderCurrentText(int speed);
    // Plays the rendered file; returns the play's number.
    zorvik::PlayNumber PlayRendered();
    void EndOfSendRun();
    void SetGauges(int value);
    // The competition's text in MemoText, and the symbol set as its
    // generation normalised it.
    void ShowCompetitionText(const std::string& text);
    // The text in MemoText, and a competition's text kept as it sounded for
    // the statistics page.
    QString CurrentText() const;
    void CompetitionTextSounded(const std::string& text, int speed);
    void RemoveRenderedFile() { renderedFile_.Remove(); }

    // RadioGroupTextType's item index: 0 "Авто", 1 "Ручной", -1 neither.
    int TextSourceIndex() const;
    void SetTextSourceIndex(int index);

    // The controls, named as on the pages ----------------------------------
    zorvik::ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet7 = nullptr;
    QWidget* TabSheet8 = nullptr;
    QWidget* TabSheet9 = nullptr;

    QPushButton* ButtonRun = nullptr;
    QPushButton* ButtonStop = nullptr;
    QProgressBar* Gauge1 = nullptr;
    zorvik::ui::TitleLabel* Title = nullptr;

    QPlainTextEdit* MemoText = nullptr;
    QGroupBox* RadioGroupTextType = nullptr;
    QPushButton* ButtonOpen = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonClear = nullptr;

    QCheckBox* TrainTextNeed = nullptr;
    QPushButton* CompRun = nullptr;
    QPushButton* CompStop = nullptr;
    QCheckBox* ProtocolNeed = nullptr;
    QLabel* Label48 = nullptr;
    QProgressBar* Gauge2 = nullptr;

    QSlider* TrackBar1 = nullptr;
    std::array<QLineEdit*, 4> NoiseFile{};
    std::array<QPushButton*, 4> NoiseFileButton{};
    QRadioButton* OurSystem = nullptr;
    QRadioButton* ParisSystem = nullptr;

    QPlainTextEdit* MemoInput = nullptr;
    QPushButton* ButtonRunDouble = nullptr;
    QPushButton* ButtonStopDouble = nullptr;
    QPushButton* Button52 = nullptr;
    QTextEdit* MemoCheck = nullptr;
    QPushButton* ButtonChek = nullptr;
    QPushButton* Button54 = nullptr;
    QLabel* LabelScore = nullptr;

    QCheckBox* CBHeadTextNeed = nullptr;
    QRadioButton* RBStandartHead = nullptr;
    QRadioButton* RBAnotherHead = nullptr;
    QLineEdit* EDAnotherHead = nullptr;
    QCheckBox* CBCodaTextNeed = nullptr;
    QRadioButton* RBStandartCoda = nullptr;
    QRadioButton* RBAnotherCoda = nullptr;
    QLineEdit* EDAnotherCoda = nullptr;
    QRadioButton* RBAllSymbol = nullptr;
    QRadioButton* RBSelSymbol = nullptr;
    QPlainTextEdit* MemoSymbols = nullptr;

    QPlainTextEdit* CompProtocol = nullptr;
    QPushButton* SaveProtocol = nullptr;

    zorvik::ui::StatisticsPage* Statistics = nullptr;

    QTimer* TrainTimer = nullptr;
    QTimer* CompTimer = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Page builders (Pages.cpp), in tab order.
    void BuildPanelPage(QWidget* page);
    void BuildTextPage(QWidget* page);
    void BuildCompetitionPage(QWidget* page);
    void BuildSettingsPage(QWidget* page);
    void BuildReceptionPage(QWidget* page);
    void BuildTextOptionsPage(QWidget* page);
    void BuildProtocolPage(QWidget* page);
    void BuildStatisticsPage(QWidget* page);
    void ConnectHandlers();
    zorvik::ui::IndicatorCell* AddIndicator(QWidget* parent, zorvik::Indicator indicator, QPoint topLeft);

    // The record <-> the controls that hold a setting themselves.
    void ReadControls();
    void ApplyControls();
    void SetHeadControlsEnabled();
    void SetCodaControlsEnabled();

    // The groups of the text number under the current settings.
    std::string AutomaticText();

    // Send run steps of its own.
    void SetRunButtons(bool running);
    void StartNoise();
    void CompetitionTextEnded(zorvik::PlayNumber play);

    // The training record: the check into the history, its failures told
    // once until a record succeeds again; the competition's texts as they
    // sounded, for the statistics page.
    void RecordCheck(const std::string& sent, const std::string& received, const zorvik::ReceptionScore& score);
    void ReportHistoryFailure(const zorvik::Error& error);
    void TrainSymbols(const QString& symbols);

    // Text-file steps.
    void SaveText(const QString& proposedName, const QString& text);

    // Runs a handler's body; every failure becomes one message to the user.
    void Guarded(const std::function<void()>& body);
    void ShowMessage(const QString& message);

    zorvik::MediaPlayer& textPlayer_;
    zorvik::MediaPlayer& noisePlayer_;
    std::unique_ptr<zorvik::ui::MessageReporter> ownReporter_;
    std::unique_ptr<zorvik::ui::FileDialogs> ownDialogs_;
    std::unique_ptr<zorvik::SettingsStore> ownStore_;
    std::unique_ptr<zorvik::history::HistoryStore> ownHistory_;
    zorvik::ui::MessageReporter* reporter_;
    zorvik::ui::FileDialogs* dialogs_;
    zorvik::SettingsStore* store_;
    zorvik::history::HistoryStore* history_;
    bool historyFailureReported_ = false;
    std::vector<zorvik::SoundedText> competitionTexts_;

    QButtonGroup* textSourceItems_ = nullptr;
    zorvik::TransmissionSettings settings_;
    std::array<zorvik::ui::IndicatorCell*, zorvik::kIndicatorCount> cells_{};
    zorvik::ui::RenderedFile renderedFile_;
    // The text player's latest play: only its end ends the send run.
    zorvik::PlayNumber lastTextPlay_ = zorvik::kNoPlay;
    std::unique_ptr<zorvik::ui::CompetitionWiring> competition_;
    bool closed_ = false;
    bool unattended_ = false;      // messages go to standard error
    bool settingsUnsaved_ = false; // the closing save failed
};
