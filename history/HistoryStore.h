// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of checks and competitions in a SQLite database (Qt SQL,
// driver QSQLITE): WAL journal, foreign keys on, one transaction for each
// record, the schema's version in PRAGMA user_version (a file of an
// earlier version is brought up to date when it opens). The file opens at
// the first use; a file that is not a database is moved aside under a
// dated name and a new one started. Two programs may use one file at once:
// a writer waits a few seconds for the other before it gives up.
// Every failure throws Error with one of the history's kinds; what was
// stored before stays.

#include "common/Error.h"
#include "history/HistoryRecords.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zorvik::history {

class HistoryStore {
public:
    // ~/.local/share/Varnel/Zorvik/history.sqlite on Linux.
    static QString DefaultPath();

    // How long a write waits for another program that is writing.
    static constexpr int kDefaultWaitMilliseconds = 4000;

    explicit HistoryStore(QString path = DefaultPath(), int waitMilliseconds = kDefaultWaitMilliseconds);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const QString& Path() const { return path_; }

    // Adds the check; when the newest check has the same sent text (the
    // same text checked again after a correction), it takes that one's
    // place instead.
    void AddCheck(const CheckRecord& record);
    void AddCompetition(const CompetitionRecord& record);

    int CheckCount();
    // Newest first, with their texts.
    std::vector<CheckRecord> Checks();
    // Oldest first: each check, or when there are more than mostPoints of
    // them, the mean of each day (at its noon, UTC).
    std::vector<ProgressPoint> Progress(const ProgressFilter& filter, int mostPoints);
    // The sent symbols with the highest error rate over the checks since
    // `since`, each sent at least minSent times; worst first, at most
    // `count`.
    std::vector<WeakSymbol> WeakestSymbols(const QDateTime& since, int minSent, int count);
    // Oldest first.
    std::vector<CompetitionPoint> Competitions();

    // The notice that a damaged file was moved aside, once, after the use
    // that found it.
    std::optional<Error> TakeNotice();

private:
    QSqlDatabase Database();
    void Close();
    void MoveAside();
    // Runs body in one write transaction; a failure rolls it back.
    void Write(const std::function<void(QSqlDatabase&)>& body);

    QString path_;
    int waitMilliseconds_;
    QString connectionName_;
    bool open_ = false;
    std::optional<Error> notice_;
};

} // namespace zorvik::history
