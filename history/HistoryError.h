// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A history that cannot be opened or written, with what to tell the user
// in the window (Russian) and on the command line (English).

#include <QString>

#include <stdexcept>

class QSqlError;

namespace zorvik::history {

class HistoryError : public std::runtime_error {
public:
    HistoryError(QString english, QString russian);
    const QString& english() const { return english_; }
    const QString& russian() const { return russian_; }

private:
    QString english_;
    QString russian_;
};

// The database at path could not be opened or read.
[[noreturn]] void ThrowUnreadable(const QString& path, const QSqlError& error);
// A record could not be written to the database at path.
[[noreturn]] void ThrowUnwritable(const QString& path, const QSqlError& error);
// The folder of the database could not be made.
[[noreturn]] void ThrowNoFolder(const QString& path);
// The database was written by a later version of the program.
[[noreturn]] void ThrowTooNew(const QString& path, int version);

// The notice that a damaged database was moved aside and a new one started.
HistoryError MovedAside(const QString& path, const QString& movedTo);

// True for the errors of a file that is not (or no longer) a database.
bool IsDamage(const QSqlError& error);

} // namespace zorvik::history
