// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the pages on a page control and the services they
// share. What spans pages lives here: the send run, the reception check,
// the competition's handlers and the settings record. The handlers are
// named after their control and event; they stay thin and call the core.

#include "check/CompetitionScore.h"
#include "morse/MidiWriter.h"
#include "playback/MediaPlayer.h"
#include "settings/Indicators.h"
#include "settings/TransmissionSettings.h"
#include "ui/form/FormServices.h"
#include "ui/form/RenderedFile.h"
#include "ui/form/WeakDrill.h"
#include "ui/pages/BandListening.h"
#include "ui/widgets/PageControl.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace zorvik {
class Error;
struct ReceptionScore;
} // namespace zorvik

namespace zorvik::ui {
class CallsignsPage;
class CompetitionPage;
class CoursePage;
class CompetitionWiring;
class FormMessages;
class IndicatorBoard;
class IndicatorCell;
class Page;
class PanelPage;
struct PageServices;
class ProtocolPage;
class ReceptionPage;
class SettingsPage;
class StatisticsPage;
class TextFileCommands;
class TextOptionsPage;
class TextPage;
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
    // The rows of tabs kClientHeight holds below the pages.
    static constexpr int kTabRowsLaidOut = 2;

    // Indicators (the settings model) ----------------------------------
    void IndicatorRefresh();
    void ArrowClick(zorvik::Indicator indicator, bool up);
    zorvik::ui::IndicatorCell* Cell(zorvik::Indicator indicator) const;

    // Reads the controls that hold settings of their own (the track bar, the
    // check boxes, the texts) into the record, and gives it to read.
    const zorvik::TransmissionSettings& ReadSettings();

    // Send run ----------------------------------------------------------
    void ButtonRunClick();
    void ButtonStopClick();
    void TrainTimerTimer();
    // «Начать урок»: the course page's lesson, sent as «Пуск» sends a text.
    void CourseStartClick();

    // Reception page: the check of the input against the text, and the
    // checks the history could not keep recorded again (MorseReception.cpp).
    void ButtonChekClick();
    void ButtonRecordAgainClick();

    // The window's closing: the players stop, the rendered file goes and the
    // settings are saved.
    void FormClose();
    // Closing for a termination signal: nobody is there to click, so a
    // failure goes to standard error instead of a message box. Returns the
    // exit status, non-zero when the settings could not be saved.
    int CloseForSignal();

    // Escape: stops a running competition, the callsign ladder, or else a
    // running text, as their "Стоп" would.
    void EscapePressed();

    // Competition (the controller decides; MorseCompetition.cpp) ------------
    void CompRunClick();
    void CompStopClick();
    void CompTimerTimer();
    bool CompRunning() const;

