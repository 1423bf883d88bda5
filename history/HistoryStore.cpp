// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryStore.h"

#include "common/Cp1251.h"
#include "history/HistoryFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <vector>

namespace zorvik::history {

namespace {

// The statements that bring the schema from each version to the next: a new
// file runs them all, a file of an earlier version those after its own.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE checks ("
        " id INTEGER PRIMARY KEY,"
        " time TEXT NOT NULL," // UTC, ISO 8601
        " origin TEXT NOT NULL CHECK (origin IN ('automatic', 'given')),"
        " text_type INTEGER,"
        " text_number TEXT,"
        " speed INTEGER NOT NULL," // characters per minute as sent
        " speed_system TEXT NOT NULL CHECK (speed_system IN ('cpm', 'paris')),"
        " pause_factor INTEGER NOT NULL,"
        " group_count INTEGER,"
        " group_size INTEGER,"
        " symbol_selection TEXT,"
        " symbols INTEGER NOT NULL,"
        " errors INTEGER NOT NULL,"
        " errors_at_most INTEGER NOT NULL,"
        " positional_differences INTEGER NOT NULL,"
        " sent TEXT NOT NULL,"
        " received TEXT NOT NULL)",
        "CREATE INDEX checks_by_time ON checks (time)",
        "CREATE TABLE symbol_tallies ("
        " check_id INTEGER NOT NULL REFERENCES checks (id) ON DELETE CASCADE,"
        " symbol TEXT NOT NULL,"
        " sent INTEGER NOT NULL,"
        " replaced INTEGER NOT NULL,"
        " dropped INTEGER NOT NULL,"
        " PRIMARY KEY (check_id, symbol)) WITHOUT ROWID",
        "CREATE TABLE confusions ("
        " check_id INTEGER NOT NULL REFERENCES checks (id) ON DELETE CASCADE,"
        " symbol TEXT NOT NULL,"
        " received TEXT NOT NULL,"
        " times INTEGER NOT NULL,"
        " PRIMARY KEY (check_id, symbol, received)) WITHOUT ROWID",
        "CREATE TABLE competitions ("
        " id INTEGER PRIMARY KEY,"
        " time TEXT NOT NULL,"
        " highest_passed INTEGER)",
        "CREATE INDEX competitions_by_time ON competitions (time)",
        "CREATE TABLE competition_steps ("
        " competition_id INTEGER NOT NULL REFERENCES competitions (id) ON DELETE CASCADE,"
        " step INTEGER NOT NULL,"
        " speed INTEGER NOT NULL,"
        " training INTEGER NOT NULL,"
        " received INTEGER NOT NULL,"
        " symbols INTEGER NOT NULL,"
        " errors INTEGER NOT NULL,"
        " errors_at_most INTEGER NOT NULL,"
        " passed INTEGER NOT NULL,"
        " PRIMARY KEY (competition_id, step)) WITHOUT ROWID",
    },
    {
        // The checks, their tallies and confusions summed by UTC day, so that
        // the progress of a long history and the weakest symbols of a month
        // read a few rows a day instead of every check's. Triggers keep them
        // in step with each check written or replaced, inside its
        // transaction.
        "CREATE TABLE check_days ("
        " day TEXT NOT NULL," // yyyy-MM-dd, UTC
        " origin TEXT NOT NULL,"
        " text_type INTEGER NOT NULL," // -1 for given texts, which have none
        " checks INTEGER NOT NULL,"
        " speeds INTEGER NOT NULL," // the sum of the checks' speeds
        " symbols INTEGER NOT NULL,"
        " errors INTEGER NOT NULL,"
        " PRIMARY KEY (day, origin, text_type)) WITHOUT ROWID",
        "CREATE INDEX checks_by_kind ON checks (origin, text_type, time)",
        "CREATE TABLE symbol_days ("
        " day TEXT NOT NULL," // yyyy-MM-dd, UTC
        " symbol TEXT NOT NULL,"
        " sent INTEGER NOT NULL,"
        " wrong INTEGER NOT NULL," // replaced + dropped
        " PRIMARY KEY (day, symbol)) WITHOUT ROWID",
        "CREATE TABLE confusion_days ("
        " day TEXT NOT NULL,"
        " symbol TEXT NOT NULL,"
        " received TEXT NOT NULL,"
        " times INTEGER NOT NULL,"
        " PRIMARY KEY (day, symbol, received)) WITHOUT ROWID",
        "CREATE TRIGGER check_joins_its_day AFTER INSERT ON checks BEGIN"
        " INSERT INTO check_days (day, origin, text_type, checks, speeds, symbols, errors)"
        " VALUES (substr(NEW.time, 1, 10), NEW.origin, IFNULL(NEW.text_type, -1), 1, NEW.speed, NEW.symbols, NEW.errors)"
        " ON CONFLICT (day, origin, text_type) DO UPDATE SET checks = checks + 1, speeds = speeds + excluded.speeds,"
        " symbols = symbols + excluded.symbols, errors = errors + excluded.errors;"
        " END",
        "CREATE TRIGGER tally_joins_its_day AFTER INSERT ON symbol_tallies BEGIN"
        " INSERT INTO symbol_days (day, symbol, sent, wrong)"
        " SELECT substr(time, 1, 10), NEW.symbol, NEW.sent, NEW.replaced + NEW.dropped FROM checks"
        " WHERE id = NEW.check_id"
        " ON CONFLICT (day, symbol) DO UPDATE SET sent = sent + excluded.sent, wrong = wrong + excluded.wrong;"
        " END",
        "CREATE TRIGGER confusion_joins_its_day AFTER INSERT ON confusions BEGIN"
        " INSERT INTO confusion_days (day, symbol, received, times)"
        " SELECT substr(time, 1, 10), NEW.symbol, NEW.received, NEW.times FROM checks WHERE id = NEW.check_id"
        " ON CONFLICT (day, symbol, received) DO UPDATE SET times = times + excluded.times;"
        " END",
        // Before, while the check's tallies and time can still be read: the
        // tallies themselves go by the cascade.
        "CREATE TRIGGER check_leaves_its_day BEFORE DELETE ON checks BEGIN"
        " UPDATE check_days SET checks = checks - 1, speeds = speeds - OLD.speed, symbols = symbols - OLD.symbols,"
        " errors = errors - OLD.errors WHERE day = substr(OLD.time, 1, 10) AND origin = OLD.origin"
        " AND text_type = IFNULL(OLD.text_type, -1);"
        " DELETE FROM check_days WHERE day = substr(OLD.time, 1, 10) AND checks = 0;"
        " UPDATE symbol_days SET sent = symbol_days.sent - t.sent,"
        " wrong = symbol_days.wrong - t.replaced - t.dropped"
        " FROM symbol_tallies t WHERE t.check_id = OLD.id AND symbol_days.day = substr(OLD.time, 1, 10)"
        " AND symbol_days.symbol = t.symbol;"
        " DELETE FROM symbol_days WHERE day = substr(OLD.time, 1, 10) AND sent = 0;"
        " UPDATE confusion_days SET times = confusion_days.times - f.times"
        " FROM confusions f WHERE f.check_id = OLD.id AND confusion_days.day = substr(OLD.time, 1, 10)"
        " AND confusion_days.symbol = f.symbol AND confusion_days.received = f.received;"
        " DELETE FROM confusion_days WHERE day = substr(OLD.time, 1, 10) AND times = 0;"
        " END",
        "INSERT INTO check_days (day, origin, text_type, checks, speeds, symbols, errors)"
        " SELECT substr(time, 1, 10), origin, IFNULL(text_type, -1), COUNT(*), SUM(speed), SUM(symbols), SUM(errors)"
        " FROM checks GROUP BY 1, 2, 3",
        "INSERT INTO symbol_days (day, symbol, sent, wrong)"
        " SELECT substr(c.time, 1, 10), t.symbol, SUM(t.sent), SUM(t.replaced + t.dropped)"
        " FROM symbol_tallies t JOIN checks c ON c.id = t.check_id GROUP BY 1, 2",
        "INSERT INTO confusion_days (day, symbol, received, times)"
        " SELECT substr(c.time, 1, 10), f.symbol, f.received, SUM(f.times)"
        " FROM confusions f JOIN checks c ON c.id = f.check_id GROUP BY 1, 2, 3",
    },
};

