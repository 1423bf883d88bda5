// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's failures as the one Error of the program: a database error
// becomes the kind of reason it names (SQLite's result code), its words the
// detail where the kind has none of its own.

#include "common/Error.h"

#include <QString>

class QSqlError;

namespace zorvik::history {

// The database at path could not be opened or read.
[[noreturn]] void ThrowUnreadable(const QString& path, const QSqlError& error);
// A record could not be written to the database at path.
[[noreturn]] void ThrowUnwritable(const QString& path, const QSqlError& error);
// The folder of the database could not be made.
[[noreturn]] void ThrowNoFolder(const QString& path);
// The database was written by a later version of the program.
[[noreturn]] void ThrowTooNew(const QString& path, int version);
// The damaged database could not be moved aside.
[[noreturn]] void ThrowNotMovedAside(const QString& path);

// The notice that a damaged database was moved aside and a new one started.
Error MovedAside(const QString& path, const QString& movedTo);

// True for the errors of a file that is not (or no longer) a database.
bool IsDamage(const QSqlError& error);

} // namespace zorvik::history