    // Steps of the send run that the competition drives too ----------------
    void RenderCurrentText(int speed);
    // Plays the rendered file; returns the play's number.
    zorvik::PlayNumber PlayRendered();
    bool SendRunPlaying() const;
    void EndOfSendRun();
    void SetGauges(int value);
    // The competition's text on the text page, and the symbol set as the
    // generation normalised it.
    void ShowCompetitionText(const std::string& text);
    // The text of the text page, and a competition's text kept as it
    // sounded for the statistics page.
    QString CurrentText() const;
    void CompetitionTextSounded(const std::string& text, int speed);
    // A competition starts or ends: the reception page types along, and
    // at the end what was typed is scored and recorded.
    void CompetitionRunning(bool running);
    void RemoveRenderedFile() { renderedFile_.Remove(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Every page in the order of its tab; a new page is one line here.
    void AddPages(const zorvik::ui::PageServices& services);
    // Makes a page of type P over the services (and what else it takes),
    // gives it its tab and its place in the list of pages.
    template <typename P, typename... More>
    P* AddPage(const zorvik::ui::PageServices& services, const char* name, const QString& caption, More&... more);
    void ConnectHandlers();
    // Loads the settings; a first start takes the noise loops of `noiseLoops`.
    void FormCreate(const QString& noiseLoops);

    void MediaPlayerTextNotify(zorvik::PlayNumber play);
    void MediaPlayerNoiseNotify();
    // The page control asks before every change of the page.
    zorvik::ui::PageChange PageControl1Changing(int index) const;

    // The record <-> the controls that hold a setting themselves.
    void ReadControls();
    void ApplyControls();
    // In selected mode, the symbol set as generation uses it, in the record
    // and on the text options page.
    void ShowNormalisedSelection();

    // The groups of the text number under the current settings.
    std::string AutomaticText();

    // Send run steps of its own.
    void SetRunButtons(bool running);
    // The timer and the noise stop, the buttons swap back, the bars show
    // `gauges` and the rendered file goes.
    void BackToIdle(int gauges);
    void StartNoise();
    void CompetitionTextEnded(zorvik::PlayNumber play);

    // The training record: the check into the history, its failures told
    // once until a record succeeds again; the competition's texts as they
    // sounded, for the statistics page.
    void RecordCheck(const std::string& sent, const std::string& received, const zorvik::ReceptionScore& score,
                     bool stoppedEarly);
    // «Тренировать слабые»: the drill becomes the text to send.
    void StartWeakDrill(const QString& weak);
    void ReportHistoryFailure(const zorvik::Error& error);
    // The checks waiting to be recorded, and a notice of the history.
    void ShowHistoryState();
    // The symbols of `sent` that sounded when Стоп cut its run short;
    // none when it sounded whole or is not the text that ran.
    std::optional<int> SymbolsSoundedBeforeStop(const std::string& sent) const;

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
    zorvik::ui::NoBand noBand_;
    zorvik::ui::BandListening* band_;
    std::unique_ptr<zorvik::ui::FormMessages> messages_;
    std::unique_ptr<zorvik::ui::TextFileCommands> textFiles_;
    zorvik::ui::IndicatorBoard* indicators_ = nullptr;
    bool historyFailureReported_ = false;
    // The play a check belongs to: a new one at each Пуск and each other
    // text, so that only a correction replaces its record.
    zorvik::PlayNumber checkedPlay_ = 1;
    std::string lastChecked_;
    // The last text rendered for a send run, and where Стоп stopped it
    // (a fraction of its playing time).
    std::optional<zorvik::RenderParameters> sentRun_;
    std::optional<double> stoppedAt_;
    std::vector<zorvik::SoundedText> competitionTexts_;
    zorvik::ui::WeakDrill weakDrill_;

    // The pages, named as their tabs are.
    zorvik::ui::PageControl* PageControl1 = nullptr;
    std::vector<zorvik::ui::Page*> pages_;
    zorvik::ui::PanelPage* panel_ = nullptr;                 // TabSheet1
    zorvik::ui::TextPage* text_ = nullptr;                   // TabSheet4
    zorvik::ui::CompetitionPage* competitionPage_ = nullptr; // TabSheet2
    zorvik::ui::ReceptionPage* reception_ = nullptr;         // TabSheet6
    zorvik::ui::TextOptionsPage* textOptions_ = nullptr;     // TabSheet7
    zorvik::ui::SettingsPage* settingsPage_ = nullptr;       // TabSheet3
    zorvik::ui::ProtocolPage* protocol_ = nullptr;           // TabSheet8
    zorvik::ui::StatisticsPage* statistics_ = nullptr;       // TabSheet9
    zorvik::ui::CoursePage* course_ = nullptr;               // TabSheet10
    zorvik::ui::CallsignsPage* callsigns_ = nullptr;         // TabSheetCalls

    QTimer* TrainTimer = nullptr;
    QTimer* CompTimer = nullptr;
    // While checks wait to be recorded, they are tried again now and then:
    // a history another program holds is waited for only briefly, so that
    // the window never stalls on it.
    QTimer* RecordAgainTimer = nullptr;
    static constexpr int kHistoryWaitMilliseconds = 250;
    static constexpr int kRecordAgainMilliseconds = 3000;

    zorvik::TransmissionSettings settings_;
    zorvik::ui::RenderedFile renderedFile_;
    // The text player's latest play: only its end ends the send run.
    zorvik::PlayNumber lastTextPlay_ = zorvik::kNoPlay;
    std::unique_ptr<zorvik::ui::CompetitionWiring> competition_;
    bool closed_ = false;
    bool settingsUnsaved_ = false; // the closing save failed
};
