// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the history writes its values as text, in the database and in the
// CSV export alike: times in ISO 8601 (UTC, with its Z) and the stored
// codes of a text's origin and of the speed's system.

#include "history/HistoryRecords.h"

#include <QDateTime>
#include <QString>

namespace zorvik::history {

QString IsoTime(const QDateTime& time);
// UTC; invalid when the text is not such a time.
QDateTime TimeFromIso(const QString& text);

// "automatic", "given" or "drill".
QString OriginCode(TextOrigin origin);
TextOrigin OriginFromCode(const QString& code);

// "paris" or "cpm".
QString SpeedSystemCode(bool parisSystem);
bool IsParisCode(const QString& code);

} // namespace zorvik::history
