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

bool CsvExport::WriteTo(const std::filesystem::path& target, const Progress& progress)
{
    HistoryStore store(historyPath_, HistoryStore::kDefaultWaitMilliseconds, HistoryStore::Use::Reading);
    OutputFile file(target);
    std::string piece = CsvHeader().toStdString();
    int total = 0;
    int written = 0;
    const auto tell = [&] {
        if (progress)
            progress(written, total);
    };
    store.ForEachCheck(
        [&](int count) {
            total = count;
            tell();
        },
        [&](const CheckRecord& record) {
            if (cancelled_)
                return false;
            piece += CsvRow(record).toStdString();
            ++written;
            if (piece.size() >= kPieceBytes) {
                file.Write(piece);
                piece.clear();
                tell();
            }
            return true;
        });
    if (cancelled_)
        return false; // the temporary goes with the file
    file.Write(piece);
    file.Commit();
    tell();
    return true;
}

} // namespace zorvik::history
