// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's checks written as CSV to a file, row by row as they are
// read, so that a long history is never held whole. It runs on whichever
// thread calls it (a worker thread of the window), with a connection of its
// own that only reads: the rows are those of one moment of the history even
// while a check is recorded meanwhile. The file is written through the
// atomic writer: a cancelled or failed export leaves the file as it was.

#include <QString>

#include <atomic>
#include <filesystem>
#include <functional>

namespace zorvik::history {

class CsvExport {
public:
    // Told now and then: the rows written so far, of how many.
    using Progress = std::function<void(int written, int total)>;

    explicit CsvExport(QString historyPath);

    // Writes the header and every check, newest first. True when done;
    // false when cancelled, with the target as it was. Throws Error (the
    // history's, or FileWrite for the target).
    bool WriteTo(const std::filesystem::path& target, const Progress& progress = {});

    // From any thread: the export stops before its next row.
    void Cancel() { cancelled_ = true; }

private:
    QString historyPath_;
    std::atomic<bool> cancelled_{false};
};

} // namespace zorvik::history
