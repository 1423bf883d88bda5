// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/CsvExportRun.h"

#include "history/CsvExport.h"

#include <QThread>

namespace zorvik::ui {

// Writes the history to a CSV file on a worker thread and reports by signals. The worker stores
// outcome_ or failure_ before its thread ends, so the finished handler reads them on the owner's
// thread without a lock.
CsvExportRun::CsvExportRun(const QString& historyPath, const QString& target, QObject* parent)
    : QObject(parent), target_(target), export_(std::make_unique<history::CsvExport>(historyPath))
{
}

CsvExportRun::~CsvExportRun()
{
    // Null if Start was never called. Without the wait, the worker could still use export_ and
    // this object after their destruction.
    if (worker_) {
        export_->Cancel();
        worker_->wait();
    }
}

void CsvExportRun::Start()
{
    worker_ = QThread::create([this] {
        try {
            // Emitted here, delivered on the thread of the run's owner.
            const bool written = export_->WriteTo(target_.toStdString(), [this](int written, int total) {
                emit Progress(written, total);
            });
            outcome_ = written ? Outcome::Written : Outcome::Cancelled;
        } catch (const Error& error) {
            failure_ = error;
            outcome_ = Outcome::Failed;
        }
    });
    worker_->setParent(this);
    connect(worker_, &QThread::finished, this, [this] { emit Finished(outcome_); });
    worker_->start();
}

void CsvExportRun::Cancel()
{
    export_->Cancel();
}

} // namespace zorvik::ui
