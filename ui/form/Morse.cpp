// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/Morse.h"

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
#include "ui/form/InstalledNoise.h"
#include "ui/form/LatinMnemonics.h"
#include "ui/form/MessageReporter.h"
#include "ui/form/TextFiles.h"
#include "ui/form/WindowMessages.h"
#include "ui/pages/BandPage.h"
#include "ui/pages/CallsignsPage.h"
#include "ui/pages/CompetitionPage.h"
#include "ui/pages/CoursePage.h"
#include "ui/pages/PanelPage.h"
#include "ui/pages/ProtocolPage.h"
#include "ui/pages/ReceptionPage.h"
#include "ui/pages/SettingsPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TextOptionsPage.h"
#include "ui/pages/TextPage.h"
#include "ui/widgets/ArrowTable.h"

#include <algorithm>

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
        ownHistory_ = std::make_unique<history::HistoryStore>(history::HistoryStore::DefaultPath(),
                                                              kHistoryWaitMilliseconds);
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
    // The pages keep the area they are laid out for: every row of tabs past
    // the two the window was made for makes the window that much taller.
    const int addedRows = std::max(0, PageControl1->TabRows() - kTabRowsLaidOut);
    setFixedSize(kClientWidth, kClientHeight + addedRows * PageControl1->TabHeight());
    PageControl1->setGeometry(rect());
    PageControl1->PlaceTabsAfterPages();
    AddLatinMnemonics(this);

    TrainTimer = new QTimer(this);
    TrainTimer->setObjectName(QStringLiteral("TrainTimer"));
    TrainTimer->setInterval(100);
    CompTimer = new QTimer(this);
    CompTimer->setObjectName(QStringLiteral("CompTimer"));
    CompTimer->setInterval(1000);
    RecordAgainTimer = new QTimer(this);
    RecordAgainTimer->setObjectName(QStringLiteral("RecordAgainTimer"));
    RecordAgainTimer->setInterval(kRecordAgainMilliseconds);

    ConnectHandlers();
    FormCreate(services.noiseLoops.isEmpty() ? InstalledNoiseFolder() : services.noiseLoops);
}

TMainForm::~TMainForm()
{
    FormClose();
}

template <typename P, typename... More>
P* TMainForm::AddPage(const PageServices& services, const char* name, const QString& caption, More&... more)
{
    auto* page = new P(services, more...);
    PageControl1->AddPage(page, name, caption);
    pages_.push_back(page);
    return page;
}

void TMainForm::AddPages(const PageServices& services)
{
    panel_ = AddPage<PanelPage>(services, "TabSheet1", tr("Панель"));
    text_ = AddPage<TextPage>(services, "TabSheet4", tr("    Текст    "));
    competitionPage_ = AddPage<CompetitionPage>(services, "TabSheet2", tr("Соревнование"));
    settingsPage_ = AddPage<SettingsPage>(services, "TabSheet3", tr(" Настройка "));
    reception_ = AddPage<ReceptionPage>(services, "TabSheet6", tr("Прием"));
    textOptions_ = AddPage<TextOptionsPage>(services, "TabSheet7", tr("Опции текста"));
    protocol_ = AddPage<ProtocolPage>(services, "TabSheet8", tr("Протокол"));
    statistics_ = AddPage<StatisticsPage>(services, "TabSheet9", tr("Статистика"));
    course_ = AddPage<CoursePage>(services, "TabSheet10", tr("Курс"));
    AddPage<BandPage>(services, "TabSheetBand", tr("Эфир"));
    callsigns_ = AddPage<CallsignsPage>(services, "TabSheetCalls", tr("Позывные"), textPlayer_);
}

void TMainForm::ConnectHandlers()
{
    connect(panel_, &PanelPage::RunClicked, this, &TMainForm::ButtonRunClick);
    connect(reception_, &ReceptionPage::RunClicked, this, &TMainForm::ButtonRunClick);
    connect(panel_, &PanelPage::StopClicked, this, &TMainForm::ButtonStopClick);
    connect(settingsPage_, &SettingsPage::VolumeChanged, this, [this](int textVolume, int noiseVolume) {
        textPlayer_.SetVolume(textVolume);
        noisePlayer_.SetVolume(noiseVolume);
    });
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
    connect(reception_, &ReceptionPage::RecordAgainClicked, this, &TMainForm::ButtonRecordAgainClick);
    connect(RecordAgainTimer, &QTimer::timeout, this, &TMainForm::ButtonRecordAgainClick);
    connect(course_, &CoursePage::StartClicked, this, &TMainForm::CourseStartClick);

    connect(competitionPage_, &CompetitionPage::RunClicked, this, &TMainForm::CompRunClick);
    connect(competitionPage_, &CompetitionPage::StopClicked, this, &TMainForm::CompStopClick);
    connect(CompTimer, &QTimer::timeout, this, &TMainForm::CompTimerTimer);
    PageControl1->SetChangeVeto([this](int index) { return PageControl1Changing(index); });
    connect(PageControl1, &PageControl::CurrentChanged, this,
            [this](int index) { pages_[static_cast<std::size_t>(index)]->Shown(); });

    connect(indicators_, &IndicatorBoard::Stepped, this, &TMainForm::ArrowClick);
    connect(statistics_, &StatisticsPage::TrainDrill, this, &TMainForm::StartWeakDrill);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TMainForm::EscapePressed);
}

void TMainForm::FormCreate(const QString& noiseLoops)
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
    // On a first start the noise rows hold the loops that come with the
    // program, so that the panel's noise types sound at once.
    if (store_->HoldsNothing())
        settings_.noiseFiles = NoiseLoopsIn(noiseLoops);
    ApplyControls(); // the volume sliders pass a stored volume on to the players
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

// The other pages wait while a competition or the callsign ladder runs.
PageChange TMainForm::PageControl1Changing(int index) const
{
    // The ladder keeps its page; while a competition runs only the received
    // text may be typed along.
    if (callsigns_->Running())
        return PageChange::Refused;
    const QWidget* page = PageControl1->widget(index);
    const bool open = page == competitionPage_ || page == reception_;
    return CompRunning() && !open ? PageChange::Refused : PageChange::Allowed;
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
    else if (callsigns_->Running())
        callsigns_->StopLadder();
    else if (panel_->Running())
        panel_->ClickStop();
}

void TMainForm::StartWeakDrill(const QString& weak)
{
    Guarded([&] {
        weakDrill_.Start(weak, ReadSettings());
        // Sent as it stands, like a text that was opened: the next Пуск does
        // not replace it with the automatic one.
        text_->SetText(FromCore(weakDrill_.Text()));
        text_->SetTextSourceIndex(static_cast<int>(TextSource::Manual));
    });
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
    // A ladder cut short by the closing is kept as stopped.
    callsigns_->StopLadder();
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
