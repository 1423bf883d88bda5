// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/CallsignsPage.h"

#include "common/Cp1251.h"
#include "morse/MidiWriter.h"
#include "playback/MediaPlayer.h"
#include "settings/RenderParametersFor.h"
#include "settings/SettingLimits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zorvik::ui {

namespace {

QString FromCore(const std::string& cp1251)
{
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

constexpr CallRegion kRegions[] = {CallRegion::World, CallRegion::Europe, CallRegion::Russia};

} // namespace

CallsignsPage::CallsignsPage(MediaPlayer& textPlayer, const TransmissionSettings& settings, Recorder record,
                             FailureReporter reportFailure, QWidget* parent)
    : QWidget(parent), player_(textPlayer), settings_(settings), record_(std::move(record)),
      reportFailure_(std::move(reportFailure))
{
    start_ = new QPushButton(tr("Начать"));
    stop_ = new QPushButton(tr("Стоп"));
    stop_->setEnabled(false);
    startSpeed_ = new QSpinBox;
    startSpeed_->setRange(kLadderLowestSpeed, kSpeedLimit.highest);
    startSpeed_->setValue(std::clamp(RenderSpeed(settings, settings.Speed()), kLadderLowestSpeed, kSpeedLimit.highest));
    step_ = new QSpinBox;
    step_->setRange(kLadderStepLimit.lowest, kLadderStepLimit.highest);
    step_->setValue(kLadderStepLimit.defaultValue);
    region_ = new QComboBox;
    region_->addItems({tr("Весь мир"), tr("Европа"), tr("Россия")});
    portable_ = new QCheckBox(tr("С переносными (/P, /M, /QRP)"));
    portable_->setChecked(true);
    status_ = new QLabel;
    copy_ = new QLineEdit;
    copy_->setEnabled(false);
    copy_->setAccessibleName(tr("Принятый позывной"));
    table_ = new QTableWidget(0, 5);
    table_->setHorizontalHeaderLabels({tr("№"), tr("Передан"), tr("Принят"), tr("Скорость"), tr("Очки")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    total_ = new QLabel;
    auto* formula = new QLabel(tr("Очки позывного: скорость² × (длина − 2 × ошибки) / 1000; "
                                  "после повтора (F6) — половина."));
    formula->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Начальная скорость"), startSpeed_);
    form->addRow(tr("Шаг скорости"), step_);
    form->addRow(tr("Позывные"), region_);
    form->addRow(QString(), portable_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(formula);
    layout->addWidget(status_);
    layout->addWidget(copy_);
    layout->addWidget(table_, 1);
    layout->addWidget(total_);

    const auto changed = [this] {
        if (!settingChoices_)
            emit ChoicesChanged(Choices());
    };
    connect(startSpeed_, &QSpinBox::valueChanged, this, changed);
    connect(step_, &QSpinBox::valueChanged, this, changed);
    connect(region_, &QComboBox::currentIndexChanged, this, changed);
    connect(portable_, &QCheckBox::toggled, this, changed);
    connect(start_, &QPushButton::clicked, this, &CallsignsPage::StartLadder);
    connect(stop_, &QPushButton::clicked, this, &CallsignsPage::StopLadder);
    connect(copy_, &QLineEdit::returnPressed, this, &CallsignsPage::EnterCopy);
    auto* repeat = new QShortcut(QKeySequence(Qt::Key_F6), this);
    repeat->setContext(Qt::WidgetWithChildrenShortcut);
    connect(repeat, &QShortcut::activated, this, &CallsignsPage::RepeatCall);
    connect(&player_, &MediaPlayer::Notify, this, [this](PlayNumber play) {
        if (playing_ == play)
            playing_.reset();
    });
    ShowStatus();
}

LadderChoices CallsignsPage::Choices() const
{
    return {startSpeed_->value(), step_->value(),
            CallOptions{kRegions[std::max(0, region_->currentIndex())], portable_->isChecked()}};
}

void CallsignsPage::SetChoices(const LadderChoices& choices)
{
    settingChoices_ = true;
    startSpeed_->setValue(choices.startSpeed); // the boxes clamp to their ranges
    step_->setValue(choices.step);
    const auto* region = std::find(std::begin(kRegions), std::end(kRegions), choices.calls.region);
    region_->setCurrentIndex(region == std::end(kRegions) ? 0 : static_cast<int>(region - std::begin(kRegions)));
    portable_->setChecked(choices.calls.portable);
    settingChoices_ = false;
}

void CallsignsPage::SetCallList(std::optional<std::vector<std::string>> calls)
{
    list_ = std::move(calls);
}

void CallsignsPage::StartLadder()
{
    if (Running())
        return;
    const LadderChoices choices = Choices();
    std::vector<std::string> calls = list_ ? *list_ : GenerateCalls(kLadderCalls, settings_.Number, choices.calls);
    if (calls.size() > static_cast<std::size_t>(kLadderCalls))
        calls.resize(kLadderCalls);
    ladder_.emplace(std::move(calls), LadderRules{.startSpeed = choices.startSpeed,
                                                  .step = choices.step,
                                                  .lowestSpeed = kLadderLowestSpeed,
                                                  .highestSpeed = kSpeedLimit.highest});
    table_->setRowCount(0);
    total_->clear();
    start_->setEnabled(false);
    stop_->setEnabled(true);
    copy_->setEnabled(true);
    copy_->clear();
    copy_->setFocus();
    Send();
}

void CallsignsPage::Send()
{
    ShowStatus();
    try {
        RenderParameters parameters =
            RenderParametersFor(settings_, ladder_->Current(), folder_.MakeFilePath("call.mid"), ladder_->Speed());
        parameters.framing.HeadNeed = false;
        parameters.framing.CodaNeed = false;
        WriteMidiFile(parameters);
        player_.SetFileName(QString::fromStdString(parameters.path.string()));
        player_.Open(); // stops a call still sounding
        playing_ = player_.Play();
    } catch (const Error& error) {
        // The call is not heard; the ladder goes on with the next copy.
        reportFailure_(error);
    }
}

void CallsignsPage::RepeatCall()
{
    if (Running() && ladder_->Repeat())
        Send();
}

void CallsignsPage::EnterCopy()
{
    if (!Running())
        return;
    const LadderCall call = ladder_->Answer(Utf8ToCp1251(copy_->text().toStdString()));
    AddRow(call);
    copy_->clear();
    if (ladder_->Finished())
        Finish();
    else
        Send();
    if (call.typed.empty())
        status_->setText(tr("Пустое поле: позывной %1 засчитан как пропуск.").arg(FromCore(call.sent)) + ' ' +
                         status_->text());
}

void CallsignsPage::StopLadder()
{
    if (!Running())
        return;
    if (playing_ && player_.Mode() == MediaPlayer::PlayerMode::Playing)
        player_.Stop();
    Finish();
}

void CallsignsPage::Finish()
{
    const LadderResult result = ladder_->Result();
    ladder_.reset();
    start_->setEnabled(true);
    stop_->setEnabled(false);
    copy_->setEnabled(false);
    total_->setText((result.finished ? tr("Очки: %1. Наибольшая скорость: %2.")
                                     : tr("Остановлено. Очки: %1. Наибольшая скорость: %2."))
                        .arg(result.points)
                        .arg(result.topSpeed));
    ShowStatus();
    record_(result);
}

void CallsignsPage::ShowStatus()
{
    status_->setText(Running() ? tr("Позывной %1 из %2, скорость %3")
                                     .arg(ladder_->Position() + 1)
                                     .arg(ladder_->Count())
                                     .arg(ladder_->Speed())
                               : tr("«Начать» передаёт 50 позывных; наберите каждый и нажмите Enter."));
}

void CallsignsPage::AddRow(const LadderCall& call)
{
    const int row = table_->rowCount();
    table_->insertRow(row);
    const QString typed = call.typed.empty() ? tr("пропуск") : FromCore(call.typed);
    const QStringList cells{QString::number(row + 1), FromCore(call.sent),
                            call.right ? typed : tr("%1 (ошибка)").arg(typed), QString::number(call.speed),
                            call.repeated ? tr("%1 (F6)").arg(call.points) : QString::number(call.points)};
    for (int column = 0; column < cells.size(); ++column)
        table_->setItem(row, column, new QTableWidgetItem(cells[column]));
}

} // namespace zorvik::ui
