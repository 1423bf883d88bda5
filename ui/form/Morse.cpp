// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/Morse.h"

#include "check/ReceptionCheck.h"
#include "check/ReceptionScore.h"
#include "common/Error.h"
#include "generator/GroupGenerator.h"
#include "history/HistoryStore.h"
#include "settings/SettingsStore.h"
#include "ui/form/Accessibility.h"
#include "ui/form/CompetitionWiring.h"
#include "ui/form/CoreText.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/Fonts.h"
#include "ui/form/FormMessages.h"
#include "ui/form/IndicatorBoard.h"
#include "ui/form/MessageReporter.h"
#include "ui/form/TextFiles.h"
#include "ui/form/WindowMessages.h"
#include "ui/pages/BandPage.h"
#include "ui/pages/CompetitionPage.h"
#include "ui/pages/PanelPage.h"
#include "ui/pages/ProtocolPage.h"
#include "ui/pages/ReceptionPage.h"
#include "ui/pages/SettingsPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TextOptionsPage.h"
#include "ui/pages/TextPage.h"
#include "ui/widgets/ArrowTable.h"
#include "ui/widgets/ScoreCaption.h"

#include <QCloseEvent>
#include <QIcon>
#include <QShortcut>
#include <QTimer>

#include <exception>

using namespace zorvik;
using namespace zorvik::ui;

TMainForm::TMainForm(MediaPlayer& textPlayer, MediaPlayer& noisePlayer, const FormServices& services,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      textPlayer_(textPlayer), noisePlayer_(noisePlayer)
{
    if (!services.reporter)
        ownReporter_ = std::make_unique<MessageBoxReporter>(this);
    if (!services.dialogs)
        ownDialogs_ = std::make_unique<QtFileDialogs>();
    if (!services.store)
        ownStore_ = std::make_unique<SettingsStore>();
    if (!services.history)
        ownHistory_ = std::make_unique<history::HistoryStore>();
    reporter_ = services.reporter ? services.reporter : ownReporter_.get();
    dialogs_ = services.dialogs ? services.dialogs : ownDialogs_.get();
    store_ = services.store ? services.store : ownStore_.get();
    history_ = services.history ? services.history : ownHistory_.get();
    band_ = services.band ? services.band : &noBand_;
    messages_ = std::make_unique<FormMessages>(*reporter_);
    textFiles_ = std::make_unique<TextFileCommands>(*dialogs_, *messages_);
    indicators_ = new IndicatorBoard(this);

    InstallAccessibility();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zorvik"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zorvik.zorvik"),
                                   QIcon(QStringLiteral(":/icons/org.zorvik.zorvik.png"))));
    setFont(SansFont(11));
    setFixedSize(kClientWidth, kClientHeight);

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(rect());
    AddPages({*messages_, *dialogs_, *textFiles_, *indicators_, *history_,
              [this]() -> const TransmissionSettings& { return ReadSettings(); }, textPlayer_, *band_});
    PageControl1->PlaceTabsAfterPages();

    TrainTimer = new QTimer(this);
    TrainTimer->setObjectName(QStringLiteral("TrainTimer"));
    TrainTimer->setInterval(100);
    CompTimer = new QTimer(this);
    CompTimer->setObjectName(QStringLiteral("CompTimer"));
    CompTimer->setInterval(1000);

    ConnectHandlers();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormClose();
}

template <typename P>
P* TMainForm::AddPage(const PageServices& services, const char* name, const QString& caption)
{
    auto* page = new P(services);
    PageControl1->AddPage(page, name, caption);
    pages_.push_back(page);
    return page;
}

void TMainForm::AddPages(const PageServices& services)
{
    panel_ = AddPage<PanelPage>(services, "TabSheet1", tr("Панель"));
    text_ = AddPage<TextPage>(services, "TabSheet4", tr("    Текст    "));
    competitionPage_ = AddPage<CompetitionPage>(services, "TabSheet2", tr("Соревнование"));
    AddPage<SettingsPage>(services, "TabSheet3", tr(" Настройка "));
    reception_ = AddPage<ReceptionPage>(services, "TabSheet6", tr("Прием"));
    textOptions_ = AddPage<TextOptionsPage>(services, "TabSheet7", tr("Опции текста"));
    protocol_ = AddPage<ProtocolPage>(services, "TabSheet8", tr("Протокол"));
    statistics_ = AddPage<StatisticsPage>(services, "TabSheet9", tr("Статистика"));
    AddPage<BandPage>(services, "TabSheetBand", tr("Эфир"));
}

void TMainForm::ConnectHandlers()
{
    connect(panel_, &PanelPage::RunClicked, this, &TMainForm::ButtonRunClick);
    connect(reception_, &ReceptionPage::RunClicked, this, &TMainForm::ButtonRunClick);
    connect(panel_, &PanelPage::StopClicked, this, &TMainForm::ButtonStopClick);
    connect(reception_, &ReceptionPage::StopClicked, this, &TMainForm::ButtonStopClick);
    connect(TrainTimer, &QTimer::timeout, this, &TMainForm::TrainTimerTimer);
    connect(&textPlayer_, &MediaPlayer::Notify, this, &TMainForm::MediaPlayerTextNotify);
    connect(&noisePlayer_, &MediaPlayer::Notify, this, &TMainForm::MediaPlayerNoiseNotify);
    // The sound went away during a text: its end event follows and brings
    // the window back to idle; a competition stops as on any failure.
    connect(&textPlayer_, &MediaPlayer::Failed, this, [this](const Error& error) {
        if (CompRunning())
            Guarded([this] { competition_->Controller().Stop(); });
        ShowMessage(WindowMessages::For(error));
    });
    connect(reception_, &ReceptionPage::CheckClicked, this, &TMainForm::ButtonChekClick);

    connect(competitionPage_, &CompetitionPage::RunClicked, this, &TMainForm::CompRunClick);
    connect(competitionPage_, &CompetitionPage::StopClicked, this, &TMainForm::CompStopClick);
    connect(CompTimer, &QTimer::timeout, this, &TMainForm::CompTimerTimer);
    PageControl1->SetChangeVeto([this] { return PageControl1Changing(); });
    connect(PageControl1, &PageControl::CurrentChanged, this,
            [this](int index) { pages_[static_cast<std::size_t>(index)]->Shown(); });

    connect(indicators_, &IndicatorBoard::Stepped, this, &TMainForm::ArrowClick);
    connect(statistics_, &StatisticsPage::TrainSymbols, textOptions_, &TextOptionsPage::SelectSymbols);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TMainForm::EscapePressed);
}

