// SPDX-License-Identifier: GPL-3.0-or-later
// The send run: "Пуск" renders the current text and plays it, with the
// noise recording looping under it; "Стоп" and the end of the text bring
// the window back to idle.
#include "ui/form/Morse.h"

#include "common/Error.h"
#include "competition/CompetitionHost.h"
#include "airtexts/AutomaticText.h"
#include "morse/MidiWriter.h"
#include "settings/RenderParametersFor.h"
#include "ui/form/CoreText.h"
#include "ui/form/WindowMessages.h"
#include "ui/pages/CompetitionPage.h"
#include "ui/pages/CoursePage.h"
#include "ui/pages/PanelPage.h"
#include "ui/pages/ReceptionPage.h"
#include "ui/pages/TextPage.h"

#include <QFileInfo>
#include <QTimer>

using namespace zorvik;
using namespace zorvik::ui;

namespace {

// round(position * 100 / length), ties to even, within 0..100.
int ProgressPercent(qint64 position, qint64 length)
{
    if (length <= 0)
        return 0;
    position = std::clamp<qint64>(position, 0, length);
    const qint64 scaled = position * 100;
    qint64 quotient = scaled / length;
    const qint64 twiceRemainder = 2 * (scaled % length);
    if (twiceRemainder > length || (twiceRemainder == length && quotient % 2 == 1))
        ++quotient;
    return static_cast<int>(quotient);
}

bool PlayingOrStopped(const MediaPlayer& player)
{
    const MediaPlayer::PlayerMode mode = player.Mode();
    return mode == MediaPlayer::PlayerMode::Playing || mode == MediaPlayer::PlayerMode::Stopped;
}

} // namespace

void TMainForm::ButtonRunClick()
{
    Guarded([this] {
        ReadControls();
        ShowNormalisedSelection();
        const int speed = RenderSpeed(settings_, settings_.Speed());
        if (settings_.textSource == TextSource::Auto)
            text_->SetText(FromCore(AutomaticText()));
        if (CurrentText().isEmpty())
            text_->SetText(QStringLiteral("*"));
        RenderCurrentText(speed);
        PlayRendered();
        SetRunButtons(true);
        StartNoise();
    });
}

void TMainForm::CourseStartClick()
{
    if (CompRunning())
        return;
    Guarded([this] {
        if (panel_->Running())
            ButtonStopClick();
        const CoursePage::LessonToSend lesson = course_->NewLesson();
        WriteMidiFile(RenderParametersFor(lesson.settings, lesson.text, renderedFile_.PrepareForWriting(), lesson.speed));
        PlayRendered();
        SetRunButtons(true);
        StartNoise();
    });
}

std::string TMainForm::AutomaticText()
{
    return zorvik::AutomaticText(settings_);
}

void TMainForm::RenderCurrentText(int speed)
{
    RenderParameters parameters =
        RenderParametersFor(settings_, ToCore(CurrentText()), renderedFile_.PrepareForWriting(), speed);
    WriteMidiFile(parameters);
    // A new run: nothing of it was stopped yet, and its check is a new one.
    sentRun_ = std::move(parameters);
    stoppedAt_.reset();
    ++checkedPlay_;
}

PlayNumber TMainForm::PlayRendered()
{
    try {
        textPlayer_.SetFileName(renderedFile_.LastPath());
        textPlayer_.Open();
        // The whole band or none: a band it refuses plays no text.
        if (settings_.band.On())
            band_->PutOn(settings_.band, settings_, renderedFile_.LastPath().toStdString());
        else
            band_->TakeOff();
        lastTextPlay_ = textPlayer_.Play();
    } catch (...) {
        // Nothing plays it: the rendered file has no run to live for.
        renderedFile_.Remove();
        throw;
    }
    return lastTextPlay_;
}

void TMainForm::StartNoise()
{
    QString failure;
    if (const QString path = QString::fromStdString(settings_.NoiseFile()); !path.isEmpty()) {
        const QFileInfo file(path);
        // A FIFO would keep the player waiting for a writer; a folder or a
        // device holds no recording. A missing file is simply no noise.
        if (file.exists() && !file.isFile()) {
            failure = tr("Файл «%1» не является звуковым файлом (это папка, устройство или канал). "
                         "Выберите файл .wav.")
                          .arg(path);
        } else if (file.exists()) {
            try {
                noisePlayer_.SetFileName(path);
                noisePlayer_.Open();
                noisePlayer_.Play();
            } catch (const Error& error) {
                failure = WindowMessages::For(error);
            }
        }
    }
    // The text plays on without its noise, and its progress is shown.
    TrainTimer->start();
    if (!failure.isEmpty())
        ShowMessage(failure);
}

void TMainForm::SetRunButtons(bool running)
{
    panel_->ShowRunning(running);
    reception_->ShowRunning(running);
}

void TMainForm::SetGauges(int value)
{
    panel_->SetProgress(value);
    competitionPage_->SetProgress(value);
}

void TMainForm::ButtonStopClick()
{
    Guarded([this] {
        // Where it stopped, before the stop moves the position.
        if (textPlayer_.Mode() == MediaPlayer::PlayerMode::Playing && textPlayer_.Length() > 0)
            stoppedAt_ = static_cast<double>(textPlayer_.Position()) / static_cast<double>(textPlayer_.Length());
        // The stopped play's end is still on its way: it ends nothing more,
        // and the bars stay empty.
        lastTextPlay_ = kNoPlay;
        if (textPlayer_.Mode() != MediaPlayer::PlayerMode::NoDevice)
            textPlayer_.Stop();
        BackToIdle(0);
    });
}

void TMainForm::TrainTimerTimer()
{
    if (!PlayingOrStopped(textPlayer_))
        return;
    const int percent = ProgressPercent(textPlayer_.Position(), textPlayer_.Length());
    panel_->SetProgress(percent);
    if (CompRunning())
        competitionPage_->SetProgress(percent);
}

void TMainForm::MediaPlayerTextNotify(PlayNumber play)
{
    // A play that another cut short leaves that one's band on.
    if (play == lastTextPlay_ && textPlayer_.Mode() != MediaPlayer::PlayerMode::Playing)
        band_->TakeOff();
    if (CompRunning())
        return CompetitionTextEnded(play);
    // The end of a play that a later one has cut short ends nothing.
    if (play == lastTextPlay_)
        EndOfSendRun();
}

bool TMainForm::SendRunPlaying() const
{
    return panel_->Running();
}

void TMainForm::EndOfSendRun()
{
    BackToIdle(100);
}

void TMainForm::BackToIdle(int gauges)
{
    TrainTimer->stop();
    SetRunButtons(false);
    SetGauges(gauges);
    Guarded([this] {
        if (noisePlayer_.Mode() == MediaPlayer::PlayerMode::Playing)
            noisePlayer_.Stop();
    });
    renderedFile_.Remove();
}

void TMainForm::MediaPlayerNoiseNotify()
{
    if (textPlayer_.Mode() != MediaPlayer::PlayerMode::Playing)
        return;
    Guarded([this] { noisePlayer_.Play(); });
}
