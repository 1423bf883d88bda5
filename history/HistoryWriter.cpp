// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryWriter.h"

namespace zorvik::history {

// Callers queue jobs under the mutex; one thread takes them out, runs each on its own store and
// hands the outcome to the callback. The lock is dropped while the store works, so queueing goes
// on meanwhile. The thread is the last member, so the queue and flag it uses exist before it
// starts.
HistoryWriter::HistoryWriter(QString path, Told told, int waitMilliseconds)
    : told_(std::move(told)), thread_([this, path = std::move(path), waitMilliseconds] { Run(path, waitMilliseconds); })
{
}

HistoryWriter::~HistoryWriter()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the thread could test the flag, miss the wake-up and sleep on
        // while join waits.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void HistoryWriter::Record(const CheckRecord& record, PlayNumber play)
{
    Push({record, play});
}

void HistoryWriter::RecordAgain()
{
    Push({});
}

void HistoryWriter::Push(Job job)
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HistoryWriter::Run(QString path, int waitMilliseconds)
{
    // The store, and so its connection, belong to this thread alone.
    HistoryStore store(std::move(path), waitMilliseconds);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            // Empty after the wait means stopping, so jobs already queued are finished first.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Outcome outcome;
        outcome.play = job.play;
        try {
            if (job.record)
                store.AddPlayCheck(*job.record, job.play);
            else
                store.RecordAgain();
        } catch (const Error& error) {
            outcome.failure = error;
        }
        outcome.notice = store.TakeNotice();
        outcome.unrecorded = store.Unrecorded();
        if (told_)
            told_(outcome);
    }
}

} // namespace zorvik::history
