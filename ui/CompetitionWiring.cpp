// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CompetitionWiring.h"

#include "competition/ProtocolDate.h"
#include "ui/Controls.h"
#include "ui/CoreText.h"
#include "ui/Morse.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTimer>

namespace zorvik::ui {

namespace {

// Must equal the context spelled out in the entries below: translate() looks a line up by context
// and source text together, and gives the source back when nothing matches.
constexpr const char* kStatusContext = "zorvik::ui::CompetitionStatus";
// The controller's status lines, its number at the end as the argument,
// named here for the translation.
[[maybe_unused]] constexpr const char* kStatusLines[] = {
    QT_TRANSLATE_NOOP("zorvik::ui::CompetitionStatus", "Идет тренировочный текст со скоростью %1"),
    QT_TRANSLATE_NOOP("zorvik::ui::CompetitionStatus", "Идет пауза перед текстом %1"),
    QT_TRANSLATE_NOOP("zorvik::ui::CompetitionStatus", "Идет пауза перед первым текстом %1"),
    QT_TRANSLATE_NOOP("zorvik::ui::CompetitionStatus", "Идет текст со скоростью %1"),
    QT_TRANSLATE_NOOP("zorvik::ui::CompetitionStatus", "Соревнования завершены"),
    QT_TRANSLATE_NOOP("zorvik::ui::CompetitionStatus", "Соревнования остановлены"),
};

QString StatusInWindowLanguage(const QString& status)
{
    // The required non-digit keeps the greedy first group from taking part of the number: a line
    // ending in "скоростью 90" splits before "90", not between "9" and "0".
    static const QRegularExpression trailingNumber(QStringLiteral("^(.*\\D)(\\d+)$"));
    const QRegularExpressionMatch match = trailingNumber.match(status);
    if (!match.hasMatch())
        return QCoreApplication::translate(kStatusContext, status.toUtf8().constData());
    // Putting the placeholder back rebuilds the catalogue key. The number goes in after the
    // translation, which may therefore place it anywhere in the line.
    const QString line = match.captured(1) + QStringLiteral("%1");
    return QCoreApplication::translate(kStatusContext, line.toUtf8().constData()).arg(match.captured(2));
}

} // namespace

TransmissionSettings& CompetitionWiring::Settings()
{
    return form_.ReadSettings();
}

std::string CompetitionWiring::DateText()
{
    return TodayForProtocol();
}

void CompetitionWiring::SetCurrentText(const std::string& text)
{
    form_.ShowCompetitionText(text);
}

PlayNumber CompetitionWiring::PlayCurrentText(int speed)
{
    // Rendering comes first because PlayRendered plays the file it leaves. The text is recorded
    // only after both calls return, so an exception from either leaves no entry for the statistics
    // page.
    form_.RenderCurrentText(speed);
    const PlayNumber play = form_.PlayRendered();
    form_.CompetitionTextSounded(ToCore(form_.CurrentText()), speed);
    return play;
}

bool CompetitionWiring::TextPlayerHasDevice()
{
    return textPlayer_.Mode() != MediaPlayer::PlayerMode::NoDevice;
}

void CompetitionWiring::StopTextPlayer()
{
    textPlayer_.Stop();
}

bool CompetitionWiring::SendRunPlaying()
{
    // The stop button's enabled state doubles as the flag of a running send run, so code that
    // changes the button also changes this answer.
    return form_.ButtonStop->isEnabled();
}

void CompetitionWiring::StopSendRun()
{
    textPlayer_.Stop();
    form_.EndOfSendRun();
}

void CompetitionWiring::SetStatus(const std::string& text)
{
    form_.Label48->setText(StatusInWindowLanguage(FromCore(text)));
}

void CompetitionWiring::ClearProtocol()
{
    form_.CompProtocol->clear();
}

void CompetitionWiring::AppendProtocol(const std::string& text)
{
    // A separate cursor writes at the end wherever the user's caret stands. insertText starts no
    // new paragraph, so the text must bring its own line breaks.
    QTextCursor cursor(form_.CompProtocol->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(FromCore(text));
}

void CompetitionWiring::EnableCompTimer(bool enabled)
{
    enabled ? form_.CompTimer->start() : form_.CompTimer->stop();
}

void CompetitionWiring::EnableTrainTimer(bool enabled)
{
    enabled ? form_.TrainTimer->start() : form_.TrainTimer->stop();
}

void CompetitionWiring::ResetGauges()
{
    form_.SetGauges(0);
}

void CompetitionWiring::ShowRunning(bool running)
{
    if (running)
        HandOver(form_.CompRun, form_.CompStop);
    else
        HandOver(form_.CompStop, form_.CompRun);
    // CompetitionTextSounded uses the training setting to mark the first text, so the box stays
    // locked while the competition runs.
    form_.TrainTextNeed->setEnabled(!running);
}

void CompetitionWiring::DeleteRenderedFile()
{
    form_.RemoveRenderedFile();
}

void CompetitionWiring::Repaint()
{
    // Paints at once, where update() would wait for the event loop to get control back.
    form_.repaint();
}

} // namespace zorvik::ui
