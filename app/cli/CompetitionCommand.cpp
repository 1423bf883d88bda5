// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli competition: the texts of a whole competition, in the order
// they sound, its protocol as the window saves it, and with -o the whole
// competition as one audio file; with --score the score of the texts as
// received.

#include "app/cli/CliOptions.h"
#include "app/cli/CompetitionRecorder.h"
#include "app/cli/HistoryAccess.h"
#include "app/cli/ScoreText.h"
#include "app/cli/SoundStage.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/StopSignals.h"
#include "app/cli/UsageError.h"
#include "check/CompetitionScore.h"
#include "common/AtomicFile.h"
#include "competition/ProtocolDate.h"

#include <iostream>
#include <ostream>

namespace zorvik::cli {

namespace {

// Each text's line, then the highest speed passed.
void PrintScore(const CompetitionScore& score, std::ostream& out)
{
    for (const StepScore& step : score.steps) {
        out << step.speed << " cpm" << (step.training ? " (training)" : "") << ": ";
        if (!step.received)
            out << "not received";
        else
            out << ErrorCount(step.score) << " errors of " << step.score.symbols << " symbols";
        if (!step.training)
            out << (step.passed ? ", passed" : ", not passed");
        out << '\n';
    }
    out << "Highest speed passed: ";
    if (score.highestPassed)
        out << *score.highestPassed << " cpm\n";
    else
        out << "none\n";
}

// Scores the texts against the received file; records the score when
// asked. Returns the exit code.
int ScoreTexts(const CliOptions& options, const std::vector<RecordedText>& recorded, std::ostream& out)
{
    std::vector<SoundedText> texts;
    for (const RecordedText& text : recorded)
        texts.push_back({text.text, text.speed, texts.empty() && options.Settings().TrainTextNeed});
    const CompetitionScore score = ScoreCompetition(texts, ReadTextFileOrInput(*options.Value("score")));
    PrintScore(score, out);
    if (!options.Has("record"))
        return 0;
    const bool recordedScore = UseHistory(options, history::HistoryStore::Use::Writing, std::cerr, [&](history::HistoryStore& store) {
        store.AddCompetition({QDateTime::currentDateTimeUtc(), score});
    });
    return recordedScore ? 0 : 1;
}

} // namespace

int RunCompetition(const CliOptions& options, std::ostream& out)
{
    const auto protocolPath = options.Value("protocol");
    if (protocolPath && protocolPath->empty())
        throw UsageError("the protocol file is missing: give --protocol FILE");
    const auto given = options.Value("date");
    const std::string date = given ? ArgumentToCp1251(*given) : TodayForProtocol();
    CheckHistoryOption(options);

    CompetitionRecorder recorder(options.Settings(), date);
    recorder.RunWhole();

    if (options.Has("output")) {
        const std::string output = options.OutputPath();
        const StopSignals stopSignals;
        LoadSoundStage().exportCompetition(recorder.Texts(), options, std::u8string(output.begin(), output.end()),
                          &StopSignals::ThrowIfCaughtAt);
    }
    if (protocolPath)
        WriteFileAtomically(std::u8string(protocolPath->begin(), protocolPath->end()), recorder.Protocol());
    if (options.Has("score"))
        return ScoreTexts(options, recorder.Texts(), out);
    for (const RecordedText& text : recorder.Texts())
        out << options.Encoded(text.text) << '\n';
    return 0;
}

} // namespace zorvik::cli
