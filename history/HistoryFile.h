// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lies at the history's path before SQLite is let near it: only a
// regular file that is empty or starts with SQLite's header may be opened,
// so that nothing else is renamed, migrated or given a journal beside it.

#include <QString>

#include <sys/types.h>

#include <optional>

namespace zorvik::history {

enum class FileKind {
    Missing,
    Empty,     // a regular file of no bytes, as SQLite may leave a new one
    Sqlite,    // a regular file with SQLite's header
    NotSqlite, // a regular file of other bytes
    NotAFile,  // a folder, FIFO, device or socket, or a link to one
};

// Links are followed.
FileKind InspectFile(const QString& path);

// Which file a path names: another one at the same path is another file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Nothing when there is no file at the path.
std::optional<FileIdentity> IdentityOf(const QString& path);

} // namespace zorvik::history
