// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's checks as CSV (RFC 4180: a header row, fields with a
// comma, quote or line break quoted, lines ended by CR LF), UTF-8.

#include "history/HistoryRecords.h"

#include <QByteArray>

#include <vector>

namespace zorvik::history {

QByteArray ChecksAsCsv(const std::vector<CheckRecord>& records);

} // namespace zorvik::history
