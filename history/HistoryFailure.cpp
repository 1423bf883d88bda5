// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFailure.h"

#include <QSqlError>

namespace zorvik::history {

namespace {

// SQLite's primary result codes (the low byte of the extended ones).
enum SqliteCode { kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kFull = 13, kCantOpen = 14, kNotADatabase = 26 };

// Keeps the low byte, where SQLite puts the primary code: 266 & 0xff is 10, and 261 gives kBusy.
// Without a numeric code the result is -1, which leads to the default branch of ThrowFor.
int CodeOf(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// One set of kinds for each operation that can fail, so that reading and writing share the switch
// in ThrowFor and differ just in the table they pass.
struct Reasons {
    ErrorKind inUse;
    ErrorKind readOnly;
    ErrorKind diskFull;
    ErrorKind cannotOpen;
    ErrorKind other; // in the database's own words
};

// The initialisers are matched by position, so their order must follow the members of Reasons; all
// have the same type, and a swap would compile.
constexpr Reasons kUnreadable{ErrorKind::HistoryUnreadableInUse, ErrorKind::HistoryUnreadableReadOnly,
                              ErrorKind::HistoryUnreadableDiskFull, ErrorKind::HistoryUnreadableCannotOpen,
                              ErrorKind::HistoryUnreadable};
constexpr Reasons kUnwritable{ErrorKind::HistoryUnwritableInUse, ErrorKind::HistoryUnwritableReadOnly,
                              ErrorKind::HistoryUnwritableDiskFull, ErrorKind::HistoryUnwritableCannotOpen,
                              ErrorKind::HistoryUnwritable};

// Each branch throws, including the default, which is what lets the function be noreturn.
[[noreturn]] void ThrowFor(const Reasons& reasons, const QString& path, const QSqlError& error)
{
    switch (CodeOf(error)) {
    case kBusy:
    case kLocked:
        throw Error(reasons.inUse, path.toStdString());
    case kReadOnly:
        throw Error(reasons.readOnly, path.toStdString());
    case kFull:
        throw Error(reasons.diskFull, path.toStdString());
    case kCantOpen:
        throw Error(reasons.cannotOpen, path.toStdString());
    default:
        // Here alone the database's text goes along as a detail, because this kind does not say
        // what went wrong.
        throw Error(reasons.other, path.toStdString(), error.text().trimmed().toStdString());
    }
}

} // namespace

void ThrowUnreadable(const QString& path, const QSqlError& error)
{
    ThrowFor(kUnreadable, path, error);
}

void ThrowUnwritable(const QString& path, const QSqlError& error)
{
    ThrowFor(kUnwritable, path, error);
}

void ThrowNoFolder(const QString& path)
{
    throw Error(ErrorKind::HistoryNoFolder, path.toStdString());
}

void ThrowTooNew(const QString& path, int version)
{
    throw Error(ErrorKind::HistoryTooNew, path.toStdString(), std::to_string(version));
}

void ThrowNotMovedAside(const QString& path)
{
    throw Error(ErrorKind::HistoryNotMovedAside, path.toStdString());
}

// Handed back as a value for the caller to report, unlike the functions above, which throw.
Error MovedAside(const QString& path, const QString& movedTo)
{
    return Error(ErrorKind::HistoryMovedAside, path.toStdString(), movedTo.toStdString());
}

bool IsDamage(const QSqlError& error)
{
    // Tests the primary code, so the extended forms of corruption count as damage as well.
    const int code = CodeOf(error);
    return code == kCorrupt || code == kNotADatabase;
}

} // namespace zorvik::history
