// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One CSV export of the history on a worker thread of its own, so that the
// window's event loop goes on while a long history is written. Progress and
// the end arrive as signals on the thread that started it; Cancel stops the
// export before its next row and leaves no file.

#include "common/Error.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QThread;

namespace zorvik::history {
class CsvExport;
}

namespace zorvik::ui {

class CsvExportRun : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Written, Cancelled, Failed };

    CsvExportRun(const QString& historyPath, const QString& target, QObject* parent = nullptr);
    // Cancels and waits for the worker: nothing outlives the run.
    ~CsvExportRun() override;

    void Start();
    void Cancel();
    // Set once Finished has come with Outcome::Failed.
    const std::optional<Error>& Failure() const { return failure_; }

signals:
    void Progress(int written, int total);
    void Finished(zorvik::ui::CsvExportRun::Outcome outcome);

private:
    QString target_;
    std::unique_ptr<history::CsvExport> export_;
    QThread* worker_ = nullptr;
    Outcome outcome_ = Outcome::Failed;
    std::optional<Error> failure_;
};

} // namespace zorvik::ui
