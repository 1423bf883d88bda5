// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/CallsignsPage.h"

#include "callsigns/CallList.h"
#include "callsigns/CallsignGenerator.h"
#include "morse/MidiWriter.h"
#include "playback/MediaPlayer.h"
#include "settings/RenderParametersFor.h"
#include "settings/SettingLimits.h"
#include "settings/TransmissionSettings.h"
#include "ui/form/CoreText.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/FormMessages.h"
#include "ui/widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace zorvik::ui {

namespace {

// The region box's items, in the order of CallRegion.
constexpr CallRegion kRegions[] = {CallRegion::World, CallRegion::Europe, CallRegion::Russia};

// The range is set before the value, because a spin box cuts a value to the range it has: with
// Qt's initial 0 to 99, a default of 120 would become 99.
QSpinBox* NewSpinBox(QWidget* parent, const char* name, const SettingLimit& limit, QRect geometry)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(limit.lowest, limit.highest);
    box->setValue(limit.defaultValue);
    box->setGeometry(geometry);
    return box;
}

} // namespace

// Builds the page at fixed positions and wires its slots. A ladder runs exactly while ladder_
// holds a value: StartLadder() fills it and calls Send() for the first call, EnterCopy() scores
// each copy and sends the next, and Finish(), reached after the last call or from StopLadder(),
// empties it and emits the attempt.
CallsignsPage::CallsignsPage(const PageServices& services, MediaPlayer& textPlayer)
    : services_(services), player_(textPlayer)
{
    QGroupBox* choices = NewBox(this, tr("Лестница"), {4, 2, 182, 196});
    NewLabel(choices, tr("Скорость"), {8, 22, 96, 18});
    LadderSpeed = NewSpinBox(choices, "LadderSpeed", kLadderSpeedLimit, {108, 20, 66, 22});
    LadderSpeed->setAccessibleName(tr("Начальная скорость"));
    NewLabel(choices, tr("Шаг"), {8, 48, 96, 18});
    LadderStep = NewSpinBox(choices, "LadderStep", kLadderStepLimit, {108, 46, 66, 22});
    LadderStep->setAccessibleName(tr("Шаг скорости"));
    LadderRegion = new QComboBox(choices);
    LadderRegion->setObjectName(QStringLiteral("LadderRegion"));
    LadderRegion->setGeometry(8, 74, 166, 22);
    LadderRegion->addItems({tr("весь мир"), tr("Европа"), tr("Россия")});
    LadderRegion->setAccessibleName(tr("Откуда позывные"));
    LadderPortable = NewCheckBox(choices, "LadderPortable", tr("с /P, /M, /QRP"), {8, 100, 166, 18});
    LadderPortable->setChecked(true);
    LadderFromList = NewCheckBox(choices, "LadderFromList", tr("из списка"), {8, 124, 90, 18});
    // There is nothing to choose until ChooseList() has read a list.
    LadderFromList->setEnabled(false);
    LadderList = NewButton(choices, "LadderList", tr("Список..."), {100, 122, 74, 22});
    LadderList->setAccessibleName(tr("Открыть список позывных"));
    LadderStart = NewButton(choices, "LadderStart", tr("&Начать"), {8, 162, 80, 24});
    LadderStop = NewButton(choices, "LadderStop", tr("С&топ"), {94, 162, 80, 24});
    LadderStop->setEnabled(false);

    LadderStatus = NewLabel(this, {}, {192, 4, 273, 34}, "LadderStatus");
    LadderStatus->setWordWrap(true);
    LadderCopy = NewLineEdit(this, "LadderCopy", {192, 40, 273, 22});
    LadderCopy->setEnabled(false);
    LadderCopy->setMaxLength(static_cast<int>(kLongestCall));
    LadderCopy->setAccessibleName(tr("Принятый позывной"));
    LadderCalls = new QTableWidget(0, 5, this);
    LadderCalls->setObjectName(QStringLiteral("LadderCalls"));
    LadderCalls->setGeometry(192, 66, 273, 98);
    LadderCalls->setHorizontalHeaderLabels({tr("№"), tr("Передан"), tr("Принят"), tr("Скор."), tr("Очки")});
    LadderCalls->verticalHeader()->hide();
    LadderCalls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The calls take the room the number, the speed and the points leave.
    LadderCalls->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns 1 and 2, the call as sent and as typed, share the width that remains; the others fit
    // their contents.
    for (int column : {1, 2})
        LadderCalls->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    LadderCalls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LadderCalls->setWordWrap(false);
    LadderCalls->verticalHeader()->setDefaultSectionSize(LadderCalls->fontMetrics().height() + 4);
    LadderCalls->setAccessibleName(tr("Переданные и принятые позывные"));
    QLabel* formula =
        NewLabel(this, tr("Очки: скорость² × (длина − 2 × ошибки) / 1000, после F6 — половина."),
                 {192, 166, 273, 32}, "LadderFormula");
    formula->setWordWrap(true);
    LadderTotal = NewLabel(this, {}, {4, 200, 461, 20}, "LadderTotal");

    connect(LadderStart, &QPushButton::clicked, this, &CallsignsPage::StartLadder);
    connect(LadderStop, &QPushButton::clicked, this, &CallsignsPage::StopLadder);
    connect(LadderList, &QPushButton::clicked, this, &CallsignsPage::ChooseList);
    connect(LadderCopy, &QLineEdit::returnPressed, this, &CallsignsPage::EnterCopy);
    auto* repeat = new QShortcut(QKeySequence(Qt::Key_F6), this);
    // F6 works while the focus is on the page or a child of it, such as the copy field, and does
    // not fire from elsewhere in the window.
    repeat->setContext(Qt::WidgetWithChildrenShortcut);
    connect(repeat, &QShortcut::activated, this, &CallsignsPage::RepeatCall);
    // Only the play last started by Send() clears playing_. A notice for an earlier call, cut
    // short by the next, carries another number and changes nothing.
    connect(&player_, &MediaPlayer::Notify, this, [this](PlayNumber play) {
        if (playing_ == play)
            playing_.reset();
    });
    ShowStatus();
}

