// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CommandTable.h"

#include "app/cli/SoundStage.h"

#include <algorithm>

namespace zorvik::cli {

// The Run functions are declared here and not in headers, since only the table below needs them,
// and only their addresses. They must stay outside the unnamed namespace to link with definitions
// such as the one in CompetitionCommand.cpp, and their signature must match `Command::run`.
int RunGenerate(const CliOptions& options, std::ostream& out);
int RunStream(const CliOptions& options, std::ostream& out);
int RunRender(const CliOptions& options, std::ostream& out);
int RunCheck(const CliOptions& options, std::ostream& out);
int RunCompetition(const CliOptions& options, std::ostream& out);
int RunHistory(const CliOptions& options, std::ostream& out);
int RunCalls(const CliOptions& options, std::ostream& out);
int RunCourse(const CliOptions& options, std::ostream& out);

namespace {

// A wrapper gives the constant table a function whose address is known at compile time, while the
// sound stage itself is fetched only when the command runs.
int RunPlay(const CliOptions& options, std::ostream& out)
{
    return LoadSoundStage().play(options, out);
}

int RunExport(const CliOptions& options, std::ostream& out)
{
    return LoadSoundStage().exportText(options, out);
}

// What render, play and export send: a text, or the automatic one.
constexpr unsigned kTextToSend = kGivenText | kGenerator | kGroupCount | kSpeed | kRender | kFarnsworth | kFraming;

// The groups decide which options the parser knows, and the number after them how many other words
// it lets through. Subcommands count among those words: `course check SENT RECEIVED` needs 3 and
// `calls ladder` needs 1. `kAnyWords` goes with `kGivenText`, whose words the parser joins into
// one text. `competition` leaves out `kSpeed` and `kGroupCount`, so `--speed` and `--groups` are
// unknown to it. Before adding a group to a row, make sure that none of its option names is
// already there through another group, such as `--number` in `kTextNumber` and `kCallNumber`.
constexpr Command kCommands[] = {
    {"generate", "[options]",
     "print the automatic group text of a text number, or with --words or --qso its words or contact",
     kGenerator | kGroupCount | kEncoding | kAirText, 0, &RunGenerate},
    {"stream", "[options] [TEXT... | - | --file FILE]",
     "print the element stream of a framed text and its symbol count", kGivenText | kFraming, kAnyWords,
     &RunStream},
    {"render", "-o FILE.mid|- [options] [TEXT... | - | --file FILE]",
     "write the text, or the automatic text of the generator options, as a MIDI file",
     kTextToSend | kOutput | kStatus, kAnyWords, &RunRender},
    {"play", "[options] [TEXT... | - | --file FILE]",
     "play the text, or the automatic text, through the sound device, with --noise under it",
     kTextToSend | kSound | kBand | kDevice | kStatus, kAnyWords, &RunPlay},
    {"export", "-o FILE.wav|.flac|.ogg|.mp3 | -o - --format F [options] [TEXT... | - | --file FILE]",
     "render the text, or the automatic text, offline to an audio file, with --noise under it",
     kTextToSend | kOutput | kSound | kBand | kAudioFile | kStatus, kAnyWords, &RunExport},
    {"course", "text|play|export [options] | check [--record] [options] SENT_FILE RECEIVED_FILE | status",
     "a Koch lesson of --ladder and --lesson: print its text, play it, export it to an audio file,\n"
     "      or check a received text against the sent one and print the verdict (passed at 90 %),\n"
     "      with --record the attempt in the history; status: the lesson each ladder is at",
     kCourse | kLessonSpeed | kTextNumber | kRender | kFraming | kOutput | kEncoding | kSound | kBand | kDevice |
         kAudioFile | kStatus | kRecord | kHistoryFile,
     3, &RunCourse},
    {"check", "[options] SENT_FILE RECEIVED_FILE | [generator options] RECEIVED_FILE",
     "print the report comparing a received text with the sent one (a file, or the automatic text;\n"
     "      one of the files may be -), with --aligned along the score's alignment, with --score its errors,\n"
     "      with --record its record in the history",
     kEncoding | kGenerator | kGroupCount | kSpeed | kRender | kScore | kAligned | kRecord | kReplaceLast | kHistoryFile, 2,
     &RunCheck},
    {"competition", "[--start S] [--stop E] [--train | --no-train] [--protocol FILE] [-o FILE.wav] [options]",
     "print the texts of a whole competition in the order they sound, write its protocol, and with -o\n"
     "      the whole competition, pauses included, as one audio file (.wav .flac .ogg .mp3)",
     kCompetition | kGenerator | kRender | kFarnsworth | kFraming | kOutput | kEncoding | kCompetitionScore | kRecord | kBand |
         kHistoryFile,
     0, &RunCompetition},
    {"history", "[--csv] [--db FILE]", "print the recorded checks, newest first, one a line, or as CSV",
     kCsv | kHistoryFile, 0, &RunHistory},
    {"calls",
     "generate [--count N] [options] | ladder [--speed S] [--step K] [options] |\n"
     "      pileup [--activity A] [--minutes M] -o FILE [options]",
     "print callsigns of a text number, one a line, or run the ladder of 50 calls: each sent, typed\n"
     "      on a line of standard input (a lone ? sends it once more, for half its points), scored;\n"
     "      or export a pile-up to FILE, on the band as set, printing each call as\n"
     "      SECONDS CALL OFFSET_HZ SPEED STRENGTH_DB, one a line, in the order they start",
     kCalls | kLadder | kCallNumber | kSpeed | kRender | kSound | kDevice | kEncoding | kStatus | kPileup | kBand |
         kOutput | kAudioFile,
     1, &RunCalls},
};

} // namespace

// A view of the constant table, valid for the whole run and in the order of its rows.
std::span<const Command> Commands()
{
    return kCommands;
}

// The name must match exactly, including case. An unknown or empty name gives null, which the
// caller has to test before using `run`; any other result points into the table and needs no
// freeing.
const Command* FindCommand(std::string_view name)
{
    const auto* command =
        std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return c.name == name; });
    return command == std::end(kCommands) ? nullptr : command;
}

} // namespace zorvik::cli
