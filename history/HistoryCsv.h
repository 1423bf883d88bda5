// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's checks as CSV (RFC 4180: a header row, fields with a
// comma, quote or line break quoted, lines ended by CR LF), UTF-8. A text
// that a spreadsheet would take for a formula (it starts with = + - @, a
// tab or a carriage return and is not a plain number) is written quoted
// with an apostrophe before it, as spreadsheet programs' own exports do.

#include "history/HistoryRecords.h"

#include <QByteArray>

#include <vector>

namespace zorvik::history {

// The header row, with its line end.
QByteArray CsvHeader();
// One check's row, with its line end.
QByteArray CsvRow(const CheckRecord& record);
// The same of a check as it is stored, appended to `row`.
void AppendCsvRow(const StoredCheck& check, QByteArray& row);

// The header and a row for each record.
QByteArray ChecksAsCsv(const std::vector<CheckRecord>& records);

} // namespace zorvik::history