void CallsignsPage::ReadInto(TransmissionSettings& settings) const
{
    // The region box reports -1 when nothing is selected, which max() turns into 0, the first
    // region.
    settings.ladder = {.startSpeed = LadderSpeed->value(),
                       .step = LadderStep->value(),
                       .region = std::max(0, LadderRegion->currentIndex()),
                       .portable = LadderPortable->isChecked()};
}

void CallsignsPage::Apply(const TransmissionSettings& settings)
{
    LadderSpeed->setValue(settings.ladder.startSpeed); // the boxes keep to their ranges
    LadderStep->setValue(settings.ladder.step);
    // Unlike the spin boxes, a combo box does not clamp: an index out of its range would leave it
    // with no selection, so the region is clamped here.
    LadderRegion->setCurrentIndex(kCallRegionLimit.Clamped(settings.ladder.region));
    LadderPortable->setChecked(settings.ladder.portable);
}

void CallsignsPage::ChooseList()
{
    const QString path = services_.dialogs.OpenText(this);
    if (path.isEmpty())
        return;
    // Reading comes first in the block: if it throws, the previous list, its caption and its
    // tooltip stay as they were.
    services_.messages.Guarded([&] {
        list_ = ReadCallList(QFile::encodeName(path).toStdString(), false);
        LadderFromList->setEnabled(true);
        LadderFromList->setChecked(true);
        LadderFromList->setText(tr("из списка (%1)").arg(list_.size()));
        LadderFromList->setToolTip(QFileInfo(path).fileName());
    });
}

void CallsignsPage::StartLadder()
{
    if (Running())
        return;
    // The ladder's values come from the window's settings, not straight from this page's boxes.
    const TransmissionSettings& settings = services_.settings();
    std::vector<std::string> calls =
        LadderFromList->isChecked()
            ? list_
            : GenerateCalls(kLadderCalls, settings.Number,
                            {kRegions[kCallRegionLimit.Clamped(settings.ladder.region)], settings.ladder.portable});
    // A longer list is cut to its first kLadderCalls entries; a shorter one simply makes a shorter
    // ladder.
    if (calls.size() > static_cast<std::size_t>(kLadderCalls))
        calls.resize(kLadderCalls);
    ladder_.emplace(std::move(calls), LadderRules{.startSpeed = settings.ladder.startSpeed,
                                                  .step = settings.ladder.step,
                                                  .lowestSpeed = kLadderLowestSpeed,
                                                  .highestSpeed = kSpeedLimit.highest});
    LadderCalls->setRowCount(0);
    LadderTotal->clear();
    // Must precede setFocus() below: the copy field is disabled while no ladder runs, and a
    // disabled widget does not take the focus.
    SetIdleControlsEnabled(false);
    LadderCopy->clear();
    LadderCopy->setFocus();
    Send();
}

void CallsignsPage::SetIdleControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{LadderSpeed, LadderStep, LadderRegion, LadderPortable,
                                                             LadderList, LadderStart})
        control->setEnabled(enabled);
    // Returns to use only when a list is loaded, so it is kept out of the loop above.
    LadderFromList->setEnabled(enabled && !list_.empty());
    LadderStop->setEnabled(!enabled);
    LadderCopy->setEnabled(!enabled);
}

