// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli history: the recorded checks, newest first, one a line, or
// as CSV.

#include "app/cli/CliOptions.h"
#include "app/cli/HistoryAccess.h"
#include "app/cli/ScoreText.h"
#include "history/HistoryCodes.h"
#include "history/HistoryCsv.h"

#include <iostream>
#include <ostream>

namespace zorvik::cli {

namespace {

// "2024-03-01T08:30:00Z  automatic, type 1, text 1234  60 cpm  Errors: ..."
std::string Line(const history::CheckRecord& record)
{
    std::string text = history::IsoTime(record.time).toStdString() + "  ";
    if (record.origin == history::TextOrigin::Automatic)
        text += "automatic, type " + std::to_string(record.textType.value_or(0)) + ", text " +
                record.textNumber.toStdString();
    else
        text += "typed or loaded";
    text += "  " + std::to_string(record.speed) + " cpm" + (record.parisSystem ? " (PARIS)" : "");
    return text + "  " + ErrorsLine(record.score);
}

} // namespace

int RunHistory(const CliOptions& options, std::ostream& out)
{
    const bool csv = options.Has("csv");
    const bool read = UseHistory(options, history::HistoryStore::Use::Reading, std::cerr,
                                 [&](history::HistoryStore& store) {
                                     // The header once the history reads, as a new
                                     // history's only row when there is none yet.
                                     bool headed = !csv;
                                     const auto head = [&](int) {
                                         out << history::CsvHeader().toStdString();
                                         headed = true;
                                     };
                                     // Row by row: a long history is never held whole.
                                     store.ForEachCheck(head, [&](const history::CheckRecord& record) {
                                         if (csv)
                                             out << history::CsvRow(record).toStdString();
                                         else
                                             out << Line(record) << '\n';
                                         return true;
                                     });
                                     if (!headed)
                                         head(0);
                                 });
    return read ? 0 : 1;
}

} // namespace zorvik::cli
