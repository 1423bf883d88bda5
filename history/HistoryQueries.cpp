// SPDX-License-Identifier: GPL-3.0-or-later
// What the history reads back: the checks, the progress, the weakest
// symbols and the competitions. Columns are read by their names.
#include "history/HistoryCodes.h"
#include "history/HistorySql.h"
#include "history/HistoryStore.h"

#include <QSqlDriver>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

#include <array>
#include <string_view>

namespace zorvik::history {

namespace {

// Reads stored checks, daily sums, competitions and course attempts back into plain records and
// points. The queries run inside Read, which lends them a QSqlQuery, and results are collected in
// a vector or passed row by row to a callback. Lists of checks come either as CheckRecord through
// CheckColumns or as raw text straight from SQLite. Progress and symbol statistics use the day
// tables where whole days suffice and the single checks where they do not. Files of an older
// version are read as they are, so columns and tables they may lack are tested for first.
std::optional<int> OptionalInt(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// Goes through ReceptionScore so that a point made from sums is rated by the same formula as a
// single check.
int PermilleRight(int symbols, int errors)
{
    ReceptionScore score;
    score.symbols = symbols;
    score.errors = errors;
    return score.PermilleRight();
}

// Shared by both ways of reading checks. stopped_early is left out because older files lack it;
// EachCheckRow adds it where it exists.
const QString kCheckColumns = QStringLiteral(
    "time, origin, text_type, text_number, speed, speed_system, pause_factor, group_count, group_size, "
    "symbol_selection, symbols, errors, errors_at_most, positional_differences, sent, received");

// The positions of the check's columns in a query's rows, found once.
class CheckColumns {
public:
    // Looks the names up once, as searching them for each row would cost time in a long history.
    // The positions hold just for rows of the SELECT whose record was passed in.
    explicit CheckColumns(const QSqlRecord& row)
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            at_[i] = row.indexOf(QLatin1String(kNames[i]));
        at_[kStoppedEarly] = row.indexOf(QLatin1String("stopped_early")); // none in a history before version 3
    }

    // The query must stand on a row. Texts are turned back into values by the functions of
    // HistoryCodes, and NULL numbers stay empty optionals instead of becoming 0.
    CheckRecord Of(const QSqlQuery& query) const
    {
        const auto value = [&](Column column) { return query.value(at_[column]); };
        CheckRecord record;
        record.time = TimeFromIso(value(kTime).toString());
        record.origin = OriginFromCode(value(kOrigin).toString());
        record.textType = OptionalInt(value(kTextType));
        record.textNumber = value(kTextNumber).toString();
        record.speed = value(kSpeed).toInt();
        record.parisSystem = IsParisCode(value(kSpeedSystem).toString());
        record.pauseFactor = value(kPauseFactor).toInt();
        record.groupCount = OptionalInt(value(kGroupCount));
        record.groupSize = OptionalInt(value(kGroupSize));
        record.symbolSelection = value(kSymbolSelection).toString();
        record.score.symbols = value(kSymbols).toInt();
        record.score.errors = value(kErrors).toInt();
        record.score.errorsAtMost = value(kErrorsAtMost).toInt() != 0;
        record.score.positionalDifferences = value(kPositionalDifferences).toInt();
        record.sent = value(kSent).toString();
        record.received = value(kReceived).toString();
        // indexOf gave -1 if the SELECT had no such column; the check then counts as not stopped
        // early, and the value is not asked for.
        record.stoppedEarly = at_[kStoppedEarly] >= 0 && query.value(at_[kStoppedEarly]).toInt() != 0;
        return record;
    }

    // The name of the column at `i` in the order of the table, which is
    // that of StoredCheck.
    static const char* Name(std::size_t i) { return kNames[i]; }

private:
    // The enumerators index at_, and the first sixteen also match kNames by position, so a new
    // column must be put at the same place in both. kStoppedEarly comes last, at 16, in the extra
    // slot of at_.
    enum Column {
        kTime, kOrigin, kTextType, kTextNumber, kSpeed, kSpeedSystem, kPauseFactor, kGroupCount, kGroupSize,
        kSymbolSelection, kSymbols, kErrors, kErrorsAtMost, kPositionalDifferences, kSent, kReceived,
        kStoppedEarly, // not stored in the export's columns
    };
    static constexpr const char* kNames[] = {
        "time", "origin", "text_type", "text_number", "speed", "speed_system", "pause_factor", "group_count",
        "group_size", "symbol_selection", "symbols", "errors", "errors_at_most", "positional_differences", "sent",
        "received",
    };
    // Catches a name added or removed here without the same change to StoredCheck; it cannot
    // notice two names that changed places.
    static_assert(std::size(kNames) == kStoredCheckColumns);
    int at_[std::size(kNames) + 1] = {};
};

} // namespace

int HistoryStore::CheckCount()
{
    int count = 0;
    Read([&](QSqlQuery& query) { count = Single(query, QStringLiteral("SELECT COUNT(*) FROM checks")).toInt(); });
    return count;
}

std::vector<CheckRecord> HistoryStore::Checks()
{
    std::vector<CheckRecord> records;
    // No begin callback is given, which EachCheckRow allows, and returning true asks for the next
    // row until none is left.
    ForEachCheck({}, [&](const CheckRecord& record) {
        records.push_back(record);
        return true;
    });
    return records;
}

// Calls begin once with the number of checks, even when that is 0, then row for each check from
// the newest on. Returning false from row stops the reading without an error.
void HistoryStore::EachCheckRow(const std::function<void(int count)>& begin,
                                const std::function<bool(QSqlQuery&)>& row)
{
    Read([&](QSqlQuery& query) {
        // One read transaction: the count and the rows see the same moment.
        Exec(query, QStringLiteral("BEGIN"));
        // Ends the transaction however the block is left: after the last row, after an early stop
        // or by an exception. It is made after BEGIN has succeeded, so a failed BEGIN is not
        // followed by a COMMIT.
        struct End {
            QSqlQuery& query;
            ~End() { query.exec(QStringLiteral("COMMIT")); }
        } end{query};
        const int count = Single(query, QStringLiteral("SELECT COUNT(*) FROM checks")).toInt();
        if (begin)
            begin(count);
        // Naming the column in a file before version 3 would make the whole statement fail.
        const QString stoppedEarly = version_ >= 3 ? QStringLiteral(", stopped_early") : QString();
        // Checks with the same time are ordered by id, so the order stays the same from one call
        // to the next.
        Exec(query, QStringLiteral("SELECT %1%2 FROM checks ORDER BY time DESC, id DESC").arg(kCheckColumns, stoppedEarly));
        while (query.next())
            if (!row(query))
                break;
        // next() returns false at the end and on an error alike; without this test a broken read
        // would pass for a shorter history.
        if (query.lastError().isValid())
            throw SqlFailure{query.lastError()};
    });
}

void HistoryStore::ForEachCheck(const std::function<void(int count)>& begin,
                                const std::function<bool(const CheckRecord&)>& row)
{
    // The positions can be found only once the SELECT has run, so they are set at the first row
    // and kept for the others. An empty history never needs them.
    std::optional<CheckColumns> columns;
    EachCheckRow(begin, [&](QSqlQuery& query) {
        if (!columns)
            columns.emplace(query.record());
        return row(columns->Of(query));
    });
}

// Offers the columns as text without building a CheckRecord. One StoredCheck is filled anew for
// each row, so the callback has to copy whatever it wants to keep beyond its own return.
void HistoryStore::ForEachStoredCheck(const std::function<void(int count)>& begin,
                                      const std::function<bool(const StoredCheck&)>& row)
{
    Read([&](QSqlQuery& query) {
        // Straight from SQLite, in its own UTF-8: an export of a long history
        // is mostly the cost of reading it, which Qt's values would double.
        const QVariant handle = query.driver()->handle();
        // The type name is compared before the cast below, since reading the variant's data as a
        // pointer of another type would be undefined.
        if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
            throw SqlFailure{QSqlError(QStringLiteral("not a SQLite connection"))};
        sqlite3* database = *static_cast<sqlite3* const*>(handle.constData());
        Exec(query, QStringLiteral("BEGIN"));
        // The statement is finalised before COMMIT so that its read does not outlast the
        // transaction. If an exception comes before the statement is prepared, the pointer is
        // still null, which sqlite3_finalize accepts.
        struct End {
            QSqlQuery& query;
            sqlite3_stmt* statement = nullptr;
            ~End()
            {
                sqlite3_finalize(statement);
                query.exec(QStringLiteral("COMMIT"));
            }
        } end{query};
        const int count = Single(query, QStringLiteral("SELECT COUNT(*) FROM checks")).toInt();
        if (begin)
            begin(count);
        const QByteArray select =
            QStringLiteral("SELECT %1 FROM checks ORDER BY time DESC, id DESC").arg(kCheckColumns).toUtf8();
        // Takes message and code from the connection, so it must be called right after the failing
        // call. The throw builds its SqlFailure before End is destroyed, hence the COMMIT there
        // cannot replace the message. The extended code goes in as the native error code, from
        // which the low byte can later be taken.
        const auto failure = [&] {
            return SqlFailure{QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(database)), QSqlError::StatementError,
                                        QString::number(sqlite3_extended_errcode(database)))};
        };
        if (sqlite3_prepare_v2(database, select.constData(), static_cast<int>(select.size()), &end.statement,
                               nullptr) != SQLITE_OK)
            throw failure();
        // Matches result columns by name, so the SELECT may list them in another order than
        // StoredCheck. A name that is not found would leave 0 and read the first column, so the
        // SELECT must contain them all.
        std::array<int, kStoredCheckColumns> at{};
        for (std::size_t i = 0; i < kStoredCheckColumns; ++i)
            for (int column = 0; column < sqlite3_column_count(end.statement); ++column)
                if (std::string_view(sqlite3_column_name(end.statement, column)) == CheckColumns::Name(i))
                    at[i] = column;
        StoredCheck stored;
        int step;
        while ((step = sqlite3_step(end.statement)) == SQLITE_ROW) {
            for (std::size_t i = 0; i < kStoredCheckColumns; ++i) {
                // SQLite converts numbers to text here, so this call comes before
                // sqlite3_column_bytes, which then gives the length of that text. NULL returns a
                // null pointer and becomes an empty text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(end.statement, at[i]));
                stored[i] = text ? std::string_view(text, static_cast<std::size_t>(
                                                              sqlite3_column_bytes(end.statement, at[i])))
                                 : std::string_view();
            }
            if (!row(stored))
                return;
        }
        // The loop also ends on an error, and SQLITE_DONE alone means that all rows were read.
        if (step != SQLITE_DONE)
            throw failure();
    });
}

