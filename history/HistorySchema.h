// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's tables, version by version: the version a file holds is
// its PRAGMA user_version, 0 for a new file. Every statement throws
// SqlFailure.

#include <QSqlQuery>

namespace zorvik::history {

// The version this program writes.
inline constexpr int kSchemaVersion = 3;

// Brings the schema from version `from` (0 to kSchemaVersion - 1) to
// kSchemaVersion, in the caller's transaction.
void Migrate(QSqlQuery& query, int from);

int SchemaVersion(QSqlQuery& query);
// The tables of the file, SQLite's own not counted.
int TableCount(QSqlQuery& query);
// Whether the file holds the tables every version of ours has.
bool HoldsOurTables(QSqlQuery& query);

} // namespace zorvik::history