void TMainForm::FormCreate()
{
    competition_ = std::make_unique<CompetitionWiring>(*this, textPlayer_, *competitionPage_, *protocol_, *CompTimer,
                                                       *TrainTimer);
    // A store that cannot be read leaves the defaults. Why is said once the
    // event loop runs: a box shown from here would wait for a click before
    // the window shows and before a termination signal could end the wait.
    try {
        store_->Load(settings_);
    } catch (...) {
        QTimer::singleShot(0, this, [this, failure = std::current_exception()] {
            Guarded([&failure] { std::rethrow_exception(failure); });
        });
    }
    ApplyControls();
    IndicatorRefresh();
}

IndicatorCell* TMainForm::Cell(Indicator indicator) const
{
    return indicators_->Cell(indicator);
}

void TMainForm::IndicatorRefresh()
{
    indicators_->Show(settings_);
}

void TMainForm::ArrowClick(Indicator indicator, bool up)
{
    if (LayoutOf(indicator).duringCompetition == DuringCompetition::Locked && CompRunning())
        return;
    if (up)
        StepUp(settings_, indicator);
    else
        StepDown(settings_, indicator);
    IndicatorRefresh();
}

// --- The record and the pages' controls ---------------------------------------

const TransmissionSettings& TMainForm::ReadSettings()
{
    ReadControls();
    return settings_;
}

void TMainForm::ReadControls()
{
    for (const Page* page : pages_)
        page->ReadInto(settings_);
}

void TMainForm::ApplyControls()
{
    for (Page* page : pages_)
        page->Apply(settings_);
}

void TMainForm::ShowNormalisedSelection()
{
    if (!settings_.selection.selectedOnly)
        return;
    NormaliseSelection(settings_.selection);
    textOptions_->ShowSymbols(FromCore(settings_.selection.text));
}

// --- Text page, reception page -------------------------------------------------

QString TMainForm::CurrentText() const
{
    return text_->Text();
}

void TMainForm::EscapePressed()
{
    if (CompRunning())
        competitionPage_->ClickStop();
    else if (panel_->Running())
        panel_->ClickStop();
}

void TMainForm::ButtonChekClick()
{
    const std::string sent = ToCore(CurrentText());
    const std::string received = ToCore(reception_->Input());
    QStringList report;
    for (const std::string& line : CheckReception(sent, received)) {
        // A carriage return or line feed inside a piece starts a new line.
        report << FromCore(line).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    const ReceptionScore score = ScoreReception(sent, received);
    reception_->ShowCheck(report, ScoreCaption(score));
    RecordCheck(sent, received, score);
}

void TMainForm::RecordCheck(const std::string& sent, const std::string& received, const ReceptionScore& score)
{
    // Automatic only while the text is still the one the settings generate.
    auto origin = history::TextOrigin::Given;
    try {
        if (ReadSettings().textSource == TextSource::Auto && sent == AutomaticText())
            origin = history::TextOrigin::Automatic;
    } catch (const Error&) {
        // A selection without a symbol to draw generates nothing.
    }
    try {
        history_->AddCheck(history::MakeCheckRecord(settings_, origin, sent, received, score));
        historyFailureReported_ = false;
    } catch (const Error& error) {
        ReportHistoryFailure(error);
    }
    if (const auto notice = history_->TakeNotice())
        ShowMessage(WindowMessages::For(*notice));
}

void TMainForm::ReportHistoryFailure(const Error& error)
{
    if (!historyFailureReported_)
        ShowMessage(WindowMessages::For(error));
    historyFailureReported_ = true;
}

void TMainForm::CompetitionTextSounded(const std::string& text, int speed)
{
    competitionTexts_.push_back({text, speed, competitionTexts_.empty() && settings_.TrainTextNeed});
    statistics_->SetLastCompetition(competitionTexts_);
}

// --- Failures and closing ----------------------------------------------------

void TMainForm::Guarded(const std::function<void()>& body)
{
    messages_->Guarded(body);
}

void TMainForm::ShowMessage(const QString& message)
{
    messages_->Show(message);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    TrainTimer->stop();
    CompTimer->stop();
    // Nothing may sound on after the window has gone.
    for (MediaPlayer* player : {&textPlayer_, &noisePlayer_}) {
        if (player->Mode() == MediaPlayer::PlayerMode::Playing) {
            try {
                player->Stop();
            } catch (const Error&) {
                // A device that cannot stop has nothing left to say at closing.
            }
        }
    }
    renderedFile_.Remove();
    Guarded([this] {
        try {
            store_->Save(ReadSettings());
        } catch (...) {
            // Known before the message waits, for a signal that comes meanwhile.
            settingsUnsaved_ = true;
            throw;
        }
    });
}

int TMainForm::CloseForSignal()
{
    messages_->SetUnattended();
    close();
    return settingsUnsaved_ ? 1 : 0;
}