// Counts the checks of the filter first and then picks the form: one point for each check while
// they number at most mostPoints, otherwise one for each day. With mostPoints at 500, 500 checks
// come singly and 501 are summed by day. The limit thus decides the form and does not cap the
// result: 600 days with checks still give 600 points.
std::vector<ProgressPoint> HistoryStore::Progress(const ProgressFilter& filter, int mostPoints)
{
    std::vector<ProgressPoint> points;
    Read([&](QSqlQuery& query) {
        // The day sums have the columns of the filter too but know nothing
        // of stopped texts, which are few: their own sums by day are taken
        // off. A period is read from the checks themselves.
        const bool leaveOutStopped = version_ >= 3 && !filter.withStoppedEarly;
        // A start time may fall in the middle of a day, which a day's sum cannot split. That also
        // means the day statements never run with a time condition, a column the day sums are not
        // read by.
        const bool fromDaySums = !filter.since.isValid();
        // Names the rows a condition is meant for: the day sums, the checks to show, or the
        // stopped checks to subtract.
        enum class Rows { Days, Checks, StoppedChecks };
        const auto where = [&](Rows rows) {
            QStringList conditions;
            if (filter.kind != ProgressFilter::Kind::All)
                conditions << QStringLiteral("origin = :origin");
            if (filter.kind == ProgressFilter::Kind::TextType)
                conditions << QStringLiteral("text_type = :type");
            // Compared as text, which gives the order of time because IsoTime writes UTC in one
            // fixed form with the largest unit first.
            if (filter.since.isValid())
                conditions << QStringLiteral("time >= :since");
            if (rows == Rows::StoppedChecks)
                conditions << QStringLiteral("stopped_early = 1");
            else if (rows == Rows::Checks && leaveOutStopped)
                conditions << QStringLiteral("stopped_early = 0");
            return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        };
        // Binds what where() has put into the text under the same filter, so the two must change
        // together. In the day statement :origin and :type can occur twice, in the sums and in the
        // stopped checks, and one binding by name serves both places.
        const auto run = [&](const QString& statement) {
            Prepare(query, statement);
            if (filter.kind == ProgressFilter::Kind::TextType) {
                query.bindValue(QStringLiteral(":origin"), OriginCode(TextOrigin::Automatic));
                query.bindValue(QStringLiteral(":type"), filter.textType);
            } else if (filter.kind == ProgressFilter::Kind::Given) {
                query.bindValue(QStringLiteral(":origin"), OriginCode(TextOrigin::Given));
            }
            if (filter.since.isValid())
                query.bindValue(QStringLiteral(":since"), IsoTime(filter.since));
            Exec(query);
        };
        // The stopped checks of the filter summed by day.
        const QString stoppedDays =
            QStringLiteral("SELECT substr(time, 1, 10) AS day, COUNT(*) AS checks, SUM(speed) AS speeds, "
                           "SUM(symbols) AS symbols, SUM(errors) AS errors FROM checks") +
            where(Rows::StoppedChecks) + QStringLiteral(" GROUP BY 1");
        // The days of the filter as (day, checks, speeds, symbols, errors).
        const QString days =
            QStringLiteral("WITH summed AS (SELECT day, SUM(checks) AS checks, SUM(speeds) AS speeds, "
                           "SUM(symbols) AS symbols, SUM(errors) AS errors FROM check_days") +
            where(Rows::Days) + QStringLiteral(" GROUP BY day)") +
            (leaveOutStopped
                 ? QStringLiteral(", stopped AS (%1), days AS (SELECT s.day, s.checks - IFNULL(t.checks, 0) AS checks, "
                                  "s.speeds - IFNULL(t.speeds, 0) AS speeds, s.symbols - IFNULL(t.symbols, 0) AS symbols, "
                                  "s.errors - IFNULL(t.errors, 0) AS errors FROM summed s LEFT JOIN stopped t USING (day)) ")
                       .arg(stoppedDays)
                 : QStringLiteral(", days AS (SELECT * FROM summed) "));
        // Asks for the number of checks after stopped ones are taken off: a day of 5 with 2
        // stopped counts as 3. A day without stopped checks finds no partner in the LEFT JOIN, and
        // IFNULL makes that a subtraction of 0.
        if (fromDaySums)
            run(days + QStringLiteral("SELECT SUM(checks) FROM days"));
        else
            run(QStringLiteral("SELECT COUNT(*) FROM checks") + where(Rows::Checks));
        // With no matching days SUM yields NULL, which reads as 0 and leads to the plain list,
        // itself empty. Among the day sums, a day whose checks were all stopped is left with 0
        // checks and dropped by "checks > 0" before it can become a point without a speed.
        const bool perDay = query.next() && query.value(0).toInt() > mostPoints;
        // A day's accuracy is that of all its symbols together.
        if (perDay && fromDaySums)
            run(days + QStringLiteral("SELECT day || 'T12:00:00Z' AS time, speeds / checks AS speed, symbols, errors "
                                      "FROM days WHERE checks > 0 ORDER BY day"));
        else if (perDay)
            run(QStringLiteral("SELECT substr(time, 1, 10) || 'T12:00:00Z' AS time, SUM(speed) / COUNT(*) AS speed, "
                               "SUM(symbols) AS symbols, SUM(errors) AS errors FROM checks") +
                where(Rows::Checks) + QStringLiteral(" GROUP BY 1 ORDER BY 1"));
        else
            run(QStringLiteral("SELECT time, speed, symbols, errors, errors_at_most, origin, text_type, text_number "
                               "FROM checks") +
                where(Rows::Checks) + QStringLiteral(" ORDER BY time, id"));
        while (query.next()) {
            ProgressPoint point;
            // A day's point carries noon UTC as its time, in the same form as a check's, so both
            // kinds are parsed alike.
            point.time = TimeFromIso(query.value(QStringLiteral("time")).toString());
            point.speed = query.value(QStringLiteral("speed")).toInt();
            point.symbols = query.value(QStringLiteral("symbols")).toInt();
            point.errors = query.value(QStringLiteral("errors")).toInt();
            point.permilleRight = PermilleRight(point.symbols, point.errors);
            // The statements by day do not select these columns, as a day may mix origins and
            // texts; its points keep the defaults.
            if (!perDay) {
                point.errorsAtMost = query.value(QStringLiteral("errors_at_most")).toInt() != 0;
                point.origin = OriginFromCode(query.value(QStringLiteral("origin")).toString());
                point.textType = OptionalInt(query.value(QStringLiteral("text_type")));
                point.textNumber = query.value(QStringLiteral("text_number")).toString();
            }
            points.push_back(point);
        }
    });
    return points;
}

