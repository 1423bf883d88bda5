// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFile.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace zorvik::history {

namespace {

// The first bytes of every SQLite database.
constexpr char kSqliteHeader[] = "SQLite format 3";

} // namespace

FileKind InspectFile(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Sqlite; // SQLite names the reason
    if (!S_ISREG(status.st_mode))
        return FileKind::NotAFile;
    if (status.st_size == 0)
        return FileKind::Empty;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Sqlite; // let SQLite say why it does not open
    const QByteArray header = file.read(sizeof kSqliteHeader);
    return header == QByteArray(kSqliteHeader, sizeof kSqliteHeader) ? FileKind::Sqlite : FileKind::NotSqlite;
}

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

} // namespace zorvik::history
