// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryStore.h"

#include "check/ReceptionCheck.h"
#include "common/Cp1251.h"
#include "history/HistoryCodes.h"
#include "history/HistoryFailure.h"
#include "history/HistorySchema.h"
#include "history/HistorySql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace zorvik::history {

namespace {

// An empty optional becomes a null QVariant that still carries the column's type, which Qt binds
// as SQL NULL. A zero is a value and stays 0, so "no group count" and "a group count of 0" remain
// different in the table.
template <typename Value>
QVariant Optional(const std::optional<Value>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<Value>());
}

// Empty text is stored as NULL. This suits only the columns that allow NULL; `sent` and `received`
// are declared NOT NULL and are bound directly.
QVariant OptionalText(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// The scores key their symbols by single Windows-1251 bytes, while the tables hold UTF-8 text.
// Byte 0xC0, for example, becomes the two-byte UTF-8 letter А.
QString Symbol(char c)
{
    return QString::fromStdString(Cp1251ToUtf8(std::string(1, c)));
}

// Qt keeps its connections in one registry for the whole process, and adding a name already in use
// replaces the connection behind it. The shared atomic counter gives each store its own name, also
// when stores are made on several threads.
QString NewConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("zorvik-history-%1").arg(++count);
}

// The same text sent with the same settings: what a correction of a check
// has in common with the check.
bool SentTheSameWay(const CheckRecord& a, const CheckRecord& b)
{
    // The time, the received text, the score and the band are left out: records that differ only
    // in these still count as the same sending.
    return a.sent == b.sent && a.origin == b.origin && a.textType == b.textType && a.textNumber == b.textNumber &&
           a.speed == b.speed && a.parisSystem == b.parisSystem && a.pauseFactor == b.pauseFactor &&
           a.groupCount == b.groupCount && a.groupSize == b.groupSize && a.symbolSelection == b.symbolSelection;
}

// Why a file at the path cannot be opened as a history: what is the matter
// with it, as the store found it.
enum class Finding { Usable, Damaged, NotOurs, TooNew };

} // namespace

QString HistoryStore::DefaultPath()
{
    // The application data folder of Varnel / Zorvik, whatever names the
    // running program has given itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Varnel/Zorvik/history.sqlite");
}

HistoryStore::HistoryStore(QString path, int waitMilliseconds, Use use)
    : path_(std::move(path)), waitMilliseconds_(waitMilliseconds), use_(use), connectionName_(NewConnectionName())
{
}

HistoryStore::~HistoryStore()
{
    Close();
}

// May be called at any moment, also twice or after a failed opening, because it asks Qt's registry
// and not open_. The waiting checks and lastWritten_ are left alone; a caller that changes to
// another file has to reset lastWritten_ itself.
void HistoryStore::Close()
{
    if (QSqlDatabase::contains(connectionName_)) {
        // The `false` keeps Qt from opening the connection just to close it. The handle is a
        // temporary that is gone before the next line, as removeDatabase expects no handle to be
        // in use.
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    open_ = false;
    identity_.reset();
}

// Throws SqlFailure with the connection still registered, so the caller must Close() before it
// tries again.
QSqlDatabase HistoryStore::OpenConnection()
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(path_);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(waitMilliseconds_));
    if (!database.open())
        throw SqlFailure{database.lastError()};
    // Not SQLite's read-only open: its readers of a WAL file leave the
    // journal files they made behind; this connection removes them at its
    // close and writes nothing all the same.
    if (use_ == Use::Reading) {
        QSqlQuery query(database);
        Exec(query, QStringLiteral("PRAGMA query_only = ON"));
    }
    return database;
}

