#include "ui/CompetitionWiring.h"

#include "ui/CoreText.h"
#include "ui/Morse.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

namespace zorvik::ui {

TransmissionSettings& CompetitionWiring::Settings()
{
    form_.ReadControls();
    return form_.settings_;
}

std::string CompetitionWiring::DateText()
{
    return ToCore(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void CompetitionWiring::SetCurrentText(const std::string& text)
{
    form_.MemoText->setPlainText(FromCore(text));
    // Generation may have normalised the symbol set.
    if (form_.settings_.selection.selectedOnly)
        form_.MemoSymbols->setPlainText(FromCore(form_.settings_.selection.text));
}

void CompetitionWiring::PlayCurrentText(int speed, int play)
{
    form_.RenderCurrentText(speed);
    form_.PlayRendered(play);
    form_.CompetitionTextSounded(ToCore(form_.CurrentText()), speed);
}

bool CompetitionWiring::TextPlayerHasDevice()
{
    return form_.textPlayer_.Mode() != MediaPlayer::PlayerMode::NoDevice;
}

void CompetitionWiring::StopTextPlayer()
{
    form_.textPlayer_.Stop();
}

bool CompetitionWiring::SendRunPlaying()
{
    return form_.ButtonStop->isEnabled();
}

void CompetitionWiring::StopSendRun()
{
    form_.textPlayer_.Stop();
    form_.EndOfSendRun();
}

void CompetitionWiring::SetStatus(const std::string& text)
{
    form_.Label48->setText(FromCore(text));
}

void CompetitionWiring::ClearProtocol()
{
    form_.CompProtocol->clear();
}

void CompetitionWiring::AppendProtocol(const std::string& text)
{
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
    form_.CompRun->setEnabled(!running);
    form_.CompStop->setEnabled(running);
    form_.TrainTextNeed->setEnabled(!running);
}

void CompetitionWiring::DeleteRenderedFile()
{
    form_.renderedFile_.Remove();
}

void CompetitionWiring::Repaint()
{
    form_.repaint();
}

} // namespace zorvik::ui
