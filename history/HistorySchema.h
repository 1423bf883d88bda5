// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's tables, version by version: the version a file holds is
// its PRAGMA user_version, 0 for a new file. Every statement throws
// SqlFailure.

#include <QSqlQuery>
#include <QString>

namespace zorvik::history {

// The version this program writes.
inline constexpr int kSchemaVersion = 5;

// Brings the schema from version `from` (0 to kSchemaVersion - 1) to `to`,
// in the caller's transaction. A version that builds a table anew needs
// foreign keys off, or the old table's rows would take their tallies with
// them.
void Migrate(QSqlQuery& query, int from, int to = kSchemaVersion);

// Where a history of `version` is copied before it is brought up to date,
// beside it: what an earlier program can still read.
QString MigrationCopyPath(const QString& path, int version);
// Outside a transaction; keeps an existing copy of that version.
void CopyBeforeMigration(QSqlQuery& query, const QString& path, int version);

int SchemaVersion(QSqlQuery& query);
// The tables of the file, SQLite's own not counted.
int TableCount(QSqlQuery& query);
// Whether the file holds the tables every version of ours has.
bool HoldsOurTables(QSqlQuery& query);

} // namespace zorvik::history