// Returns the schema version the file holds once it is ready for use, or -1 when its tables are
// not those of a history. Only a writing store migrates; a reading one gets an older version back
// as it is.
int HistoryStore::OpenedVersion(QSqlDatabase& database)
{
    QSqlQuery query(database);
    const auto foreignKeysOn = [&] { Exec(query, QStringLiteral("PRAGMA foreign_keys = ON")); };
    int version = SchemaVersion(query);
    // A version of 0 is also what a foreign database that never set user_version reports, so such
    // a file passes only if it has no tables at all.
    const bool ours = version == 0 ? TableCount(query) == 0 : HoldsOurTables(query);
    if (!ours || version > kSchemaVersion || version < 0 || use_ == Use::Reading || version == kSchemaVersion) {
        foreignKeysOn();
        return ours ? version : -1;
    }
    // Both the change of journal mode and the copy's VACUUM have to run outside a transaction,
    // hence before BEGIN. A file at version 3 is first copied to the path with ".version-3" added,
    // then taken through the last two migrations to 5.
    if (version == 0)
        Exec(query, QStringLiteral("PRAGMA journal_mode = WAL"));
    else
        CopyBeforeMigration(query, path_, version);
    // Foreign keys stay off while the migration builds tables anew.
    Exec(query, QStringLiteral("BEGIN IMMEDIATE"));
    // Another program may have brought it up meanwhile.
    version = SchemaVersion(query);
    // The version is read again under the write lock. If another program finished the migration in
    // between, nothing is left to do but commit; if that program was a newer one, the higher
    // version is returned and Database() refuses the file.
    if (version < kSchemaVersion) {
        try {
            Migrate(query, version);
        } catch (const SqlFailure&) {
            // Run without a check of its result, so that the error that stopped the migration is
            // the one passed on.
            query.exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        version = kSchemaVersion;
    }
    Exec(query, QStringLiteral("COMMIT"));
    foreignKeysOn();
    return version;
}

// Opens the file on first use and afterwards hands out the same connection. Empty only for a
// reading store whose file is missing or empty; a writing store gets a database or an exception.
std::optional<QSqlDatabase> HistoryStore::Database()
{
    if (open_)
        return QSqlDatabase::database(connectionName_, false);
    const bool writing = use_ == Use::Writing;
    // Goes round at most twice: `continue` sets movedAside, and a second finding of damage is then
    // thrown, not moved aside again.
    for (bool movedAside = false;; movedAside = true) {
        const FileKind kind = InspectFile(path_);
        if (kind == FileKind::NotAFile)
            throw Error(ErrorKind::HistoryNotOurs, path_.toStdString());
        if (!writing && (kind == FileKind::Missing || kind == FileKind::Empty))
            return std::nullopt;
        if (kind == FileKind::NotSqlite) {
            // Only the file of the default place is ours by its name alone.
            if (!writing || movedAside || QFileInfo(path_).absoluteFilePath() != QFileInfo(DefaultPath()).absoluteFilePath())
                throw Error(ErrorKind::HistoryNotOurs, path_.toStdString());
            MoveAside();
            continue;
        }
        if (writing && !QDir().mkpath(QFileInfo(path_).absolutePath()))
            ThrowNoFolder(path_);
        Finding finding = Finding::Usable;
        std::optional<QSqlError> failure;
        int version = 0;
        // The local handle has to be gone before Close() removes the connection, which is why it
        // lives inside this block.
        try {
            QSqlDatabase database = OpenConnection();
            version = OpenedVersion(database);
        } catch (const SqlFailure& sql) {
            failure = sql.error;
        }
        // A failure that is not damage, such as a locked file, leaves the finding at Usable but
        // keeps `failure` set. The file then stays where it is and the last case below reports the
        // error.
        if (failure)
            finding = IsDamage(*failure) ? Finding::Damaged : Finding::Usable;
        else if (version == -1)
            finding = Finding::NotOurs;
        else if (version < 0)
            finding = Finding::Damaged;
        else if (version > kSchemaVersion)
            finding = Finding::TooNew;
        if (!failure && finding == Finding::Usable) {
            open_ = true;
            version_ = version;
            // Remembered so that NoticeReplacedFile() can tell when another file has taken the
            // place of this one.
            identity_ = IdentityOf(path_);
            return QSqlDatabase::database(connectionName_, false);
        }
        Close();
        switch (finding) {
        case Finding::NotOurs:
            throw Error(ErrorKind::HistoryNotOurs, path_.toStdString());
        case Finding::TooNew:
            ThrowTooNew(path_, version);
        case Finding::Damaged:
            // Only a writing store may move a file, and only once per call. The `continue` belongs
            // to the loop, not to the switch, and starts afresh with no file at the path.
            if (writing && !movedAside) {
                MoveAside();
                continue;
            }
            // Damage without an SQL error comes from a version below -1. It must leave here,
            // because the case below reads *failure.
            if (!failure)
                ThrowTooNew(path_, version);
            [[fallthrough]];
        case Finding::Usable:
            ThrowUnreadable(path_, *failure);
        }
    }
}

// The connection must be closed before the call, so that the file is not renamed while in use.
// Nothing is deleted: the old file stays beside the new one under a name with the UTC time.
void HistoryStore::MoveAside()
{
    const QString movedTo =
        path_ + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // QFile::rename does not overwrite, so a name already taken, as by a second move within the
    // same second, ends in an exception and both files are kept.
    if (!QFile::rename(path_, movedTo))
        ThrowNotMovedAside(path_);
    // The journal of the damaged file goes with it, or it would be read
    // into the new one.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFile::exists(path_ + suffix))
            QFile::rename(path_ + suffix, movedTo + suffix);
    notice_ = MovedAside(path_, movedTo);
}

// An open connection would go on writing to the old file after the path was deleted or replaced.
// Here the store lets go of it, and the next Database() call opens what is at the path now.
void HistoryStore::NoticeReplacedFile()
{
    if (!open_ || IdentityOf(path_) == identity_)
        return;
    Close();
    // The id belongs to the old file; in the new one it could name an unrelated check, which a
    // correction would then delete.
    lastWritten_.reset();
    notice_ = Error(ErrorKind::HistoryRestarted, path_.toStdString());
}

// Hands the notice over once: a second call returns nothing until something new has happened. Only
// the latest notice is held.
std::optional<Error> HistoryStore::TakeNotice()
{
    return std::exchange(notice_, std::nullopt);
}

// Runs the body in one transaction: either all its statements are kept or, when one throws
// SqlFailure, none. The day sums kept by the triggers share that fate. It needs a store opened for
// writing, as Database() may be empty for a reading one.
void HistoryStore::Write(const std::function<void(QSqlDatabase&)>& body)
{
    NoticeReplacedFile();
    QSqlDatabase database = *Database();
    QSqlQuery transaction(database);
    try {
        // IMMEDIATE takes the write lock at once, so a wait for another program happens here and
        // not halfway through the body. It has its own try because there is nothing to roll back
        // yet.
        Exec(transaction, QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const SqlFailure& sql) {
        ThrowUnwritable(path_, sql.error);
    }
    try {
        body(database);
        Exec(transaction, QStringLiteral("COMMIT"));
    } catch (const SqlFailure& sql) {
        // Its own result is not looked at; the error reported is the one that stopped the body or
        // the COMMIT.
        transaction.exec(QStringLiteral("ROLLBACK"));
        ThrowUnwritable(path_, sql.error);
    }
}

// If the write fails, the exception reaches the caller but the record stays in unrecorded_ for a
// later attempt. This holds for the two methods below as well.
void HistoryStore::AddCheck(const CheckRecord& record)
{
    KeepOrWrite(record, {});
}

void HistoryStore::AddPlayCheck(const CheckRecord& record, PlayNumber play)
{
    KeepOrWrite(record, {Replacing::Kind::PlayRecord, play});
}

// Replaces the newest check in the file by time, whether or not this store wrote it.
void HistoryStore::ReplaceLastCheck(const CheckRecord& record)
{
    KeepOrWrite(record, {Replacing::Kind::Newest, kNoPlay});
}

// Each record goes through the queue, also when nothing is waiting, so that a failed write loses
// nothing. A blank text throws before it is queued.
void HistoryStore::KeepOrWrite(const CheckRecord& record, const Replacing& replacing)
{
    // The same rule as every check's: nothing is recorded of a blank text.
    RequireSomethingToCheck(Utf8ToCp1251(record.sent.toStdString()), Utf8ToCp1251(record.received.toStdString()));
    // A correction of a check still waiting takes its place there.
    if (replacing.kind == Replacing::Kind::PlayRecord && !unrecorded_.empty() &&
        unrecorded_.back().replacing.kind == Replacing::Kind::PlayRecord &&
        unrecorded_.back().replacing.play == replacing.play) {
        // Only the last waiting entry is compared. With an ordinary check and play 7 waiting, a
        // new record of play 7 overwrites the second entry, and the queue still holds two.
        unrecorded_.back().record = record;
        RecordAgain();
        return;
    }
    unrecorded_.push_back({record, replacing});
    RecordAgain();
}

// Writes oldest first, because an entry may replace the one written just before it. An entry is
// removed only after its write succeeded; on an exception it and those behind it keep their
// places. Does nothing on an empty queue.
void HistoryStore::RecordAgain()
{
    while (!unrecorded_.empty()) {
        WriteCheck(unrecorded_.front().record, unrecorded_.front().replacing);
        unrecorded_.erase(unrecorded_.begin());
    }
}

// A correction is a delete and an insert in one transaction, so a failure leaves the earlier check
// in place.
void HistoryStore::WriteCheck(const CheckRecord& record, const Replacing& replacing)
{
    qint64 id = 0;
    Write([&](QSqlDatabase& database) {
        QSqlQuery query(database);
        std::optional<qint64> replaced;
        if (replacing.kind == Replacing::Kind::Newest) {
            // The id decides between checks with the same time; in an empty table there is no row
            // and the record is simply added.
            const QVariant newest = Single(query, QStringLiteral("SELECT id FROM checks ORDER BY time DESC, id DESC LIMIT 1"));
            if (newest.isValid())
                replaced = newest.toLongLong();
        } else if (lastWritten_ && (replacing.kind == Replacing::Kind::PlayRecord
                                        ? replacing.play != kNoPlay && replacing.play == lastWritten_->play
                                        : SentTheSameWay(record, lastWritten_->record))) {
            // lastWritten_ can be relied on here because Write() has already reset it if the file
            // was replaced.
            replaced = lastWritten_->id;
        }
        if (replaced) {
            // The delete trigger takes the old check out of the day sums, and the cascades remove
            // its tallies, confusions and conditions. A course attempt that pointed to it stays,
            // with its check_id set to NULL.
            Prepare(query, QStringLiteral("DELETE FROM checks WHERE id = ?"));
            query.addBindValue(*replaced);
            Exec(query);
        }
        id = InsertCheck(database, record);
    });
    // Set only after the commit. Inside the body, a rollback would leave it naming a row that does
    // not exist.
    lastWritten_ = Written{id, replacing.play, record};
}

// Has to run inside Write(). The row in `checks` comes first, since the rows that follow refer to
// it and their triggers look up its time to find the day.
qint64 HistoryStore::InsertCheck(QSqlDatabase& database, const CheckRecord& record)
{
    QSqlQuery query(database);
    Prepare(query, QStringLiteral(
                       "INSERT INTO checks (time, origin, text_type, text_number, speed, speed_system, "
                       "pause_factor, group_count, group_size, symbol_selection, symbols, errors, errors_at_most, "
                       "positional_differences, sent, received, stopped_early) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const ReceptionScore& score = record.score;
    // Values are bound by position, so this list must keep the order of the seventeen columns
    // named above.
    for (const QVariant& value : {
             QVariant(IsoTime(record.time)),
             QVariant(OriginCode(record.origin)),
             Optional(record.textType),
             OptionalText(record.textNumber),
             QVariant(record.speed),
             QVariant(SpeedSystemCode(record.parisSystem)),
             QVariant(record.pauseFactor),
             Optional(record.groupCount),
             Optional(record.groupSize),
             OptionalText(record.symbolSelection),
             QVariant(score.symbols),
             QVariant(score.errors),
             QVariant(score.errorsAtMost ? 1 : 0),
             QVariant(score.positionalDifferences),
             QVariant(record.sent),
             QVariant(record.received),
             QVariant(record.stoppedEarly ? 1 : 0),
         })
        query.addBindValue(value);
    Exec(query);
    // Taken before the query is prepared for anything else. Rows the triggers insert do not
    // disturb it, as SQLite restores the last row id when a trigger ends.
    const QVariant id = query.lastInsertId();
    // A check without a band gets no row at all; one with a band but no ratio gets a NULL snr.
    if (!record.conditions.isEmpty()) {
        Prepare(query, QStringLiteral("INSERT INTO check_conditions (check_id, band, snr) VALUES (?, ?, ?)"));
        query.addBindValue(id);
        query.addBindValue(record.conditions);
        query.addBindValue(Optional(record.snrDb));
        Exec(query);
    }

    QSqlQuery tally(database);
    Prepare(tally, QStringLiteral("INSERT INTO symbol_tallies (check_id, symbol, sent, replaced, dropped) "
                                  "VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery confusion(database);
    Prepare(confusion, QStringLiteral("INSERT INTO confusions (check_id, symbol, received, times) VALUES (?, ?, ?, ?)"));
    // One tally row for each symbol and one confusion row for each symbol received in its place.
    // With 10 sent, 2 replaced and 1 dropped, the tally holds 10, 2, 1 and its trigger adds 3 to
    // the day's `wrong`. Two queries let both statements stay prepared through the nested loops.
    for (const auto& [symbol, counts] : score.bySymbol) {
        for (const QVariant& value : {id, QVariant(Symbol(symbol)), QVariant(counts.sent),
                                      QVariant(counts.replaced), QVariant(counts.dropped)})
            tally.addBindValue(value);
        Exec(tally);
        for (const auto& [received, times] : counts.replacedBy) {
            for (const QVariant& value : {id, QVariant(Symbol(symbol)), QVariant(Symbol(received)), QVariant(times)})
                confusion.addBindValue(value);
            Exec(confusion);
        }
    }
    return id.toLongLong();
}

// The competition and its steps are written together or not at all.
void HistoryStore::AddCompetition(const CompetitionRecord& record)
{
    Write([&](QSqlDatabase& database) {
        QSqlQuery query(database);
        Prepare(query, QStringLiteral("INSERT INTO competitions (time, highest_passed) VALUES (?, ?)"));
        query.addBindValue(IsoTime(record.time));
        query.addBindValue(Optional(record.score.highestPassed));
        Exec(query);
        const QVariant id = query.lastInsertId();
        Prepare(query, QStringLiteral("INSERT INTO competition_steps (competition_id, step, speed, training, "
                                      "received, symbols, errors, errors_at_most, passed) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Steps are numbered from 1 in the order of the score; the number is part of the primary
        // key.
        int number = 0;
        for (const StepScore& step : record.score.steps) {
            for (const QVariant& value :
                 {id, QVariant(++number), QVariant(step.speed), QVariant(step.training ? 1 : 0),
                  QVariant(step.received ? 1 : 0), QVariant(step.score.symbols), QVariant(step.score.errors),
                  QVariant(step.score.errorsAtMost ? 1 : 0), QVariant(step.passed ? 1 : 0)})
                query.addBindValue(value);
            Exec(query);
        }
    });
}

// Unlike the ordinary checks, an attempt is not queued: when the write fails, nothing is kept for
// later. The check, the attempt and the ladder's new standing share one transaction, so the ladder
// cannot move on without its attempt.
void HistoryStore::AddLessonAttempt(const CheckRecord& check, const LessonRecord& lesson)
{
    RequireSomethingToCheck(Utf8ToCp1251(check.sent.toStdString()), Utf8ToCp1251(check.received.toStdString()));
    Write([&](QSqlDatabase& database) {
        // Inserted directly, without looking for an earlier check to replace, so repeating a
        // lesson adds a check each time.
        const qint64 checkId = InsertCheck(database, check);
        QSqlQuery query(database);
        Prepare(query, QStringLiteral("INSERT INTO course_attempts (time, ladder, lesson, speed, farnsworth, symbols, "
                                      "errors, permille_right, passed, check_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant& value :
             {QVariant(IsoTime(check.time)), QVariant(lesson.ladder), QVariant(lesson.lesson), QVariant(lesson.speed),
              QVariant(lesson.farnsworth), QVariant(check.score.symbols), QVariant(check.score.errors),
              QVariant(lesson.permilleRight), QVariant(lesson.passed ? 1 : 0), QVariant(checkId)})
            query.addBindValue(value);
        Exec(query);
        const QVariant attempt = query.lastInsertId();
        Prepare(query, QStringLiteral("INSERT INTO course_attempt_symbols (attempt_id, symbol, sent, wrong) "
                                      "VALUES (?, ?, ?, ?)"));
        for (const auto& [symbol, counts] : check.score.bySymbol) {
            for (const QVariant& value : {attempt, QVariant(Symbol(symbol)), QVariant(counts.sent),
                                          QVariant(counts.replaced + counts.dropped)})
                query.addBindValue(value);
            Exec(query);
        }
        // Each ladder has one row, made at its first attempt and overwritten afterwards. The table
        // demands a lesson of at least 1; a smaller nextLesson fails here and takes the whole
        // attempt back.
        Prepare(query, QStringLiteral("INSERT INTO course_ladders (ladder, lesson) VALUES (?, ?) "
                                      "ON CONFLICT (ladder) DO UPDATE SET lesson = excluded.lesson"));
        query.addBindValue(lesson.ladder);
        query.addBindValue(lesson.nextLesson);
        Exec(query);
    });
    // A check of the course is never the one an ordinary check corrects.
    lastWritten_.reset();
}

// Returns false without running the body when there is no history yet, which is not an error.
// Damage met while reading is thrown as unreadable; the file is not moved aside.
bool HistoryStore::Read(const std::function<void(QSqlQuery&)>& body)
{
    const std::optional<QSqlDatabase> database = Database();
    if (!database)
        return false;
    try {
        QSqlQuery query(*database);
        // Qt then need not keep rows already passed, so the body can only step onward with next().
        query.setForwardOnly(true);
        body(query);
    } catch (const SqlFailure& sql) {
        ThrowUnreadable(path_, sql.error);
    }
    return true;
}

} // namespace zorvik::history
