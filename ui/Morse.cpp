// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Morse.h"

#include "check/ReceptionCheck.h"
#include "check/ReceptionScore.h"
#include "history/HistoryStore.h"
#include "common/Error.h"
#include "settings/SettingsStore.h"
#include "ui/Accessibility.h"
#include "ui/CompetitionWiring.h"
#include "ui/CoreText.h"
#include "ui/FileDialogs.h"
#include "ui/Fonts.h"
#include "ui/IndicatorCell.h"
#include "ui/MessageReporter.h"
#include "ui/PageControl.h"
#include "ui/ScoreCaption.h"
#include "ui/StatisticsPage.h"
#include "ui/WindowMessages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <exception>

using namespace zorvik;
using namespace zorvik::ui;

// The order of the body matters: the services come first, then the pages and timers, then
// ConnectHandlers, which needs the controls to exist, and last FormCreate, which fills them from
// the settings.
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
    // The rest of the class uses only these plain pointers. An own object exists only where the
    // caller gave none, so a caller's service is never deleted here.
    reporter_ = services.reporter ? services.reporter : ownReporter_.get();
    dialogs_ = services.dialogs ? services.dialogs : ownDialogs_.get();
    store_ = services.store ? services.store : ownStore_.get();
    history_ = services.history ? services.history : ownHistory_.get();

    InstallAccessibility();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zorvik"));
    // The desktop's icon theme is asked first; the built-in picture serves where the theme has no
    // such icon.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zorvik.zorvik"),
                                   QIcon(QStringLiteral(":/icons/org.zorvik.zorvik.png"))));
    setFont(SansFont(11));
    setFixedSize(kClientWidth, kClientHeight);

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(rect());
    BuildPanelPage(TabSheet1 = PageControl1->AddPage("TabSheet1", tr("Панель")));
    BuildTextPage(TabSheet4 = PageControl1->AddPage("TabSheet4", tr("    Текст    ")));
    BuildCompetitionPage(TabSheet2 = PageControl1->AddPage("TabSheet2", tr("Соревнование")));
    BuildSettingsPage(TabSheet3 = PageControl1->AddPage("TabSheet3", tr(" Настройка ")));
    BuildReceptionPage(TabSheet6 = PageControl1->AddPage("TabSheet6", tr("Прием")));
    BuildTextOptionsPage(TabSheet7 = PageControl1->AddPage("TabSheet7", tr("Опции текста")));
    BuildProtocolPage(TabSheet8 = PageControl1->AddPage("TabSheet8", tr("Протокол")));
    BuildStatisticsPage(TabSheet9 = PageControl1->AddPage("TabSheet9", tr("Статистика")));
    PageControl1->PlaceTabsAfterPages();

    TrainTimer = new QTimer(this);
    TrainTimer->setObjectName(QStringLiteral("TrainTimer"));
    // Ten ticks a second for the send run, and one a second for the competition below. Neither
    // timer is started here.
    TrainTimer->setInterval(100);
    CompTimer = new QTimer(this);
    CompTimer->setObjectName(QStringLiteral("CompTimer"));
    CompTimer->setInterval(1000);

    ConnectHandlers();
    FormCreate();
}

TMainForm::~TMainForm()
{
    // Covers a window destroyed without having been closed. After an ordinary close, closed_ turns
    // this call into a no-op.
    FormClose();
}

