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

// Row by row, so that a long history is never held whole: the header once
// the history reads (a new history's only row when there is none yet).
void WriteCsv(history::HistoryStore& store, std::ostream& out)
{
    const QByteArray header = history::CsvHeader();
    bool headed = false;
    QByteArray row;
    store.ForEachStoredCheck(
        [&](int) {
            out.write(header.constData(), header.size());
            headed = true;
        },
        [&](const history::StoredCheck& check) {
            row.clear();
            history::AppendCsvRow(check, row);
            out.write(row.constData(), row.size());
            return true;
        });
    if (!headed)
        out.write(header.constData(), header.size());
}

void WriteLines(history::HistoryStore& store, std::ostream& out)
{
    store.ForEachCheck({}, [&](const history::CheckRecord& record) {
        out << Line(record) << '\n';
        return true;
    });
}

} // namespace

int RunHistory(const CliOptions& options, std::ostream& out)
{
    const bool csv = options.Has("csv");
    const bool read = UseHistory(options, history::HistoryStore::Use::Reading, std::cerr,
                                 [&](history::HistoryStore& store) { csv ? WriteCsv(store, out) : WriteLines(store, out); });
    return read ? 0 : 1;
}

} // namespace zorvik::cli
