// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of checks and competitions in a SQLite database (Qt SQL,
// driver QSQLITE): WAL journal, foreign keys on, one transaction for each
// record, the schema's version in PRAGMA user_version.
//
// A store for reading opens the file read-only and changes nothing: no
// file is created, moved or migrated. A store for writing creates the file
// at its first record and brings a file of an earlier version up to date.
// Only a file that is recognisably a damaged history is moved aside under a
// dated name and a new one started: one with SQLite's header that no longer
// reads as a database or holds a version no program wrote, or one at the
// default place that is not SQLite at all. Any other file (of another
// program, a folder, a device) is refused and left as it is, and so is a
// history of a later version. Before each write the store makes sure its
// file is still the one it opened; when it was removed or replaced, a new
// one is started at its place.
//
// Two programs may use one file at once: a writer waits a few seconds for
// the other before it gives up. A check that could not be written is kept
// in the store, to be written again when the history is back. Every
// failure throws Error with one of the history's kinds; what was stored
// before stays.

#include "common/Error.h"
#include "common/PlayNumber.h"
#include "history/HistoryFile.h"
#include "history/HistoryRecords.h"
#include "history/HistorySchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zorvik::history {

class HistoryStore {
public:
    enum class Use { Reading, Writing };

    // ~/.local/share/Varnel/Zorvik/history.sqlite on Linux.
    static QString DefaultPath();

    // How long a write waits for another program that is writing.
    static constexpr int kDefaultWaitMilliseconds = 4000;

    explicit HistoryStore(QString path = DefaultPath(), int waitMilliseconds = kDefaultWaitMilliseconds,
                          Use use = Use::Writing);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const QString& Path() const { return path_; }

    // Adds the check as a record of its own, unless it is the check this
    // store wrote last checked again: the same text sent the same way (the
    // same origin, text, speed, pause and groups), which takes its place.
    // So every check of another program, or of the same text at another
    // speed, is a record. A check of an empty sent or received text
    // (nothing but spaces and line breaks) is refused with
    // NothingSent or NothingReceived, as every check is. A check that fails to be written is kept (see
    // Unrecorded) before the failure is thrown.
    void AddCheck(const CheckRecord& record);
    // The check of one play: the first check of a play adds a record, the
    // same play checked again (a correction, no new play in between) takes
    // the place of its record. Otherwise as AddCheck.
    void AddPlayCheck(const CheckRecord& record, PlayNumber play);
    // The check takes the place of the newest record (a correction of the
    // last check); added when the history has none.
    void ReplaceLastCheck(const CheckRecord& record);

    // The checks that could not be written, oldest first.
    std::size_t Unrecorded() const { return unrecorded_.size(); }
    // Writes them in their order; the first failure is thrown and keeps the
    // rest for another try.
    void RecordAgain();

    void AddCompetition(const CompetitionRecord& record);
    // The attempt at a lesson with its check, as one record: the check
    // joins the others, the attempt the course's, and the ladder moves to
    // the attempt's next lesson. A blank check is refused as AddCheck
    // refuses it; a failure to write leaves everything as it was.
    void AddLessonAttempt(const CheckRecord& check, const LessonRecord& lesson);
    // The ladders begun, by name.
    std::vector<LadderStanding> CourseStandings();
    // The attempts of one ladder, oldest first.
    std::vector<LessonPoint> LessonAttempts(const QString& ladder);

    int CheckCount();
    // Newest first, with their texts.
    std::vector<CheckRecord> Checks();
    // The checks newest first, one at a time, all of one moment of the
    // history even while another program writes: `begin` gets their number
    // first; `row` returns false to stop.
    void ForEachCheck(const std::function<void(int count)>& begin,
                      const std::function<bool(const CheckRecord&)>& row);
    // The same, each check as it is stored: what an export writes, without
    // the cost of making a record of it.
    void ForEachStoredCheck(const std::function<void(int count)>& begin,
                            const std::function<bool(const StoredCheck&)>& row);
    // Oldest first: each check, or when there are more than mostPoints of
    // them, the mean of each day (at its noon, UTC; the days of the filter's
    // `since` onwards). Texts stopped early are left out unless the filter
    // asks for them.
    std::vector<ProgressPoint> Progress(const ProgressFilter& filter, int mostPoints);
    // The error rate of one sent symbol in each week it was sent, oldest
    // first.
    std::vector<WeekRate> WeeklyErrors(const QString& symbol);
    // The sent symbols with the highest error rate over the checks since
    // `since`, each sent at least minSent times; worst first, at most
    // `count`.
    std::vector<WeakSymbol> WeakestSymbols(const QDateTime& since, int minSent, int count);
    // Oldest first.
    std::vector<CompetitionPoint> Competitions();

    // The notice that a damaged file was moved aside, or that a removed
    // one was started anew, once, after the use that found it.
    std::optional<Error> TakeNotice();

private:
    // Which record a check takes the place of.
    struct Replacing {
        enum class Kind { OwnLastSentTheSameWay, Newest, PlayRecord } kind = Kind::OwnLastSentTheSameWay;
        PlayNumber play = kNoPlay;
    };
    struct Pending {
        CheckRecord record;
        Replacing replacing;
    };

    // Nothing when a store for reading finds no history yet.
    std::optional<QSqlDatabase> Database();
    QSqlDatabase OpenConnection();
    // The version the open file holds, after bringing it up to date when
    // writing; -1 for a database of another program. Throws SqlFailure.
    int OpenedVersion(QSqlDatabase& database);
    void Close();
    void MoveAside();
    // A file removed or replaced since it was opened is let go.
    void NoticeReplacedFile();
    void WriteCheck(const CheckRecord& record, const Replacing& replacing);
    // The check's row with its tallies and confusions; returns its id.
    static qint64 InsertCheck(QSqlDatabase& database, const CheckRecord& record);
    void KeepOrWrite(const CheckRecord& record, const Replacing& replacing);
    // Runs body in one write transaction; a failure rolls it back.
    void Write(const std::function<void(QSqlDatabase&)>& body);
    // Runs body on a forward-only query; false, without running it, when
    // there is no history to read yet.
    bool Read(const std::function<void(QSqlQuery&)>& body);
    // Runs row on each check, newest first, in one read transaction.
    void EachCheckRow(const std::function<void(int count)>& begin, const std::function<bool(QSqlQuery&)>& row);

    QString path_;
    int waitMilliseconds_;
    Use use_;
    QString connectionName_;
    bool open_ = false;
    int version_ = kSchemaVersion; // of the open file: a reader reads older ones as they are
    std::optional<FileIdentity> identity_;
    std::optional<Error> notice_;
    std::vector<Pending> unrecorded_;
    // The check this store wrote last, its record and its play.
    struct Written {
        qint64 id = 0;
        PlayNumber play = kNoPlay;
        CheckRecord record;
    };
    std::optional<Written> lastWritten_;
};

} // namespace zorvik::history
