// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli history: the recorded checks, newest first, one a line, or
// as CSV.

#include "app/cli/CliOptions.h"
#include "app/cli/HistoryAccess.h"
#include "app/cli/ScoreText.h"
#include "history/HistoryCsv.h"

#include <iostream>
#include <ostream>

namespace zorvik::cli {

namespace {

// "2024-03-01T08:30:00Z  automatic, type 1, text 1234  60 cpm  Errors: ..."
std::string Line(const history::CheckRecord& record)
{
    std::string text = record.time.toUTC().toString(Qt::ISODate).toStdString() + "  ";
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
    const bool read = UseHistory(options, std::cerr, [&](history::HistoryStore& store) {
        const std::vector<history::CheckRecord> records = store.Checks();
        if (options.Has("csv")) {
            out << history::ChecksAsCsv(records).toStdString();
            return;
        }
        for (const history::CheckRecord& record : records)
            out << Line(record) << '\n';
    });
    return read ? 0 : 1;
}

} // namespace zorvik::cli
