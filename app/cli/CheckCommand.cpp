// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli check: the reception report of a received text against the
// sent one (a file, or the automatic text of the generator options), position
// by position or along the score's alignment, with its score and its record
// in the history when asked.

#include "app/cli/CliOptions.h"
#include "app/cli/HistoryAccess.h"
#include "app/cli/ScoreText.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/TextSource.h"
#include "app/cli/UsageError.h"
#include "check/AlignedView.h"
#include "check/ReceptionCheck.h"
#include "check/ReceptionScore.h"

#include <iostream>
#include <ostream>
#include <vector>

namespace zorvik::cli {

namespace {

// The sent text is the automatic one only when a generator option says so.
bool GivesGeneratorOption(const CliOptions& options)
{
    for (const char* name : {"type", "number", "groups", "size", "symbols"})
        if (options.Has(name))
            return true;
    return false;
}

} // namespace

int RunCheck(const CliOptions& options, std::ostream& out)
{
    CheckHistoryOption(options);
    if (options.Has("replace-last") && !options.Has("record"))
        throw UsageError("--replace-last corrects a record: give it with --record");
    const auto& files = options.Positionals();
    const bool automatic = files.size() == 1 && GivesGeneratorOption(options);
    if (files.size() != 2 && !automatic)
        throw UsageError("check needs two files: SENT_FILE RECEIVED_FILE, or generator options and RECEIVED_FILE");
    if (files.size() == 2 && files[0] == "-" && files[1] == "-")
        throw UsageError("only one of the two files can be standard input (-)");
    const std::string sent = automatic ? AutomaticText(options) : ReadTextFileOrInput(files[0]);
    const std::string received = ReadTextFileOrInput(files.back());
    if (options.Has("record"))
        RequireSomethingToCheck(sent, received);
    const std::vector<std::string> report =
        options.Has("aligned") ? AlignedReport(AlignTexts(sent, received)) : CheckReception(sent, received);
    for (const std::string& line : report)
        out << options.Encoded(line) << '\n';
    if (!options.Has("score") && !options.Has("record"))
        return 0;
    const ReceptionScore score = ScoreReception(sent, received);
    if (options.Has("score"))
        out << '\n' << ErrorsLine(score) << "\nPositional differences: " << score.positionalDifferences << '\n';
    if (!options.Has("record"))
        return 0;
    const auto origin = automatic ? history::TextOrigin::Automatic : history::TextOrigin::Given;
    const bool recorded = UseHistory(options, history::HistoryStore::Use::Writing, std::cerr,
                                     [&](history::HistoryStore& store) {
                                         const history::CheckRecord record =
                                             history::MakeCheckRecord(options.Settings(), origin, sent, received, score);
                                         if (options.Has("replace-last"))
                                             store.ReplaceLastCheck(record);
                                         else
                                             store.AddCheck(record);
                                     });
    return recorded ? 0 : 1;
}

} // namespace zorvik::cli
