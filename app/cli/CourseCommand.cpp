// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli course: a Koch lesson's text, its sound, and the verdict on an
// attempt.

#include "app/cli/CliOptions.h"
#include "app/cli/CourseLesson.h"
#include "app/cli/SoundStage.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/TextSource.h"
#include "app/cli/UsageError.h"
#include "check/ReceptionScore.h"
#include "course/Lesson.h"

#include <ostream>
#include <string>

namespace zorvik::cli {

namespace {

// "Lesson 3: 89.9 % right - not passed", and the symbols with errors.
void PrintVerdict(const course::LessonVerdict& verdict, const CliOptions& options, std::ostream& out)
{
    out << "Lesson " << verdict.lesson << ": " << verdict.permilleRight / 10 << '.' << verdict.permilleRight % 10
        << " % right - " << (verdict.passed ? "passed" : "not passed") << '\n';
    if (!verdict.failedSymbols.empty()) {
        std::string failed;
        for (const course::FailedSymbol& symbol : verdict.failedSymbols)
            failed += (failed.empty() ? "" : ", ") + std::string(1, symbol.symbol) + " " +
                      std::to_string(symbol.errors) + " of " + std::to_string(symbol.sent);
        out << options.Encoded("Symbols with errors: " + failed) << '\n';
    }
    if (verdict.ladderCompleted)
        out << "The ladder is complete.\n";
    else if (verdict.passed)
        out << "Next lesson: " << verdict.nextLesson << '\n';
}

int RunCheckAttempt(const CliOptions& options, std::ostream& out)
{
    const auto& words = options.Positionals();
    if (words.size() != 3)
        throw UsageError("course check needs two files: SENT_FILE RECEIVED_FILE");
    if (words[1] == "-" && words[2] == "-")
        throw UsageError("only one of the two files can be standard input (-)");
    const ChosenLesson chosen = LessonOf(options);
    const std::string sent = ReadTextFileOrInput(words[1]);
    const std::string received = ReadTextFileOrInput(words[2]);
    if (SendableSymbols(sent).empty())
        throw UsageError("the sent text in '" + words[1] + "' has no symbol to check against");
    if (SendableSymbols(received).empty())
        throw UsageError("the received text in '" + words[2] + "' is empty: type what you heard");
    PrintVerdict(course::JudgeLesson(chosen.ladder, chosen.lesson, ScoreReception(sent, received)), options, out);
    return 0;
}

} // namespace

int RunCourse(const CliOptions& options, std::ostream& out)
{
    const auto& words = options.Positionals();
    const std::string action = words.empty() ? "" : words.front();
    if (action == "check")
        return RunCheckAttempt(options, out);
    if (words.size() > 1)
        throw UsageError("unexpected argument '" + words[1] + "'");
    if (action == "text") {
        out << options.Encoded(AutomaticText(options)) << '\n';
        return 0;
    }
    if (action == "play")
        return LoadSoundStage().play(options, out);
    if (action == "export")
        return LoadSoundStage().exportText(options, out);
    throw UsageError(action.empty() ? "course needs an action: text, play, export or check"
                                    : "course takes text, play, export or check, not '" + action + "'");
}

} // namespace zorvik::cli
