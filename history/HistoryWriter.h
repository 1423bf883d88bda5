// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records checks on a thread of its own, through a store and connection of
// that thread, so that whoever hands a check over never waits for the
// history: not for another program's lock, nor for a slow disk. Checks are
// written in the order they came; each outcome is told once it is known,
// on the writer's thread (a window passes it on to its own thread).

#include "common/Error.h"
#include "common/PlayNumber.h"
#include "history/HistoryRecords.h"
#include "history/HistoryStore.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace zorvik::history {

class HistoryWriter {
public:
    struct Outcome {
        PlayNumber play = kNoPlay;      // the play whose check it was; kNoPlay for "record again"
        std::optional<Error> failure;   // why it is not recorded (yet)
        std::optional<Error> notice;    // a damaged or removed file started anew
        std::size_t unrecorded = 0;     // the checks kept for another try
    };
    using Told = std::function<void(const Outcome&)>;

    explicit HistoryWriter(QString path, Told told,
                           int waitMilliseconds = HistoryStore::kDefaultWaitMilliseconds);
    // Writes what is still queued, then ends the thread.
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    // Returns at once. As HistoryStore::AddPlayCheck: the same play checked
    // again replaces its record.
    void Record(const CheckRecord& record, PlayNumber play);
    // Returns at once: the checks kept after a failure are written again.
    void RecordAgain();

private:
    struct Job {
        std::optional<CheckRecord> record; // none: record again
        PlayNumber play = kNoPlay;
    };
    void Run(QString path, int waitMilliseconds);
    void Push(Job job);

    Told told_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace zorvik::history