// Groups the day sums of one symbol by the Monday of their week, oldest first. A Wednesday moves
// on four days to Sunday and back six to its Monday; a Sunday stays where it is and goes back six.
// Weeks without a row are missing from the result, not filled with zeros.
std::vector<WeekRate> HistoryStore::WeeklyErrors(const QString& symbol)
{
    std::vector<WeekRate> weeks;
    Read([&](QSqlQuery& query) {
        // 'weekday 0' is the Sunday that ends the week, six days before it
        // its Monday.
        Prepare(query, QStringLiteral("SELECT date(day, 'weekday 0', '-6 days') AS monday, SUM(sent) AS times_sent, "
                                      "SUM(wrong) AS times_wrong FROM symbol_days WHERE symbol = ? "
                                      "GROUP BY monday ORDER BY monday"));
        query.addBindValue(symbol);
        Exec(query);
        while (query.next())
            weeks.push_back({QDate::fromString(query.value(QStringLiteral("monday")).toString(), Qt::ISODate),
                             query.value(QStringLiteral("times_sent")).toInt(),
                             query.value(QStringLiteral("times_wrong")).toInt()});
    });
    return weeks;
}

std::vector<WeakSymbol> HistoryStore::WeakestSymbols(const QDateTime& since, int minSent, int count)
{
    // The whole days after that of `since` from the day sums, the rest of
    // its own day from the checks themselves.
    const QDateTime utc = since.toUTC();
    // For a start at 15:00 on the 10th, the day sums count from the 11th, and the checks cover the
    // 10th from 15:00. The bare date of the 11th is the upper bound: as text, 23:59:59 on the 10th
    // sorts before it and midnight of the 11th after it, so no check is counted twice or lost.
    const QString sinceDay = utc.date().toString(Qt::ISODate);
    const QString nextDay = utc.date().addDays(1).toString(Qt::ISODate);
    std::vector<WeakSymbol> weakest;
    Read([&](QSqlQuery& query) {
        // Ranks by share of errors. The cast is needed because 3 / 10 in integers would be 0 and
        // level nearly all symbols. Equal shares are ordered by the number of errors and then by
        // symbol, and minSent keeps out symbols sent too rarely to judge.
        Prepare(query, QStringLiteral(
                           "SELECT symbol, SUM(sent) AS times_sent, SUM(wrong) AS times_wrong FROM ("
                           " SELECT symbol, sent, wrong FROM symbol_days WHERE day > ?"
                           " UNION ALL"
                           " SELECT t.symbol, t.sent, t.replaced + t.dropped FROM symbol_tallies t"
                           " JOIN checks c ON c.id = t.check_id WHERE c.time >= ? AND c.time < ?) "
                           "GROUP BY symbol HAVING times_sent >= ? AND times_wrong > 0 "
                           "ORDER BY CAST(times_wrong AS REAL) / times_sent DESC, times_wrong DESC, symbol LIMIT ?"));
        // The values fill the question marks by position, so this list must follow their order in
        // the statement.
        for (const QVariant& value :
             {QVariant(sinceDay), QVariant(IsoTime(utc)), QVariant(nextDay), QVariant(minSent), QVariant(count)})
            query.addBindValue(value);
        Exec(query);
        while (query.next())
            weakest.push_back({query.value(QStringLiteral("symbol")).toString(),
                               query.value(QStringLiteral("times_sent")).toInt(),
                               query.value(QStringLiteral("times_wrong")).toInt(),
                               {}});
        // Reuses the query object, which is possible only because the rows of the ranking have
        // been read to the end by now.
        Prepare(query, QStringLiteral("SELECT received, SUM(times) AS total FROM ("
                                      " SELECT received, times FROM confusion_days WHERE day > ? AND symbol = ?"
                                      " UNION ALL"
                                      " SELECT f.received, f.times FROM confusions f JOIN checks c ON c.id = f.check_id"
                                      " WHERE c.time >= ? AND c.time < ? AND f.symbol = ?) "
                                      "GROUP BY received ORDER BY total DESC, received LIMIT 3"));
        // Runs the one prepared statement again for each symbol, with five fresh values; the
        // symbol is bound twice, once for each half of the UNION. Up to three received texts are
        // kept, the most frequent first.
        for (WeakSymbol& weak : weakest) {
            for (const QVariant& value : {QVariant(sinceDay), QVariant(weak.symbol), QVariant(IsoTime(utc)),
                                          QVariant(nextDay), QVariant(weak.symbol)})
                query.addBindValue(value);
            Exec(query);
            while (query.next())
                weak.confusions.push_back({query.value(QStringLiteral("received")).toString(),
                                           query.value(QStringLiteral("total")).toInt()});
        }
    });
    return weakest;
}

