// zorvik-cli competition: the texts of a whole competition, in the order
// they sound, its protocol as the window saves it, and with -o the whole
// competition as one audio file; with --score the score of the texts as
// received.

#include "app/cli/CliOptions.h"
#include "app/cli/CompetitionExport.h"
#include "app/cli/CompetitionRecorder.h"
#include "app/cli/HistoryAccess.h"
#include "app/cli/ScoreText.h"
#include "app/cli/TextFile.h"
#include "app/cli/UsageError.h"
#include "check/CompetitionScore.h"
#include "common/AtomicFile.h"
#include "common/Cp1251.h"

#include <clocale>
#include <ctime>
#include <iostream>
#include <ostream>

namespace zorvik::cli {

namespace {

// Today in the short date format of the user's locale (UTF-8).
std::string Today()
{
    std::setlocale(LC_TIME, "");
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char date[64];
    const std::size_t length = local ? std::strftime(date, sizeof date, "%x", local) : 0;
    return std::string(date, length);
}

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
    const CompetitionScore score = ScoreCompetition(texts, ReadTextFile(*options.Value("score")));
    PrintScore(score, out);
    if (!options.Has("record"))
        return 0;
    const bool recordedScore = UseHistory(options, std::cerr, [&](history::HistoryStore& store) {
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
    const std::string date = Utf8ToCp1251(options.Value("date").value_or(Today()));
    CheckHistoryOption(options);

    CompetitionRecorder recorder(options.Settings(), date);
    recorder.RunWhole();

    if (options.Has("output")) {
        const std::string output = options.OutputPath();
        ExportCompetition(recorder.Texts(), options.Settings(), std::u8string(output.begin(), output.end()));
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