void TMainForm::ConnectHandlers()
{
    connect(ButtonRun, &QPushButton::clicked, this, &TMainForm::ButtonRunClick);
    connect(ButtonRunDouble, &QPushButton::clicked, this, &TMainForm::ButtonRunClick);
    connect(ButtonStop, &QPushButton::clicked, this, &TMainForm::ButtonStopClick);
    connect(ButtonStopDouble, &QPushButton::clicked, this, &TMainForm::ButtonStopClick);
    connect(TrainTimer, &QTimer::timeout, this, &TMainForm::TrainTimerTimer);
    connect(&textPlayer_, &MediaPlayer::Notify, this, &TMainForm::MediaPlayerTextNotify);
    connect(&noisePlayer_, &MediaPlayer::Notify, this, &TMainForm::MediaPlayerNoiseNotify);
    // The sound went away during a text: its end event follows and brings
    // the window back to idle; a competition stops as on any failure.
    connect(&textPlayer_, &MediaPlayer::Failed, this, [this](const Error& error) {
        // The competition is stopped before the message, because a message box may wait for a
        // click while timers go on firing.
        if (CompRunning())
            Guarded([this] { competition_->Controller().Stop(); });
        ShowMessage(WindowMessages::For(error));
    });

    connect(CompRun, &QPushButton::clicked, this, &TMainForm::CompRunClick);
    connect(CompStop, &QPushButton::clicked, this, &TMainForm::CompStopClick);
    connect(CompTimer, &QTimer::timeout, this, &TMainForm::CompTimerTimer);
    // Turns the handler's reference parameter into the return value the page control asks for; a
    // page change is allowed unless the handler clears the flag.
    PageControl1->SetChangeVeto([this] {
        bool allowChange = true;
        PageControl1Changing(allowChange);
        return allowChange;
    });

    connect(ButtonClear, &QPushButton::clicked, this, &TMainForm::ButtonClearClick);
    connect(ButtonOpen, &QPushButton::clicked, this, &TMainForm::ButtonOpenClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TMainForm::ButtonSaveClick);
    connect(SaveProtocol, &QPushButton::clicked, this, &TMainForm::SaveProtocolClick);
    connect(Button54, &QPushButton::clicked, this, &TMainForm::Button54Click);
    connect(ButtonChek, &QPushButton::clicked, this, &TMainForm::ButtonChekClick);
    connect(Button52, &QPushButton::clicked, this, &TMainForm::Button52Click);
    connect(Statistics, &StatisticsPage::TrainSymbols, this, &TMainForm::TrainSymbols);
    connect(PageControl1, &PageControl::CurrentChanged, this, [this](int index) {
        // Compares the page itself, not its number, so the check holds if the tabs are reordered.
        if (PageControl1->widget(index) == TabSheet9)
            Statistics->Refresh();
    });
    // A scrolling text control receives keys itself but mouse presses through its viewport, so the
    // text memo needs the filter on both.
    MemoText->installEventFilter(this);
    MemoText->viewport()->installEventFilter(this);
    MemoInput->installEventFilter(this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TMainForm::EscapePressed);

    // These connections use clicked, which setChecked() does not emit. Code that sets a button
    // itself must call the handler too if it wants the dependent controls updated, as TrainSymbols
    // does.
    connect(CBHeadTextNeed, &QCheckBox::clicked, this, &TMainForm::CBHeadTextNeedClick);
    connect(CBCodaTextNeed, &QCheckBox::clicked, this, &TMainForm::CBCodaTextNeedClick);
    connect(RBStandartHead, &QRadioButton::clicked, this, &TMainForm::RBStandartHeadClick);
    connect(RBAnotherHead, &QRadioButton::clicked, this, &TMainForm::RBAnotherHeadClick);
    connect(RBStandartCoda, &QRadioButton::clicked, this, &TMainForm::RBStandartCodaClick);
    connect(RBAnotherCoda, &QRadioButton::clicked, this, &TMainForm::RBAnotherCodaClick);
    connect(RBAllSymbol, &QRadioButton::clicked, this, &TMainForm::RBAllSymbolClick);
    connect(RBSelSymbol, &QRadioButton::clicked, this, &TMainForm::RBSelSymbolClick);
    for (int row = 0; row < 4; ++row)
        connect(NoiseFileButton[static_cast<std::size_t>(row)], &QPushButton::clicked, this,
                [this, row] { NoiseFileButtonClick(row); });
}

void TMainForm::FormCreate()
{
    // Made before the settings load and before any user event, since the competition handlers
    // reach the controller through it.
    competition_ = std::make_unique<CompetitionWiring>(*this, textPlayer_);
    // A store that cannot be read leaves the defaults. Why is said once the
    // event loop runs: a box shown from here would wait for a click before
    // the window shows and before a termination signal could end the wait.
    try {
        store_->Load(settings_);
    } catch (...) {
        // The captured exception pointer keeps the failure alive after this catch block ends. With
        // the window as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this, failure = std::current_exception()] {
            Guarded([&failure] { std::rethrow_exception(failure); });
        });
    }
    // Runs whether or not the load succeeded, so the controls and indicators show the record as it
    // now stands.
    ApplyControls();
    IndicatorRefresh();
}

IndicatorCell* TMainForm::AddIndicator(QWidget* parent, Indicator indicator, QPoint topLeft)
{
    auto* cell = new IndicatorCell(LayoutOf(indicator), topLeft, parent);
    // The enum value is the index that Cell() reads back, so each indicator has one slot and
    // adding it twice would replace the first pointer.
    cells_[static_cast<std::size_t>(indicator)] = cell;
    connect(cell, &IndicatorCell::Stepped, this, [this, indicator](bool up) { ArrowClick(indicator, up); });
    return cell;
}