std::vector<CompetitionPoint> HistoryStore::Competitions()
{
    std::vector<CompetitionPoint> points;
    Read([&](QSqlQuery& query) {
        // highest_passed may be NULL and is then passed on as an empty optional, which keeps it
        // apart from a speed of 0.
        Exec(query, QStringLiteral("SELECT time, highest_passed FROM competitions ORDER BY time, id"));
        while (query.next())
            points.push_back({TimeFromIso(query.value(QStringLiteral("time")).toString()),
                              OptionalInt(query.value(QStringLiteral("highest_passed")))});
    });
    return points;
}

namespace {

// A file of an earlier version, read without bringing it up to date, has
// no course yet.
bool HoldsTheCourse(QSqlQuery& query)
{
    // Asks SQLite's own list of tables, since a SELECT from a table that does not exist would be
    // an error and not an empty result.
    return Single(query, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                                        "name = 'course_ladders'"))
               .toInt() == 1;
}

} // namespace

// Gives for each ladder its current lesson and the best result in that lesson; attempts at other
// lessons are excluded by the join. A ladder without attempts at it still appears, with 0 as its
// best. Without the course tables the list is empty.
std::vector<LadderStanding> HistoryStore::CourseStandings()
{
    std::vector<LadderStanding> standings;
    Read([&](QSqlQuery& query) {
        if (!HoldsTheCourse(query))
            return;
        Exec(query, QStringLiteral("SELECT l.ladder, l.lesson, IFNULL(MAX(a.permille_right), 0) AS best "
                                   "FROM course_ladders l LEFT JOIN course_attempts a "
                                   "ON a.ladder = l.ladder AND a.lesson = l.lesson "
                                   "GROUP BY l.ladder, l.lesson ORDER BY l.ladder"));
        while (query.next())
            standings.push_back({query.value(QStringLiteral("ladder")).toString(),
                                 query.value(QStringLiteral("lesson")).toInt(),
                                 query.value(QStringLiteral("best")).toInt()});
    });
    return standings;
}

// Returns the attempts of one ladder over all its lessons, oldest first and by id where times are
// equal. A ladder without attempts and a file without the course both give an empty list.
std::vector<LessonPoint> HistoryStore::LessonAttempts(const QString& ladder)
{
    std::vector<LessonPoint> points;
    Read([&](QSqlQuery& query) {
        if (!HoldsTheCourse(query))
            return;
        Prepare(query, QStringLiteral("SELECT time, lesson, permille_right, passed FROM course_attempts "
                                      "WHERE ladder = ? ORDER BY time, id"));
        query.addBindValue(ladder);
        Exec(query);
        while (query.next())
            points.push_back({TimeFromIso(query.value(QStringLiteral("time")).toString()),
                              query.value(QStringLiteral("lesson")).toInt(),
                              query.value(QStringLiteral("permille_right")).toInt(),
                              query.value(QStringLiteral("passed")).toInt() != 0});
    });
    return points;
}

} // namespace zorvik::history
