// SPDX-License-Identifier: GPL-3.0-or-later
// The reception check: the typed text against the sent one, in both views
// of the report, its score over what sounded, and its record in the
// history; the competition typed along and scored at its end.
#include "ui/form/Morse.h"

#include "check/AlignedView.h"
#include "check/ReceptionCheck.h"
#include "check/ReceptionScore.h"
#include "check/StoppedText.h"
#include "common/Error.h"
#include "history/HistoryStore.h"
#include "ui/form/CoreText.h"
#include "ui/form/WindowMessages.h"
#include "ui/pages/ReceptionPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/widgets/CompetitionScoreText.h"
#include "ui/widgets/ScoreCaption.h"

#include <QDateTime>
#include <QStringList>
#include <QTimer>

using namespace zorvik;
using namespace zorvik::ui;

namespace {

QStringList ReportLines(const std::vector<std::string>& lines)
{
    QStringList report;
    for (const std::string& line : lines) {
        // A carriage return or line feed inside a piece starts a new line.
        report << FromCore(line).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return report;
}

} // namespace

std::optional<int> TMainForm::SymbolsSoundedBeforeStop(const std::string& sent) const
{
    if (!sentRun_ || !stoppedAt_ || sentRun_->text != sent)
        return std::nullopt;
    const int sounded = TextSymbolsSounded(sent, sentRun_->framing, ElementsSounded(*sentRun_, *stoppedAt_));
    if (sounded >= static_cast<int>(SendableSymbols(sent).size()))
        return std::nullopt;
    return sounded;
}

void TMainForm::ButtonChekClick()
{
    const std::string sent = ToCore(CurrentText());
    const std::string received = ToCore(reception_->Input());
    const std::optional<int> sounded = SymbolsSoundedBeforeStop(sent);
    // Nothing sent, nothing sounded before Стоп or nothing typed is no
    // check: nothing is recorded.
    try {
        RequireSomethingToCheck(sounded == 0 ? std::string_view() : std::string_view(sent), received);
    } catch (const Error& error) {
        reception_->ShowCheck({}, {}, {});
        ShowMessage(WindowMessages::For(error));
        return;
    }
    const ReceptionScore score =
        sounded ? ScoreStoppedReception(sent, received, *sounded) : ScoreReception(sent, received);
    // The aligned view is of the score's own alignment: what sounded.
    const std::string_view scored = sounded ? SentPart(sent, *sounded) : std::string_view(sent);
    reception_->ShowCheck(ReportLines(CheckReception(sent, received)),
                          ReportLines(AlignedReport(AlignTexts(scored, received))), ScoreCaption(score));
    if (sent != lastChecked_)
        ++checkedPlay_;
    lastChecked_ = sent;
    RecordCheck(sent, received, score, sounded.has_value());
}

void TMainForm::RecordCheck(const std::string& sent, const std::string& received, const ReceptionScore& score,
                            bool stoppedEarly)
{
    // Automatic only while the text is still the groups the settings
    // generate: the history describes an automatic text by its groups, so
    // words and contacts are kept as given texts.
    auto origin = history::TextOrigin::Given;
    try {
        if (ReadSettings().textSource == TextSource::Auto && settings_.autoText == AutoText::Groups &&
            sent == AutomaticText())
            origin = history::TextOrigin::Automatic;
    } catch (const Error&) {
        // A selection without a symbol to draw generates nothing.
    }
    if (weakDrill_.IsDrill(sent)) {
        origin = history::TextOrigin::Drill;
        statistics_->ShowDrillResult(weakDrill_.Fared(score));
    }
    history::CheckRecord record = history::MakeCheckRecord(settings_, origin, sent, received, score);
    record.stoppedEarly = stoppedEarly;
    try {
        history_->AddPlayCheck(record, checkedPlay_);
        historyFailureReported_ = false;
    } catch (const Error& error) {
        ReportHistoryFailure(error);
    }
    ShowHistoryState();
}

void TMainForm::ButtonRecordAgainClick()
{
    try {
        history_->RecordAgain();
        historyFailureReported_ = false;
    } catch (const Error& error) {
        ReportHistoryFailure(error);
    }
    ShowHistoryState();
}

void TMainForm::ReportHistoryFailure(const Error& error)
{
    // Once in a dialog; every later check not recorded is counted on the
    // reception page.
    if (!historyFailureReported_)
        ShowMessage(WindowMessages::For(error));
    historyFailureReported_ = true;
}

void TMainForm::ShowHistoryState()
{
    const std::size_t unrecorded = history_->Unrecorded();
    reception_->ShowUnrecorded(unrecorded);
    if (unrecorded == 0)
        RecordAgainTimer->stop();
    else if (!RecordAgainTimer->isActive())
        RecordAgainTimer->start();
    if (const auto notice = history_->TakeNotice())
        ShowMessage(WindowMessages::For(*notice));
}

void TMainForm::CompetitionTextSounded(const std::string& text, int speed)
{
    competitionTexts_.push_back({text, speed, competitionTexts_.empty() && settings_.TrainTextNeed});
    statistics_->SetLastCompetition(competitionTexts_);
    reception_->BeginParagraph();
}

void TMainForm::CompetitionRunning(bool running)
{
    if (running) {
        reception_->BeginTypingAlong();
        return;
    }
    const std::string typed = ToCore(reception_->TypedAlong());
    reception_->EndTypingAlong();
    if (competitionTexts_.empty() || QString::fromStdString(typed).trimmed().isEmpty())
        return;
    const CompetitionScore score = ScoreCompetition(competitionTexts_, typed);
    const QStringList lines = CompetitionScoreLines(score);
    reception_->ShowCheck(lines, lines, HighestPassedText(score));
    try {
        history_->AddCompetition({QDateTime::currentDateTimeUtc(), score});
        historyFailureReported_ = false;
    } catch (const Error& error) {
        ReportHistoryFailure(error);
    }
    ShowHistoryState();
}