// Needs a ladder with a call still to come, as it reads the current call and speed; callers check
// this first. The status is refreshed before the sound, so it already names the call being sent.
void CallsignsPage::Send()
{
    ShowStatus();
    // A call that cannot be heard is told; the ladder goes on with the next copy.
    services_.messages.Guarded([this] {
        RenderParameters parameters = RenderParametersFor(services_.settings(), ladder_->Current(),
                                                          folder_.MakeFilePath("call.mid"), ladder_->Speed());
        // Without head and coda the learner hears the call alone.
        parameters.framing.HeadNeed = false;
        parameters.framing.CodaNeed = false;
        WriteMidiFile(parameters);
        player_.SetFileName(QString::fromStdString(parameters.path.string()));
        player_.Open(); // stops a call still sounding
        playing_ = player_.Play();
    });
}

void CallsignsPage::RepeatCall()
{
    // Repeat() decides whether the call may be sent again; on false nothing is rewritten and the
    // sound is left alone.
    if (Running() && ladder_->Repeat())
        Send();
}

void CallsignsPage::EnterCopy()
{
    if (!Running())
        return;
    // Answer() returns the record of the call just copied and moves the ladder on, so Send() below
    // already finds the next call. The record is held by value because Finish() destroys the
    // ladder while it is still needed.
    const LadderCall call = ladder_->Answer(ToCore(LadderCopy->text()));
    LadderCopy->clear();
    // The next call before the table: its sound is what the learner waits for.
    if (!ladder_->Finished())
        Send();
    AddRow(call);
    // Comes after AddRow(), so the table already shows the last call when AttemptEnded goes out.
    if (ladder_->Finished())
        Finish();
    // Has to be last: Send() and Finish() both rewrite the status through ShowStatus(), and this
    // note is put in front of their text.
    if (call.typed.empty())
        LadderStatus->setText(tr("Пустое поле: позывной %1 засчитан как пропуск.").arg(FromCore(call.sent)) + ' ' +
                              LadderStatus->text());
}

void CallsignsPage::StopLadder()
{
    if (!Running())
        return;
    // The player is shared, so it is stopped only while this page's own call is the one being
    // played.
    if (playing_ && player_.Mode() == MediaPlayer::PlayerMode::Playing) {
        try {
            player_.Stop();
        } catch (const Error&) {
            // A device that cannot stop has nothing to end: the attempt is still kept.
        }
    }
    Finish();
}

void CallsignsPage::Finish()
{
    // Taken before the reset, which destroys the ladder that computes it.
    const LadderResult result = ladder_->Result();
    ladder_.reset();
    SetIdleControlsEnabled(true);
    LadderTotal->setText((result.finished ? tr("Очки: %1. Наибольшая скорость: %2.")
                                          : tr("Остановлено. Очки: %1. Наибольшая скорость: %2."))
                             .arg(result.points)
                             .arg(result.topSpeed));
    ShowStatus();
    // Emitted last, when Running() is already false and the controls are idle, so a receiver may
    // start another ladder at once.
    emit AttemptEnded(result);
}

void CallsignsPage::ShowStatus()
{
    // Position() counts from zero: at 0 of 50 the label reads call 1 of 50. Without a ladder the
    // invitation to start is shown instead.
    LadderStatus->setText(Running() ? tr("Позывной %1 из %2, скорость %3")
                                          .arg(ladder_->Position() + 1)
                                          .arg(ladder_->Count())
                                          .arg(ladder_->Speed())
                                    : tr("«Начать» передаёт 50 позывных; наберите каждый и нажмите Enter."));
}

void CallsignsPage::AddRow(const LadderCall& call)
{
    // The count before the insertion is the new row's index, and one more is the number shown: the
    // first call goes into row 0 as number 1.
    const int row = LadderCalls->rowCount();
    LadderCalls->insertRow(row);
    const QString typed = call.typed.empty() ? tr("пропуск") : FromCore(call.typed);
    // The cells follow the order of the five headers. A wrong copy gets the error mark after its
    // text, and a repeated call has F6 beside its points.
    const QStringList cells{QString::number(row + 1), FromCore(call.sent),
                            call.right ? typed : tr("%1 (ошибка)").arg(typed), QString::number(call.speed),
                            call.repeated ? tr("%1 (F6)").arg(call.points) : QString::number(call.points)};
    for (int column = 0; column < cells.size(); ++column)
        LadderCalls->setItem(row, column, new QTableWidgetItem(cells[column]));
    LadderCalls->scrollToBottom();
}

} // namespace zorvik::ui
