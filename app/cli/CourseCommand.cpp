// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli course: a Koch lesson's text, its sound, the verdict on an
// attempt with its record in the history, and where each ladder stands.

#include "app/cli/CliOptions.h"
#include "app/cli/CourseLesson.h"
#include "app/cli/HistoryAccess.h"
#include "app/cli/SoundStage.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/TextSource.h"
#include "app/cli/UsageError.h"
#include "check/ReceptionScore.h"
#include "course/Lesson.h"
#include "history/CourseRecord.h"
#include "history/HistoryStore.h"

#include <algorithm>
#include <iostream>
#include <ostream>
#include <string>

namespace zorvik::cli {

namespace {

// "Lesson 3: 89.9 % right - not passed", and the symbols with errors.
// 89.9: per mille with one decimal and a full stop.
std::string PercentOf(int permille)
{
    // Integer division and remainder, with no rounding and no locale: 899 gives 89 and 9, 5 gives
    // 0.5 and 1000 gives 100.0.
    return std::to_string(permille / 10) + '.' + std::to_string(permille % 10);
}

// Writes one to three lines: the result, the symbols with errors if there are some, and what comes
// next if the lesson was passed or the ladder completed.
void PrintVerdict(const course::LessonVerdict& verdict, const CliOptions& options, std::ostream& out)
{
    out << "Lesson " << verdict.lesson << ": " << PercentOf(verdict.permilleRight) << " % right - " << (verdict.passed ? "passed" : "not passed") << '\n';
    if (!verdict.failedSymbols.empty()) {
        std::string failed;
        // Only the first entry goes without the comma, giving for example "K 2 of 10, M 1 of 8".
        for (const course::FailedSymbol& symbol : verdict.failedSymbols)
            failed += (failed.empty() ? "" : ", ") + std::string(1, symbol.symbol) + " " +
                      std::to_string(symbol.errors) + " of " + std::to_string(symbol.sent);
        // This line can hold Cyrillic letters from the ladder, so it goes through Encoded; the
        // other lines are plain ASCII.
        out << options.Encoded("Symbols with errors: " + failed) << '\n';
    }
    // Completion is tested first, so that a finished ladder names no next lesson. An attempt that
    // did not pass prints neither line.
    if (verdict.ladderCompleted)
        out << "The ladder is complete.\n";
    else if (verdict.passed)
        out << "Next lesson: " << verdict.nextLesson << '\n';
}

// Checks the arguments, then the texts, and only then judges. The exit status tells whether the
// command did its work, not whether the lesson was passed: a failed lesson still gives 0, and 1
// means that the record could not be kept.
int RunCheckAttempt(const CliOptions& options, std::ostream& out)
{
    const auto& words = options.Positionals();
    // The action itself is the first positional, so two files make three words.
    if (words.size() != 3)
        throw UsageError("course check needs two files: SENT_FILE RECEIVED_FILE");
    // Standard input can be read through only once; the second read would find it at its end.
    if (words[1] == "-" && words[2] == "-")
        throw UsageError("only one of the two files can be standard input (-)");
    // Chosen before the files are read, so that a wrong --ladder or --lesson is reported without
    // first waiting for typed input.
    const ChosenLesson chosen = LessonOf(options);
    const std::string sent = ReadTextFileOrInput(words[1]);
    const std::string received = ReadTextFileOrInput(words[2]);
    // Both texts must hold at least one sendable symbol before they are scored; a file of blanks
    // alone is refused here.
    if (SendableSymbols(sent).empty())
        throw UsageError("the sent text in '" + words[1] + "' has no symbol to check against");
    if (SendableSymbols(received).empty())
        throw UsageError("the received text in '" + words[2] + "' is empty: type what you heard");
    const course::LessonVerdict verdict =
        course::JudgeLesson(chosen.ladder, chosen.lesson, ScoreReception(sent, received));
    PrintVerdict(verdict, options, out);
    // The verdict is already printed at this point, so a history that fails afterwards does not
    // hide it.
    if (!options.Has("record"))
        return 0;
    const TransmissionSettings& settings = options.Settings();
    // The speeds come from the options of this call, not from the two files. The Farnsworth speed
    // is worked out from the render speed, so that one comes first.
    const int speed = RenderSpeed(settings, settings.Speed());
    const course::LessonAttempt attempt{chosen.ladder.id, speed, RenderFarnsworthSpeed(settings, speed), sent,
                                        received, verdict};
    const bool recorded =
        UseHistory(options, history::HistoryStore::Use::Writing, std::cerr, [&](history::HistoryStore& store) {
            const history::CourseAttemptRecord record = history::MakeCourseAttemptRecord(settings, attempt);
            store.AddLessonAttempt(record.check, record.lesson);
        });
    return recorded ? 0 : 1;
}

// "latin: lesson 4, best 86.0 %", every ladder, one not begun at lesson 1.
int RunStatus(const CliOptions& options, std::ostream& out)
{
    // Filled inside the callback and kept out here, because the store is gone once UseHistory
    // returns.
    std::vector<history::LadderStanding> standings;
    const bool read = UseHistory(options, history::HistoryStore::Use::Reading, std::cerr,
                                 [&](history::HistoryStore& store) { standings = store.CourseStandings(); });
    // UseHistory has already written the reason to standard error.
    if (!read)
        return 1;
    // Goes through the known ladders, not the standings, so that the order is fixed and a ladder
    // without a record is listed too.
    for (const course::KochLadder& ladder : course::KochLadders()) {
        const QString name = QString::fromLatin1(ladder.name);
        const auto standing = std::find_if(standings.begin(), standings.end(),
                                           [&](const history::LadderStanding& s) { return s.ladder == name; });
        // A ladder without a standing prints as "latin: lesson 1, best 0.0 %".
        const history::LadderStanding shown =
            standing == standings.end() ? history::LadderStanding{name, 1, 0} : *standing;
        out << ladder.name << ": lesson " << shown.lesson << ", best " << PercentOf(shown.bestPermille) << " %\n";
    }
    return 0;
}

} // namespace

// Checks the options that hold for every action, then hands over to the chosen one. The order of
// the tests matters: check is the only action that takes further words, so it leaves before they
// are refused.
int RunCourse(const CliOptions& options, std::ostream& out)
{
    const auto& words = options.Positionals();
    const std::string action = words.empty() ? "" : words.front();
    // Tested for every action, so that an empty --db is refused even where the history is not
    // used.
    CheckHistoryOption(options);
    if (options.Has("record") && action != "check")
        throw UsageError("--record records an attempt: give it with course check");
    if (action == "check")
        return RunCheckAttempt(options, out);
    if (words.size() > 1)
        throw UsageError("unexpected argument '" + words[1] + "'");
    if (action == "text") {
        out << options.Encoded(AutomaticText(options)) << '\n';
        return 0;
    }
    if (action == "status")
        return RunStatus(options, out);
    if (action == "play")
        return LoadSoundStage().play(options, out);
    if (action == "export")
        return LoadSoundStage().exportText(options, out);
    // No action at all arrives here as an empty string and gets the list of actions instead of a
    // complaint about a word.
    throw UsageError(action.empty() ? "course needs an action: text, play, export, check or status"
                                    : "course takes text, play, export, check or status, not '" + action + "'");
}

} // namespace zorvik::cli