const int kSchemaVersion = static_cast<int>(kMigrations.size());

// A statement that failed, carried out of the body that ran it.
struct SqlFailure {
    QSqlError error;
};

void Exec(QSqlQuery& query)
{
    if (!query.exec())
        throw SqlFailure{query.lastError()};
}

void Exec(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        throw SqlFailure{query.lastError()};
}

void Prepare(QSqlQuery& query, const QString& statement)
{
    if (!query.prepare(statement))
        throw SqlFailure{query.lastError()};
}

QString Iso(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QDateTime FromIso(const QVariant& value)
{
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

QVariant Optional(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

std::optional<int> OptionalInt(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

QString Symbol(char c)
{
    return QString::fromStdString(Cp1251ToUtf8(std::string(1, c)));
}

QString NewConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("zorvik-history-%1").arg(++count);
}

int PermilleRight(int symbols, int errors)
{
    ReceptionScore score;
    score.symbols = symbols;
    score.errors = errors;
    return score.PermilleRight();
}

} // namespace

QString HistoryStore::DefaultPath()
{
    // The application data folder of Varnel / Zorvik, whatever names the
    // running program has given itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Varnel/Zorvik/history.sqlite");
}

HistoryStore::HistoryStore(QString path, int waitMilliseconds)
    : path_(std::move(path)), waitMilliseconds_(waitMilliseconds), connectionName_(NewConnectionName())
{
}

HistoryStore::~HistoryStore()
{
    Close();
}

void HistoryStore::Close()
{
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    open_ = false;
}

QSqlDatabase HistoryStore::Database()
{
    if (open_)
        return QSqlDatabase::database(connectionName_, false);
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        ThrowNoFolder(path_);
    for (bool movedAside = false;; movedAside = true) {
        std::optional<QSqlError> failure;
        int version = 0;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
            database.setDatabaseName(path_);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(waitMilliseconds_));
            try {
                if (!database.open())
                    throw SqlFailure{database.lastError()};
                QSqlQuery query(database);
                Exec(query, QStringLiteral("PRAGMA foreign_keys = ON"));
                Exec(query, QStringLiteral("PRAGMA user_version"));
                version = query.next() ? query.value(0).toInt() : 0;
                if (version < kSchemaVersion) {
                    if (version == 0)
                        Exec(query, QStringLiteral("PRAGMA journal_mode = WAL"));
                    Exec(query, QStringLiteral("BEGIN IMMEDIATE"));
                    // Another program may have brought it up meanwhile.
                    Exec(query, QStringLiteral("PRAGMA user_version"));
                    version = query.next() ? query.value(0).toInt() : 0;
                    if (version < kSchemaVersion) {
                        for (int from = version; from < kSchemaVersion; ++from)
                            for (const char* statement : kMigrations[from])
                                Exec(query, QString::fromLatin1(statement));
                        Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
                        version = kSchemaVersion;
                    }
                    Exec(query, QStringLiteral("COMMIT"));
                }
            } catch (const SqlFailure& sql) {
                failure = sql.error;
            }
        }
        if (!failure && version <= kSchemaVersion) {
            open_ = true;
            return QSqlDatabase::database(connectionName_, false);
        }
        Close();
        if (!failure)
            ThrowTooNew(path_, version);
        if (movedAside || !IsDamage(*failure))
            ThrowUnreadable(path_, *failure);
        MoveAside();
    }
}