IndicatorCell* TMainForm::Cell(Indicator indicator) const
{
    return cells_[static_cast<std::size_t>(indicator)];
}

void TMainForm::IndicatorRefresh()
{
    // Visits each layout in the table without a null check, so the page builders must have added a
    // cell for every one before FormCreate gets here.
    for (const IndicatorLayout& spec : kIndicatorLayouts)
        Cell(spec.indicator)->SetText(ShownText(settings_, spec.indicator));
}

void TMainForm::ArrowClick(Indicator indicator, bool up)
{
    // Speeds that belong to the competition cannot be stepped while it runs; the other indicators
    // still can.
    if (LayoutOf(indicator).competitionSpeed && CompRunning())
        return;
    if (up)
        StepUp(settings_, indicator);
    else
        StepDown(settings_, indicator);
    IndicatorRefresh();
}

// --- Text page, reception page and text options ----------------------------

QString TMainForm::CurrentText() const
{
    return DocumentText(*MemoText->document());
}

void TMainForm::ButtonClearClick()
{
    MemoText->clear();
}

void TMainForm::MemoTextKeyDown()
{
    SetTextSourceIndex(static_cast<int>(TextSource::Manual));
}

void TMainForm::MemoTextMouseDown()
{
    SetTextSourceIndex(static_cast<int>(TextSource::Manual));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MemoText && event->type() == QEvent::KeyPress) {
        // Only a key that changes the text makes it manual: Tab leaving the
        // memo, arrows and copying do not.
        // The memo handles the key here, so it must not get it again.
        const int revision = MemoText->document()->revision();
        // event() is protected in the memo's class but public in QObject, hence the cast. The call
        // is virtual, so the memo's own handling still runs.
        static_cast<QObject*>(MemoText)->event(event);
        if (MemoText->document()->revision() != revision)
            MemoTextKeyDown();
        return true;
    }
    // A press makes the text manual even if nothing is edited. It is not consumed, so the memo
    // still places its caret.
    if (watched == MemoText->viewport() && event->type() == QEvent::MouseButtonPress)
        MemoTextMouseDown();
    if (watched == MemoInput && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter. The keypad
        // also sets a modifier of its own, so Control is tested as one flag and not by equality.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            ButtonChek->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::EscapePressed()
{
    // One press stops one thing, the competition before a plain text. click() does nothing on a
    // disabled button, so the usual rules of the buttons hold.
    if (CompRunning())
        CompStop->click();
    else if (ButtonStop->isEnabled())
        ButtonStop->click();
}

void TMainForm::ButtonChekClick()
{
    // Both texts take the same conversion, so line ends and encoding cannot count as differences
    // between them.
    const std::string sent = ToCore(CurrentText());
    const std::string received = ToCore(DocumentText(*MemoInput->document()));
    QStringList report;
    // FromCore has already folded CR LF pairs, so the replacement below touches only a lone
    // carriage return and adds no empty lines.
    for (const std::string& line : CheckReception(sent, received)) {
        // A carriage return or line feed inside a piece starts a new line.
        report << FromCore(line).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    // Plain text: a received "<b>" is text, not markup.
    MemoCheck->setPlainText(report.join(QLatin1Char('\n')));
    const ReceptionScore score = ScoreReception(sent, received);
    LabelScore->setText(ScoreCaption(score));
    RecordCheck(sent, received, score);
}

void TMainForm::RecordCheck(const std::string& sent, const std::string& received, const ReceptionScore& score)
{
    // Automatic only while the text is still the one the settings generate.
    auto origin = history::TextOrigin::Given;
    try {
        // With a manual source the comparison is skipped and nothing is generated. If generating
        // throws, origin keeps its starting value, Given. ReadSettings also brings settings_ up to
        // date for the record made below.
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
    // Asked after success and failure alike, so a notice from the store is shown even when the
    // check could not be added.
    if (const auto notice = history_->TakeNotice())
        ShowMessage(WindowMessages::For(*notice));
}

void TMainForm::ReportHistoryFailure(const Error& error)
{
    // Three failed checks in a row give one message; a success in between clears the flag, and the
    // next failure is told again.
    if (!historyFailureReported_)
        ShowMessage(WindowMessages::For(error));
    historyFailureReported_ = true;
}

void TMainForm::TrainSymbols(const QString& symbols)
{
    MemoSymbols->setPlainText(symbols);
    RBSelSymbol->setChecked(true);
    // setChecked() emits no clicked signal, so the handler is called by hand to enable the symbol
    // field.
    RBSelSymbolClick();
}

void TMainForm::CompetitionTextSounded(const std::string& text, int speed)
{
    // Only a text that finds the list empty can be marked as training: with the setting on, the
    // first entry gets true and the second false.
    competitionTexts_.push_back({text, speed, competitionTexts_.empty() && settings_.TrainTextNeed});
    // The whole list is handed over after each text, so a competition stopped early still leaves
    // its sounded texts on the page.
    Statistics->SetLastCompetition(competitionTexts_);
}

void TMainForm::Button52Click()
{
    MemoInput->clear();
}

void TMainForm::SetHeadControlsEnabled()
{
    for (QWidget* control : std::initializer_list<QWidget*>{RBStandartHead, RBAnotherHead, EDAnotherHead})
        control->setEnabled(CBHeadTextNeed->isChecked());
}

void TMainForm::SetCodaControlsEnabled()
{
    for (QWidget* control : std::initializer_list<QWidget*>{RBStandartCoda, RBAnotherCoda, EDAnotherCoda})
        control->setEnabled(CBCodaTextNeed->isChecked());
}

void TMainForm::CBHeadTextNeedClick()
{
    SetHeadControlsEnabled();
}

void TMainForm::CBCodaTextNeedClick()
{
    SetCodaControlsEnabled();
}

void TMainForm::RBStandartHeadClick()
{
    // Sets the partner to the opposite state. The partner's handler listens to clicked, which
    // setChecked() does not emit, so the two handlers cannot call each other in a loop.
    RBAnotherHead->setChecked(!RBStandartHead->isChecked());
}

void TMainForm::RBAnotherHeadClick()
{
    RBStandartHead->setChecked(!RBAnotherHead->isChecked());
}

void TMainForm::RBStandartCodaClick()
{
    RBAnotherCoda->setChecked(!RBStandartCoda->isChecked());
}

void TMainForm::RBAnotherCodaClick()
{
    RBStandartCoda->setChecked(!RBAnotherCoda->isChecked());
}

void TMainForm::RBAllSymbolClick()
{
    // Both symbol handlers read the same button, so the field's state depends on the choice and
    // not on which handler ran.
    MemoSymbols->setEnabled(RBSelSymbol->isChecked());
}

void TMainForm::RBSelSymbolClick()
{
    MemoSymbols->setEnabled(RBSelSymbol->isChecked());
}

void TMainForm::NoiseFileButtonClick(int row)
{
    const QString path = dialogs_->OpenNoise(this);
    // An empty path means the dialog was cancelled, and the row keeps its earlier file.
    if (!path.isEmpty())
        NoiseFile[static_cast<std::size_t>(row)]->setText(path);
}

// --- Failures and closing ----------------------------------------------------

void TMainForm::Guarded(const std::function<void()>& body)
{
    // Error has its own handler, placed first, so it gets the wording meant for users; other
    // standard exceptions are reported as internal. A body should throw nothing outside these two
    // kinds, since anything else passes through.
    try {
        body();
    } catch (const Error& error) {
        ShowMessage(WindowMessages::For(error));
    } catch (const std::exception& error) {
        ShowMessage(WindowMessages::ForInternal(error));
    }
}

void TMainForm::ShowMessage(const QString& message)
{
    if (unattended_)
        QTextStream(stderr) << "zorvik: " << message << '\n';
    else
        reporter_->Report(message);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Any message about a failed save comes before the event is accepted, but it cannot keep the
    // window open.
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    if (closed_)
        return;
    // Set before any work, so a second close that arrives while a message box waits below returns
    // at once.
    closed_ = true;
    // The timers stop before the players, so no tick can start another step during the closing.
    TrainTimer->stop();
    CompTimer->stop();
    // Nothing may sound on after the window has gone.
    for (MediaPlayer* player : {&textPlayer_, &noisePlayer_}) {
        if (player->Mode() == MediaPlayer::PlayerMode::Playing) {
            // The try stands inside the loop, so a failure of the text player does not leave the
            // noise player sounding.
            try {
                player->Stop();
            } catch (const Error&) {
                // A device that cannot stop has nothing left to say at closing.
            }
        }
    }
    // Follows the stopping of the players, as a file still being played may not be removable.
    renderedFile_.Remove();
    Guarded([this] {
        try {
            // Reading the controls is part of the guarded step, so a failure there also counts as
            // unsaved settings.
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
    // Must be set before close(), which runs FormClose and may report a failed save.
    unattended_ = true;
    close();
    // If the window was already closing, FormClose returns early and the flag still holds the
    // result of the first save: 1 after a failure, even while its message box waits.
    return settingsUnsaved_ ? 1 : 0;
}
