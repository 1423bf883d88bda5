// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryError.h"

#include <QSqlError>

namespace zorvik::history {

namespace {

// SQLite's primary result codes (the low byte of the extended ones).
enum SqliteCode { kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kFull = 13, kCantOpen = 14, kNotADatabase = 26 };

// Extended codes carry the primary code in their low byte: 261 & 0xff gives 5, which is kBusy. An
// error without a numeric code gives -1, which equals none of the enumerators and so ends in the
// default reason.
int CodeOf(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// The same reason in both languages, ready to be put into the sentence of the caller.
struct Reason {
    QString english;
    QString russian;
};

// Chooses the wording by result code, so that the common causes read the same whatever text the
// driver supplies. Busy and locked share one reason, since the user can do the same about both.
Reason ReasonOf(const QSqlError& error)
{
    switch (CodeOf(error)) {
    case kBusy:
    case kLocked:
        return {QStringLiteral("it is in use by another window of the program"),
                QStringLiteral("файл занят другим окном программы")};
    case kReadOnly:
        return {QStringLiteral("the file is read-only"), QStringLiteral("файл доступен только для чтения")};
    case kFull:
        return {QStringLiteral("the disk is full"), QStringLiteral("диск заполнен")};
    case kCantOpen:
        return {QStringLiteral("the file cannot be opened"), QStringLiteral("файл не открывается")};
    default: {
        // For other codes the database's own text is all there is, so it serves untranslated in
        // the Russian message too.
        const QString text = error.text().trimmed();
        return {text, text};
    }
    }
}

} // namespace

// The base class is initialised before the members, so what() gets its copy of the English text
// before that string is moved into english_.
HistoryError::HistoryError(QString english, QString russian)
    : std::runtime_error(english.toStdString()), english_(std::move(english)), russian_(std::move(russian))
{
}

void ThrowUnreadable(const QString& path, const QSqlError& error)
{
    const Reason reason = ReasonOf(error);
    // Both values go into one arg call, which fills the places in a single pass. With chained
    // calls a path that contains "%2" would itself be taken for a place to fill.
    throw HistoryError(QStringLiteral("cannot read the history %1: %2").arg(path, reason.english),
                       QStringLiteral("Не удалось прочитать историю проверок %1: %2. "
                                      "Проверка работает, но не записывается.")
                           .arg(path, reason.russian));
}

void ThrowUnwritable(const QString& path, const QSqlError& error)
{
    const Reason reason = ReasonOf(error);
    throw HistoryError(QStringLiteral("cannot write to the history %1: %2; what it held is kept").arg(path, reason.english),
                       QStringLiteral("Не удалось записать проверку в историю %1: %2. "
                                      "Проверка работает, прежние записи сохранены.")
                           .arg(path, reason.russian));
}

void ThrowNoFolder(const QString& path)
{
    throw HistoryError(QStringLiteral("cannot make the folder of the history %1").arg(path),
                       QStringLiteral("Не удалось создать папку истории проверок %1. "
                                      "Проверка работает, но не записывается.")
                           .arg(path));
}

void ThrowTooNew(const QString& path, int version)
{
    throw HistoryError(
        QStringLiteral("the history %1 was written by a later version of the program (schema %2); it is left as it is")
            .arg(path)
            .arg(version),
        QStringLiteral("История проверок %1 записана более новой версией программы; она оставлена как есть. "
                       "Проверка работает, но не записывается.")
            .arg(path));
}

// Returned, not thrown: by then a new history has been started, and the caller decides how to show
// the notice.
HistoryError MovedAside(const QString& path, const QString& movedTo)
{
    return HistoryError(
        QStringLiteral("the history %1 was damaged; it was moved to %2 and a new one started").arg(path, movedTo),
        QStringLiteral("История проверок %1 была повреждена. Она перенесена в %2, начата новая.").arg(path, movedTo));
}

bool IsDamage(const QSqlError& error)
{
    const int code = CodeOf(error);
    // Busy, full or read-only files are not damage, so a passing condition does not count as a
    // reason to give up the file.
    return code == kCorrupt || code == kNotADatabase;
}

} // namespace zorvik::history