void HistoryStore::MoveAside()
{
    const QString movedTo =
        path_ + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QFile::rename(path_, movedTo))
        ThrowNotMovedAside(path_);
    // The journal of the damaged file goes with it, or it would be read
    // into the new one.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFile::exists(path_ + suffix))
            QFile::rename(path_ + suffix, movedTo + suffix);
    notice_ = MovedAside(path_, movedTo);
}

std::optional<Error> HistoryStore::TakeNotice()
{
    return std::exchange(notice_, std::nullopt);
}

void HistoryStore::Write(const std::function<void(QSqlDatabase&)>& body)
{
    QSqlDatabase database = Database();
    QSqlQuery transaction(database);
    try {
        Exec(transaction, QStringLiteral("BEGIN IMMEDIATE"));
    } catch (const SqlFailure& sql) {
        ThrowUnwritable(path_, sql.error);
    }
    try {
        body(database);
        Exec(transaction, QStringLiteral("COMMIT"));
    } catch (const SqlFailure& sql) {
        transaction.exec(QStringLiteral("ROLLBACK"));
        ThrowUnwritable(path_, sql.error);
    }
}

void HistoryStore::AddCheck(const CheckRecord& record)
{
    Write([&](QSqlDatabase& database) {
        QSqlQuery query(database);
        Exec(query, QStringLiteral("SELECT id, sent FROM checks ORDER BY time DESC, id DESC LIMIT 1"));
        if (query.next() && query.value(1).toString() == record.sent) {
            const qint64 previous = query.value(0).toLongLong();
            Prepare(query, QStringLiteral("DELETE FROM checks WHERE id = ?"));
            query.addBindValue(previous);
            Exec(query);
        }
        Prepare(query, QStringLiteral(
                           "INSERT INTO checks (time, origin, text_type, text_number, speed, speed_system, "
                           "pause_factor, group_count, group_size, symbol_selection, symbols, errors, errors_at_most, "
                           "positional_differences, sent, received) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const ReceptionScore& score = record.score;
        for (const QVariant& value : {
                 QVariant(Iso(record.time)),
                 QVariant(record.origin == TextOrigin::Automatic ? QStringLiteral("automatic") : QStringLiteral("given")),
                 Optional(record.textType),
                 record.textNumber.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(record.textNumber),
                 QVariant(record.speed),
                 QVariant(record.parisSystem ? QStringLiteral("paris") : QStringLiteral("cpm")),
                 QVariant(record.pauseFactor),
                 Optional(record.groupCount),
                 Optional(record.groupSize),
                 record.symbolSelection.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                  : QVariant(record.symbolSelection),
                 QVariant(score.symbols),
                 QVariant(score.errors),
                 QVariant(score.errorsAtMost ? 1 : 0),
                 QVariant(score.positionalDifferences),
                 QVariant(record.sent),
                 QVariant(record.received),
             })
            query.addBindValue(value);
        Exec(query);
        const QVariant id = query.lastInsertId();

        QSqlQuery tally(database);
        Prepare(tally, QStringLiteral("INSERT INTO symbol_tallies (check_id, symbol, sent, replaced, dropped) "
                                      "VALUES (?, ?, ?, ?, ?)"));
        QSqlQuery confusion(database);
        Prepare(confusion, QStringLiteral("INSERT INTO confusions (check_id, symbol, received, times) VALUES (?, ?, ?, ?)"));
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
    });
}

void HistoryStore::AddCompetition(const CompetitionRecord& record)
{
    Write([&](QSqlDatabase& database) {
        QSqlQuery query(database);
        Prepare(query, QStringLiteral("INSERT INTO competitions (time, highest_passed) VALUES (?, ?)"));
        query.addBindValue(Iso(record.time));
        query.addBindValue(Optional(record.score.highestPassed));
        Exec(query);
        const QVariant id = query.lastInsertId();
        Prepare(query, QStringLiteral("INSERT INTO competition_steps (competition_id, step, speed, training, "
                                      "received, symbols, errors, errors_at_most, passed) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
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

namespace {

// Runs a read; its failure becomes the history's message.
template <typename Body>
auto Read(const QString& path, QSqlDatabase database, Body body)
{
    try {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        return body(query);
    } catch (const SqlFailure& sql) {
        ThrowUnreadable(path, sql.error);
    }
}

} // namespace

int HistoryStore::CheckCount()
{
    return Read(path_, Database(), [](QSqlQuery& query) {
        Exec(query, QStringLiteral("SELECT COUNT(*) FROM checks"));
        return query.next() ? query.value(0).toInt() : 0;
    });
}

std::vector<CheckRecord> HistoryStore::Checks()
{
    return Read(path_, Database(), [](QSqlQuery& query) {
        Exec(query, QStringLiteral("SELECT time, origin, text_type, text_number, speed, speed_system, pause_factor, "
                                   "group_count, group_size, symbol_selection, symbols, errors, errors_at_most, "
                                   "positional_differences, sent, received FROM checks ORDER BY time DESC, id DESC"));
        std::vector<CheckRecord> records;
        while (query.next()) {
            CheckRecord record;
            record.time = FromIso(query.value(0));
            record.origin = query.value(1).toString() == QLatin1String("automatic") ? TextOrigin::Automatic
                                                                                     : TextOrigin::Given;
            record.textType = OptionalInt(query.value(2));
            record.textNumber = query.value(3).toString();
            record.speed = query.value(4).toInt();
            record.parisSystem = query.value(5).toString() == QLatin1String("paris");
            record.pauseFactor = query.value(6).toInt();
            record.groupCount = OptionalInt(query.value(7));
            record.groupSize = OptionalInt(query.value(8));
            record.symbolSelection = query.value(9).toString();
            record.score.symbols = query.value(10).toInt();
            record.score.errors = query.value(11).toInt();
            record.score.errorsAtMost = query.value(12).toInt() != 0;
            record.score.positionalDifferences = query.value(13).toInt();
            record.sent = query.value(14).toString();
            record.received = query.value(15).toString();
            records.push_back(std::move(record));
        }
        return records;
    });
}

std::vector<ProgressPoint> HistoryStore::Progress(const ProgressFilter& filter, int mostPoints)
{
    return Read(path_, Database(), [&](QSqlQuery& query) {
        QString where;
        if (filter.kind == ProgressFilter::Kind::TextType)
            where = QStringLiteral(" WHERE origin = 'automatic' AND text_type = ?");
        else if (filter.kind == ProgressFilter::Kind::Given)
            where = QStringLiteral(" WHERE origin = 'given'");
        const auto run = [&](const QString& statement) {
            Prepare(query, statement);
            if (filter.kind == ProgressFilter::Kind::TextType)
                query.addBindValue(filter.textType);
            Exec(query);
        };
        // The day sums have the columns of the filter too.
        run(QStringLiteral("SELECT SUM(checks) FROM check_days") + where);
        const bool perDay = query.next() && query.value(0).toInt() > mostPoints;
        // A day's accuracy is that of all its symbols together.
        run(perDay ? QStringLiteral("SELECT day || 'T12:00:00Z', SUM(speeds) / SUM(checks), SUM(symbols), SUM(errors) "
                                    "FROM check_days") +
                         where + QStringLiteral(" GROUP BY day ORDER BY day")
                   : QStringLiteral("SELECT time, speed, symbols, errors FROM checks") + where +
                         QStringLiteral(" ORDER BY time, id"));
        std::vector<ProgressPoint> points;
        while (query.next())
            points.push_back({FromIso(query.value(0)), query.value(1).toInt(),
                              PermilleRight(query.value(2).toInt(), query.value(3).toInt())});
        return points;
    });
}

std::vector<WeakSymbol> HistoryStore::WeakestSymbols(const QDateTime& since, int minSent, int count)
{
    // The whole days after that of `since` from the day sums, the rest of
    // its own day from the checks themselves.
    const QDateTime utc = since.toUTC();
    const QString sinceDay = utc.date().toString(Qt::ISODate);
    const QString nextDay = utc.date().addDays(1).toString(Qt::ISODate);
    return Read(path_, Database(), [&](QSqlQuery& query) {
        Prepare(query, QStringLiteral(
                           "SELECT symbol, SUM(sent) AS times_sent, SUM(wrong) AS times_wrong FROM ("
                           " SELECT symbol, sent, wrong FROM symbol_days WHERE day > ?"
                           " UNION ALL"
                           " SELECT t.symbol, t.sent, t.replaced + t.dropped FROM symbol_tallies t"
                           " JOIN checks c ON c.id = t.check_id WHERE c.time >= ? AND c.time < ?) "
                           "GROUP BY symbol HAVING times_sent >= ? AND times_wrong > 0 "
                           "ORDER BY CAST(times_wrong AS REAL) / times_sent DESC, times_wrong DESC, symbol LIMIT ?"));
        for (const QVariant& value :
             {QVariant(sinceDay), QVariant(Iso(utc)), QVariant(nextDay), QVariant(minSent), QVariant(count)})
            query.addBindValue(value);
        Exec(query);
        std::vector<WeakSymbol> weakest;
        while (query.next())
            weakest.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(), {}});
        Prepare(query, QStringLiteral("SELECT received, SUM(times) AS total FROM ("
                                      " SELECT received, times FROM confusion_days WHERE day > ? AND symbol = ?"
                                      " UNION ALL"
                                      " SELECT f.received, f.times FROM confusions f JOIN checks c ON c.id = f.check_id"
                                      " WHERE c.time >= ? AND c.time < ? AND f.symbol = ?) "
                                      "GROUP BY received ORDER BY total DESC, received LIMIT 3"));
        for (WeakSymbol& weak : weakest) {
            for (const QVariant& value : {QVariant(sinceDay), QVariant(weak.symbol), QVariant(Iso(utc)),
                                          QVariant(nextDay), QVariant(weak.symbol)})
                query.addBindValue(value);
            Exec(query);
            while (query.next())
                weak.confusions.push_back({query.value(0).toString(), query.value(1).toInt()});
        }
        return weakest;
    });
}

std::vector<CompetitionPoint> HistoryStore::Competitions()
{
    return Read(path_, Database(), [](QSqlQuery& query) {
        Exec(query, QStringLiteral("SELECT time, highest_passed FROM competitions ORDER BY time, id"));
        std::vector<CompetitionPoint> points;
        while (query.next())
            points.push_back({FromIso(query.value(0)), OptionalInt(query.value(1))});
        return points;
    });
}

} // namespace zorvik::history
