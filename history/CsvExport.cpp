// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/CsvExport.h"

#include "common/AtomicFile.h"
#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"

#include <string>

namespace zorvik::history {

namespace {

// Rows go to the file in pieces of about this size, and progress with them.
constexpr std::size_t kPieceBytes = 256 * 1024;

} // namespace

CsvExport::CsvExport(QString historyPath) : historyPath_(std::move(historyPath)) {}

// Nothing resets cancelled_, so once Cancel was called, later calls on the same object do not
// export either.
bool CsvExport::WriteTo(const std::filesystem::path& target, const Progress& progress)
{
    HistoryStore store(historyPath_, HistoryStore::kDefaultWaitMilliseconds, HistoryStore::Use::Reading);
    OutputFile file(target);
    // The header opens the first piece, so a history without checks still gives a file with its
    // header.
    QByteArray piece = CsvHeader();
    int total = 0;
    int written = 0;
    const auto tell = [&] {
        if (progress)
            progress(written, total);
    };
    store.ForEachStoredCheck(
        [&](int count) {
            total = count;
            tell();
        },
        [&](const StoredCheck& check) {
            if (cancelled_)
                return false;
            AppendCsvRow(check, piece);
            ++written;
            if (static_cast<std::size_t>(piece.size()) >= kPieceBytes) {
                file.Write({piece.constData(), static_cast<std::size_t>(piece.size())});
                piece.clear();
                tell();
            }
            return true;
        });
    // Leaving the callback does not leave this method, so the flag is tested again before the
    // commit; this also catches a cancel that came after the last row.
    if (cancelled_)
        return false; // the temporary goes with the file
    // Writes the rows gathered since the last full piece; without it the end of the history would
    // be lost.
    file.Write({piece.constData(), static_cast<std::size_t>(piece.size())});
    file.Commit();
    tell();
    return true;
}

} // namespace zorvik::history
