// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistorySchema.h"

#include "history/HistoryCodes.h"
#include "history/HistorySql.h"

#include <QFileInfo>

#include <iterator>
#include <vector>

namespace zorvik::history {

namespace {

// The triggers that keep the day sums in step with the checks, their
// tallies and confusions, inside the transaction of each write.
const char* const kCheckJoinsItsDay =
    "CREATE TRIGGER check_joins_its_day AFTER INSERT ON checks BEGIN"
    " INSERT INTO check_days (day, origin, text_type, checks, speeds, symbols, errors)"
    " VALUES (substr(NEW.time, 1, 10), NEW.origin, IFNULL(NEW.text_type, -1), 1, NEW.speed, NEW.symbols, NEW.errors)"
    " ON CONFLICT (day, origin, text_type) DO UPDATE SET checks = checks + 1, speeds = speeds + excluded.speeds,"
    " symbols = symbols + excluded.symbols, errors = errors + excluded.errors;"
    " END";
const char* const kTallyJoinsItsDay =
    "CREATE TRIGGER tally_joins_its_day AFTER INSERT ON symbol_tallies BEGIN"
    " INSERT INTO symbol_days (day, symbol, sent, wrong)"
    " SELECT substr(time, 1, 10), NEW.symbol, NEW.sent, NEW.replaced + NEW.dropped FROM checks"
    " WHERE id = NEW.check_id"
    " ON CONFLICT (day, symbol) DO UPDATE SET sent = sent + excluded.sent, wrong = wrong + excluded.wrong;"
    " END";
const char* const kConfusionJoinsItsDay =
    "CREATE TRIGGER confusion_joins_its_day AFTER INSERT ON confusions BEGIN"
    " INSERT INTO confusion_days (day, symbol, received, times)"
    " SELECT substr(time, 1, 10), NEW.symbol, NEW.received, NEW.times FROM checks WHERE id = NEW.check_id"
    " ON CONFLICT (day, symbol, received) DO UPDATE SET times = times + excluded.times;"
    " END";
// Before, while the check's tallies and time can still be read: the
// tallies themselves go by the cascade.
const char* const kCheckLeavesItsDay =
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
    " END";

// The statements that bring the schema from each version to the next: a new
// file runs them all, a file of an earlier version those after its own.
// %1 %2 %5 stand for the origin codes, %3 %4 for the speed systems'.
const std::vector<const char*> kMigrations[] = {
    {
        "CREATE TABLE checks ("
        " id INTEGER PRIMARY KEY,"
        " time TEXT NOT NULL," // UTC, ISO 8601
        " origin TEXT NOT NULL CHECK (origin IN ('%1', '%2')),"
        " text_type INTEGER,"
        " text_number TEXT,"
        " speed INTEGER NOT NULL," // characters per minute as sent
        " speed_system TEXT NOT NULL CHECK (speed_system IN ('%3', '%4')),"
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
        kCheckJoinsItsDay,
        kTallyJoinsItsDay,
        kConfusionJoinsItsDay,
        kCheckLeavesItsDay,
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
    {
        // Drills join the origins and a check remembers a text stopped
        // before its end. SQLite changes a column's constraint only by
        // building the table anew: the triggers that read it go first and
        // come back after, foreign keys being off (see Migrate).
        "DROP TRIGGER tally_joins_its_day",
        "DROP TRIGGER confusion_joins_its_day",
        "CREATE TABLE checks_next ("
        " id INTEGER PRIMARY KEY,"
        " time TEXT NOT NULL," // UTC, ISO 8601
        " origin TEXT NOT NULL CHECK (origin IN ('%1', '%2', '%5')),"
        " text_type INTEGER,"
        " text_number TEXT,"
        " speed INTEGER NOT NULL," // characters per minute as sent
        " speed_system TEXT NOT NULL CHECK (speed_system IN ('%3', '%4')),"
        " pause_factor INTEGER NOT NULL,"
        " group_count INTEGER,"
        " group_size INTEGER,"
        " symbol_selection TEXT,"
        " symbols INTEGER NOT NULL," // up to where the text was stopped
        " errors INTEGER NOT NULL,"
        " errors_at_most INTEGER NOT NULL,"
        " positional_differences INTEGER NOT NULL,"
        " sent TEXT NOT NULL," // the whole text, also when it was stopped
        " received TEXT NOT NULL,"
        " stopped_early INTEGER NOT NULL DEFAULT 0 CHECK (stopped_early IN (0, 1)))",
        "INSERT INTO checks_next (id, time, origin, text_type, text_number, speed, speed_system, pause_factor,"
        " group_count, group_size, symbol_selection, symbols, errors, errors_at_most, positional_differences, sent,"
        " received) SELECT id, time, origin, text_type, text_number, speed, speed_system, pause_factor,"
        " group_count, group_size, symbol_selection, symbols, errors, errors_at_most, positional_differences, sent,"
        " received FROM checks",
        "DROP TABLE checks",
        "ALTER TABLE checks_next RENAME TO checks",
        "CREATE INDEX checks_by_time ON checks (time)",
        "CREATE INDEX checks_by_kind ON checks (origin, text_type, time)",
        kCheckJoinsItsDay,
        kTallyJoinsItsDay,
        kConfusionJoinsItsDay,
        kCheckLeavesItsDay,
    },
    {
        // The course: the lesson each ladder is at, and every attempt at a
        // lesson with its speeds, score and the result of each symbol. An
        // attempt is a check as well; it keeps its own results so that
        // removing the check takes nothing from the course.
        "CREATE TABLE course_ladders ("
        " ladder TEXT PRIMARY KEY," // the ladder's name as the command line spells it
        " lesson INTEGER NOT NULL CHECK (lesson >= 1))" // the lesson to take next
        " WITHOUT ROWID",
        "CREATE TABLE course_attempts ("
        " id INTEGER PRIMARY KEY,"
        " time TEXT NOT NULL," // UTC, ISO 8601
        " ladder TEXT NOT NULL,"
        " lesson INTEGER NOT NULL,"
        " speed INTEGER NOT NULL," // characters per minute of the signs
        " farnsworth INTEGER NOT NULL," // of the text as a whole; 0 when off
        " symbols INTEGER NOT NULL,"
        " errors INTEGER NOT NULL,"
        " permille_right INTEGER NOT NULL,"
        " passed INTEGER NOT NULL,"
        " check_id INTEGER REFERENCES checks (id) ON DELETE SET NULL)",
        "CREATE INDEX course_attempts_by_ladder ON course_attempts (ladder, time)",
        "CREATE TABLE course_attempt_symbols ("
        " attempt_id INTEGER NOT NULL REFERENCES course_attempts (id) ON DELETE CASCADE,"
        " symbol TEXT NOT NULL,"
        " sent INTEGER NOT NULL,"
        " wrong INTEGER NOT NULL," // replaced + dropped
        " PRIMARY KEY (attempt_id, symbol)) WITHOUT ROWID",
    },
    {
        // The band a check was heard on, for the checks that had one: its
        // settings as the settings store writes them, and the ratio apart,
        // so that checks can be chosen and charted by it.
        "CREATE TABLE check_conditions ("
        " check_id INTEGER PRIMARY KEY REFERENCES checks (id) ON DELETE CASCADE,"
        " band TEXT NOT NULL,"
        " snr REAL)", // dB; none without noise
    },
};

static_assert(std::size(kMigrations) == kSchemaVersion, "each version has its migration");

QString Statement(const char* statement)
{
    QString text = QString::fromLatin1(statement);
    // Replaced one by one: a statement names only some of them.
    const QString codes[] = {OriginCode(TextOrigin::Automatic), OriginCode(TextOrigin::Given), SpeedSystemCode(false),
                             SpeedSystemCode(true), OriginCode(TextOrigin::Drill)};
    for (std::size_t i = 0; i < std::size(codes); ++i)
        text.replace(QStringLiteral("%%1").arg(i + 1), codes[i]);
    return text;
}

} // namespace

void Migrate(QSqlQuery& query, int from, int to)
{
    for (int version = from; version < to; ++version)
        for (const char* statement : kMigrations[version])
            Exec(query, Statement(statement));
    Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(to));
}

QString MigrationCopyPath(const QString& path, int version)
{
    return path + QStringLiteral(".version-%1").arg(version);
}

void CopyBeforeMigration(QSqlQuery& query, const QString& path, int version)
{
    const QString copy = MigrationCopyPath(path, version);
    // A copy of this version kept by an earlier start stays as it is.
    if (QFileInfo::exists(copy))
        return;
    Prepare(query, QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(copy);
    Exec(query);
}

int SchemaVersion(QSqlQuery& query)
{
    return Single(query, QStringLiteral("PRAGMA user_version")).toInt();
}

int TableCount(QSqlQuery& query)
{
    return Single(query, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))
        .toInt();
}

bool HoldsOurTables(QSqlQuery& query)
{
    return Single(query, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                        "name IN ('checks', 'symbol_tallies', 'confusions', 'competitions', "
                                        "'competition_steps')"))
               .toInt() == 5;
}

} // namespace zorvik::history
