// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/CoursePage.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "morse/MidiWriter.h"
#include "playback/MediaPlayer.h"
#include "settings/RenderParametersFor.h"
#include "ui/form/WindowMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zorvik::ui {

namespace {

QString FromCp1251(std::string_view text)
{
    return QString::fromStdString(Cp1251ToUtf8(text));
}

} // namespace

CoursePage::CoursePage(MediaPlayer& player, const TransmissionSettings& settings, RecordAttempt recordAttempt,
                       QWidget* parent)
    : QWidget(parent), player_(player), settings_(settings), recordAttempt_(std::move(recordAttempt)),
      ladder_(new QComboBox(this)), lesson_(new QSpinBox(this)), minutes_(new QSpinBox(this)),
      symbols_(new QLabel(this)), start_(new QPushButton(tr("Начать урок"), this)),
      received_(new QPlainTextEdit(this)), check_(new QPushButton(tr("Проверить"), this)),
      verdict_(new QLabel(this)), next_(new QPushButton(tr("Следующий урок"), this))
{
    const QString ladderNames[] = {tr("Латиница, 40 знаков"), tr("Латиница, 41 знак"), tr("Кириллица"),
                                   tr("Цифры и знаки")};
    for (const course::KochLadder& ladder : course::KochLadders())
        ladder_->addItem(ladderNames[static_cast<int>(ladder.id)], static_cast<int>(ladder.id));
    minutes_->setRange(course::kLessonMinutesLimit.lowest, course::kLessonMinutesLimit.highest);
    minutes_->setValue(course::kLessonMinutesLimit.defaultValue);
    symbols_->setTextFormat(Qt::RichText);
    verdict_->setWordWrap(true);
    next_->setEnabled(false);
    ladder_->setObjectName(QStringLiteral("ladder"));
    lesson_->setObjectName(QStringLiteral("lesson"));
    symbols_->setObjectName(QStringLiteral("symbols"));
    received_->setObjectName(QStringLiteral("received"));
    verdict_->setObjectName(QStringLiteral("verdict"));
    next_->setObjectName(QStringLiteral("next"));
    ladder_->setAccessibleName(tr("Лестница"));
    lesson_->setAccessibleName(tr("Урок"));
    received_->setAccessibleName(tr("Принятый текст"));

    auto* form = new QFormLayout;
    form->addRow(tr("Лестница:"), ladder_);
    form->addRow(tr("Урок:"), lesson_);
    form->addRow(tr("Знаки урока:"), symbols_);
    form->addRow(tr("Минут:"), minutes_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(check_);
    buttons->addWidget(next_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(received_, 1);
    layout->addWidget(verdict_);

    connect(ladder_, &QComboBox::currentIndexChanged, this, &CoursePage::ShowLesson);
    connect(lesson_, &QSpinBox::valueChanged, this, &CoursePage::ShowLesson);
    connect(start_, &QPushButton::clicked, this, &CoursePage::StartLesson);
    connect(check_, &QPushButton::clicked, this, &CoursePage::CheckAttempt);
    connect(next_, &QPushButton::clicked, this, &CoursePage::TakeNextLesson);
    ShowLesson();
}

course::LadderId CoursePage::Ladder() const
{
    return static_cast<course::LadderId>(ladder_->currentData().toInt());
}

int CoursePage::Lesson() const
{
    return lesson_->value();
}

// The lesson's symbols with the new one in bold.
void CoursePage::ShowLesson()
{
    const course::KochLadder& ladder = course::LadderOf(Ladder());
    lesson_->setRange(1, ladder.LessonCount());
    const std::string_view symbols = course::LessonSymbols(ladder, Lesson());
    QString shown;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const QString symbol = FromCp1251(symbols.substr(i, 1)).toHtmlEscaped();
        shown += i + 1 < symbols.size() ? symbol + QLatin1Char(' ') : QStringLiteral("<b>%1</b>").arg(symbol);
    }
    symbols_->setText(shown);
    verdict_->clear();
    next_->setEnabled(false);
}

// The lesson's speeds, converted as the settings' speed system says.
TransmissionSettings CoursePage::LessonSettings() const
{
    TransmissionSettings lesson = settings_;
    lesson.NumberSpeed = DigitsOf<3>(course::kLessonSpeedLimit.defaultValue);
    lesson.FarnsworthSpeed = course::kLessonFarnsworthLimit.defaultValue;
    return lesson;
}

int CoursePage::Speed() const
{
    const TransmissionSettings lesson = LessonSettings();
    return RenderSpeed(lesson, lesson.Speed());
}

int CoursePage::FarnsworthSpeed() const
{
    return RenderFarnsworthSpeed(LessonSettings(), Speed());
}

void CoursePage::StartLesson()
{
    const course::KochLadder& ladder = course::LadderOf(Ladder());
    const int groups =
        course::LessonGroupCount(minutes_->value(), Speed(), FarnsworthSpeed(), course::kLessonGroupSize);
    try {
        sent_ = course::LessonText(ladder, Lesson(), settings_.Number, groups, course::kLessonGroupSize);
        const std::filesystem::path path = folder_.MakeFilePath("lesson.mid");
        WriteMidiFile(RenderParametersFor(LessonSettings(), sent_, path, Speed()));
        player_.SetFileName(QString::fromStdString(path.string()));
        player_.Open();
        player_.Play();
        verdict_->clear();
        received_->setFocus();
    } catch (const Error& error) {
        verdict_->setText(WindowMessages::For(error));
    }
}

void CoursePage::CheckAttempt()
{
    const std::string received = Utf8ToCp1251(received_->toPlainText().toStdString());
    if (sent_.empty()) {
        verdict_->setText(tr("Сначала начните урок."));
        return;
    }
    if (SendableSymbols(received).empty()) {
        verdict_->setText(tr("Поле приёма пусто: введите то, что услышали."));
        return;
    }
    const course::KochLadder& ladder = course::LadderOf(Ladder());
    const course::LessonVerdict verdict = course::JudgeLesson(ladder, Lesson(), ScoreReception(sent_, received));
    const QString percent = locale().toString(verdict.permilleRight / 10.0, 'f', 1);
    QStringList failed;
    for (const course::FailedSymbol& symbol : verdict.failedSymbols)
        failed << FromCp1251(std::string(1, symbol.symbol));
    if (verdict.ladderCompleted)
        verdict_->setText(tr("Урок пройден (%1 %) — лестница пройдена до конца").arg(percent));
    else if (verdict.passed)
        verdict_->setText(tr("Урок пройден — следующий урок: %1 (%2 %)").arg(verdict.nextLesson).arg(percent));
    else
        verdict_->setText(tr("Урок не пройден (%1 %). Ошибки в знаках: %2").arg(percent, failed.join(QStringLiteral(", "))));
    nextLesson_ = verdict.nextLesson;
    next_->setEnabled(verdict.passed && !verdict.ladderCompleted);
    if (recordAttempt_)
        recordAttempt_({Ladder(), Speed(), FarnsworthSpeed(), sent_, received, verdict});
}

void CoursePage::TakeNextLesson()
{
    lesson_->setValue(nextLesson_);
    received_->clear();
}

} // namespace zorvik::ui
