// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/BandText.h"
#include "common/Cp1251.h"
#include "common/Messages.h"
#include "history/CsvExport.h"
#include "history/HistoryCodes.h"
#include "history/HistoryCsv.h"
#include "history/HistorySchema.h"
#include "history/HistoryStore.h"
#include "history/HistoryWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zorvik::history {
namespace {

// Tests the check history against real SQLite files in temporary folders. The store under test
// writes, and the result is read back through a reopened store or through a plain connection that
// plays a second program and sees the raw tables. The same connection locks, damages or downgrades
// a file, so that refusal, moving aside, retrying and migration can be provoked. Further tests
// cover the background writer, the weakest symbols, progress, lessons and the CSV export. Records
// come from one helper that scores a sent text against a received one, so expected numbers can be
// worked out from the two strings.
CheckRecord Check(const QString& sent, const QString& received, const QDateTime& time = QDateTime::currentDateTimeUtc())
{
    // Whatever is not set here keeps its default, and the field test below relies on that: it
    // expects speed 50 and 50 groups of 5.
    TransmissionSettings settings;
    settings.MorseTextType = 1;
    settings.Number = {1, 2, 3, 4};
    // The scorer works on cp1251, where a Cyrillic letter is one byte. In UTF-8 it would be two,
    // and symbols would be counted wrongly.
    const std::string sentText = Utf8ToCp1251(sent.toStdString());
    const std::string receivedText = Utf8ToCp1251(received.toStdString());
    CheckRecord record = MakeCheckRecord(settings, TextOrigin::Automatic, sentText, receivedText,
                                         ScoreReception(sentText, receivedText));
    // Replaces the time the record was made with, so that a test can place a check on the day it
    // needs.
    record.time = time;
    return record;
}

// A plain connection of the test's own, as a second program would hold.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
    {
        // The connection has one fixed name, so two of these objects must not be alive at once.
        // Tests put them in blocks of their own for that reason, which also closes the file before
        // a store opens it again.
        auto database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        database.setDatabaseName(path);
        database.open();
    }
    ~OtherProgram()
    {
        // Closing goes through a temporary handle that is gone by the end of the statement. Qt
        // wants no handle left in use when a connection is removed.
        QSqlDatabase::database(kName).close();
        QSqlDatabase::removeDatabase(kName);
    }
    // Gives the first column of the first row. A failed statement and an empty result both give an
    // invalid QVariant, which tests use to show that a row does not exist.
    QVariant Value(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(kName));
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    bool Exec(const QString& statement) { return QSqlQuery(QSqlDatabase::database(kName)).exec(statement); }

private:
    // One test looks the connection up by this literal name to get a query of its own, so the two
    // must stay the same.
    static inline const QString kName = QStringLiteral("other-program");
};

// The rows in which the day sums differ from the checks, tallies and
// confusions they sum, each way round; none when they are in step.
int DaySumsOutOfStep(OtherProgram& other)
{
    // In each pair the first statement reads the stored sums and the second computes them again
    // from the single records. A day is the first ten characters of the ISO time, 2026-03-10 for
    // example. A check without a text type is summed under -1, and wrong counts replaced and
    // dropped symbols together.
    const QString pairs[][2] = {
        {QStringLiteral("SELECT day, origin, text_type, checks, speeds, symbols, errors FROM check_days"),
         QStringLiteral("SELECT substr(time, 1, 10), origin, IFNULL(text_type, -1), COUNT(*), SUM(speed), "
                        "SUM(symbols), SUM(errors) FROM checks GROUP BY 1, 2, 3")},
        {QStringLiteral("SELECT day, symbol, sent, wrong FROM symbol_days"),
         QStringLiteral("SELECT substr(c.time, 1, 10), t.symbol, SUM(t.sent), SUM(t.replaced + t.dropped) "
                        "FROM symbol_tallies t JOIN checks c ON c.id = t.check_id GROUP BY 1, 2")},
        {QStringLiteral("SELECT day, symbol, received, times FROM confusion_days"),
         QStringLiteral("SELECT substr(c.time, 1, 10), f.symbol, f.received, SUM(f.times) "
                        "FROM confusions f JOIN checks c ON c.id = f.check_id GROUP BY 1, 2, 3")},
    };
    int outOfStep = 0;
    // EXCEPT gives the rows of its left side that the right side lacks, so one direction would
    // overlook a day that is present only on the right. Hence each pair is compared both ways.
    for (const auto& [sums, summed] : pairs)
        for (const auto& [left, right] : {std::pair(sums, summed), std::pair(summed, sums)})
            outOfStep += other.Value(QStringLiteral("SELECT COUNT(*) FROM (%1 EXCEPT %2)").arg(left, right)).toInt();
    return outOfStep;
}

class HistoryStoreTest : public testing::Test {
protected:
    // Must stand before path, whose initialiser uses it. Each test gets its own folder, and "deep"
    // does not exist in it, so a store has to create the folder of its file.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("deep/history.sqlite"));
};

TEST_F(HistoryStoreTest, KeepsEveryFieldOfACheckInAVersionedWalDatabase)
{
    {
        // This store is closed at the end of the block, so the fields compared below come from the
        // file and not from memory.
        HistoryStore store(path);
        EXPECT_EQ(store.CheckCount(), 0);
        store.AddCheck(Check(QStringLiteral("АБВГД ЕЖЗИЙ"), QStringLiteral("АБГД ЕЖЗИК")));
    }
    HistoryStore store(path);
    const std::vector<CheckRecord> checks = store.Checks();
    ASSERT_EQ(checks.size(), 1u);
    const CheckRecord& c = checks.front();
    EXPECT_EQ(c.origin, TextOrigin::Automatic);
    EXPECT_EQ(c.textType, 1);
    EXPECT_EQ(c.textNumber, QStringLiteral("1234"));
    EXPECT_EQ(c.speed, 50);
    EXPECT_EQ(c.groupCount, 50);
    EXPECT_EQ(c.groupSize, 5);
    EXPECT_EQ(c.sent, QStringLiteral("АБВГД ЕЖЗИЙ"));
    EXPECT_EQ(c.received, QStringLiteral("АБГД ЕЖЗИК"));
    // В was left out and Й was received as К: two errors in ten symbols, the space not being
    // counted.
    EXPECT_EQ(c.score.symbols, 10);
    EXPECT_EQ(c.score.errors, 2);
    EXPECT_EQ(c.time.timeSpec(), Qt::UTC);

    OtherProgram other(path);
    EXPECT_EQ(other.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(other.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    // The single errors are kept beside the check: the lost В as a dropped symbol, the Й as a
    // confusion with К.
    EXPECT_EQ(other.Value(QStringLiteral("SELECT dropped FROM symbol_tallies WHERE symbol = 'В'")).toInt(), 1);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT received FROM confusions WHERE symbol = 'Й'")).toString(),
              QStringLiteral("К"));
    EXPECT_EQ(other.Value(QStringLiteral("SELECT time FROM checks")).toString(),
              c.time.toString(Qt::ISODate)); // ISO 8601 with its Z
}

// The received texts the history holds, newest first.
QStringList Received(HistoryStore& store)
{
    QStringList received;
    for (const CheckRecord& check : store.Checks())
        received << check.received;
    return received;
}

// Each case writes a series of checks of one sent text and compares what is left. A correction
// takes the place of the record before it if the text was sent the same way or belongs to the same
// play, and if no other play came between. In "a play again after another" the third check is
// therefore a new record.
TEST_F(HistoryStoreTest, OnlyACorrectionOfTheSamePlayOrOfTheLastCheckTakesAnEarlierRecordsPlace)
{
    // Ways to write a check: through the store, at a higher speed, through a second store on the
    // same file, as the check of play 1 or 2, or in place of the last check.
    enum Way { kAdd, kAddFaster, kAddElsewhere, kPlay1, kPlay2, kReplaceLast };
    const struct {
        const char* name;
        std::vector<std::pair<Way, const char*>> checks; // the received texts, the sent one is always "PARIS"
        QStringList held;                                 // newest first
    } cases[] = {
        {"the same text at rising speeds", {{kAdd, "PARS"}, {kAddFaster, "PARIS"}, {kAdd, "PAR"}},
         {"PAR", "PARIS", "PARS"}},
        {"the same text sent the same way, checked again", {{kAdd, "PARS"}, {kAdd, "PARIS"}}, {"PARIS"}},
        // Another program's check is a record of its own, and the
        // correction still takes the place of this store's own.
        {"the same text of another program between", {{kAdd, "PARS"}, {kAddElsewhere, "PARIS"}, {kAdd, "PARI"}},
         {"PARI", "PARIS"}},
        {"a play checked again", {{kPlay1, "PARS"}, {kPlay1, "PARIS"}}, {"PARIS"}},
        {"each play its own record", {{kPlay1, "PARS"}, {kPlay2, "PARIS"}, {kPlay2, "PARI"}}, {"PARI", "PARS"}},
        {"a play again after another", {{kPlay1, "PARS"}, {kPlay2, "PARIS"}, {kPlay1, "PAR"}}, {"PAR", "PARIS", "PARS"}},
        {"the last check replaced", {{kAddElsewhere, "PARS"}, {kAddElsewhere, "PARI"}, {kReplaceLast, "PARIS"}},
         {"PARIS", "PARS"}},
        {"replacing in an empty history adds", {{kReplaceLast, "PARIS"}}, {"PARIS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, and the store of the case before is closed by now, so each
        // starts with an empty history.
        QFile::remove(path);
        HistoryStore store(path);
        QDateTime time = QDateTime::currentDateTimeUtc();
        for (const auto& [way, received] : c.checks) {
            CheckRecord record = Check(QStringLiteral("PARIS"), QString::fromLatin1(received), time);
            // Ten seconds between checks make "newest first" unambiguous.
            time = time.addSecs(10);
            if (way == kAddFaster)
                record.speed += 10;
            // The second store is a temporary that knows nothing of what the first one wrote last.
            // Its check is therefore added even though the same text is already there.
            // ReplaceLastCheck goes by the file instead and replaces the last check there,
            // whichever store wrote it.
            if (way == kAdd || way == kAddFaster)
                store.AddCheck(record);
            else if (way == kAddElsewhere)
                HistoryStore(path).AddCheck(record);
            else if (way == kReplaceLast)
                store.ReplaceLastCheck(record);
            else
                store.AddPlayCheck(record, way == kPlay1 ? 1 : 2);
        }
        EXPECT_EQ(Received(store), c.held);
    }
}

// White space alone counts as empty. When both texts are empty, the sent one decides which error
// is reported.
TEST_F(HistoryStoreTest, AnEmptyTextIsNotRecorded)
{
    HistoryStore store(path);
    store.AddCheck(Check(QStringLiteral("PARIS"), QStringLiteral("PARIS")));
    const struct {
        const char* sent;
        const char* received;
        ErrorKind refusal;
    } cases[] = {{"PARIS", " \r\n", ErrorKind::NothingReceived},
                 {" \n", "PARIS", ErrorKind::NothingSent},
                 {"", "", ErrorKind::NothingSent}};
    for (const auto& c : cases) {
        try {
            store.AddCheck(Check(QString::fromLatin1(c.sent), QString::fromLatin1(c.received)));
            ADD_FAILURE() << "an empty text was recorded";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), c.refusal);
        }
    }
    EXPECT_EQ(store.CheckCount(), 1);
    // A refused check is not put aside for another try, unlike one that failed because the file
    // was locked.
    EXPECT_EQ(store.Unrecorded(), 0u);
}

// The names and bytes of every file in the folder.
std::map<QString, QByteArray> Files(const QString& folder)
{
    std::map<QString, QByteArray> files;
    // The System flag brings in entries such as a FIFO, which a plain listing leaves out.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        QFile file(entry.filePath());
        // Testing isFile first matters: opening a FIFO for reading would block until somebody
        // writes to it. Anything but a readable file is noted as "*", so its presence is still
        // compared.
        files[entry.fileName()] = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("*");
    }
    return files;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends this
// helper, not the test that called it.
void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A history of ours with one check, then changed by another program.
void OurHistoryThen(const QString& path, const char* statement)
{
    {
        // The block closes the store before the second connection changes the file.
        HistoryStore store(path);
        store.AddCheck(Check(QStringLiteral("OLD"), QStringLiteral("OLD")));
    }
    OtherProgram other(path);
    ASSERT_TRUE(other.Exec(QString::fromLatin1(statement))) << statement;
}

// The version matters because 1 is also a number that our own schema has used, so the version
// alone does not show whose database it is.
void AnotherProgramsDatabase(const QString& path, const char* version)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    OtherProgram other(path);
    ASSERT_TRUE(other.Exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
    ASSERT_TRUE(other.Exec(QStringLiteral("INSERT INTO notes VALUES ('mine')")));
    ASSERT_TRUE(other.Exec(QStringLiteral("PRAGMA user_version = %1").arg(QString::fromLatin1(version))));
}

// What the store does with the file it finds: use it, set it aside and start a new one, or throw
// and leave it alone.
enum class Outcome { Opens, MovedAside, Refused };

// A file is set aside if it is opened for writing and is recognisably ours: by its place, by an
// SQLite header before garbage, or by a negative version in our own tables. Opened for reading,
// the same files are refused. Foreign files, later versions, folders and FIFOs are refused either
// way they are tried here.
TEST_F(HistoryStoreTest, OnlyARecognisablyDamagedHistoryIsMovedAsideAndNothingElseIsTouched)
{
    const QByteArray garbage(8192, '\x5a');
    // The length of 16 takes in the literal's closing zero byte, which belongs to the SQLite
    // header. With 4080 bytes of garbage the file is 4096 bytes long.
    const QByteArray sqliteThenGarbage = QByteArray("SQLite format 3", 16) + QByteArray(4080, '\x5a');
    using Use = HistoryStore::Use;
    const struct {
        const char* name;
        std::function<void(const QString& path)> make;
        bool atTheDefaultPlace;
        Use use;
        Outcome outcome;
        // Compared only if the store refuses; the other cases leave it at {}.
        ErrorKind refusal;
    } cases[] = {
        {"another file given", [&](const QString& p) { Put(p, garbage); }, false, Use::Writing, Outcome::Refused,
         ErrorKind::HistoryNotOurs},
        {"another file listed", [&](const QString& p) { Put(p, garbage); }, false, Use::Reading, Outcome::Refused,
         ErrorKind::HistoryNotOurs},
        {"a damaged file of ours by its place", [&](const QString& p) { Put(p, garbage); }, true, Use::Writing,
         Outcome::MovedAside, {}},
        {"a damaged file of ours listed", [&](const QString& p) { Put(p, garbage); }, true, Use::Reading,
         Outcome::Refused, ErrorKind::HistoryNotOurs},
        {"a damaged database", [&](const QString& p) { Put(p, sqliteThenGarbage); }, false, Use::Writing,
         Outcome::MovedAside, {}},
        {"a damaged database listed", [&](const QString& p) { Put(p, sqliteThenGarbage); }, false, Use::Reading,
         Outcome::Refused, ErrorKind::HistoryUnreadable},
        {"a negative version", [](const QString& p) { OurHistoryThen(p, "PRAGMA user_version = -3"); }, false,
         Use::Writing, Outcome::MovedAside, {}},
        {"a negative version listed", [](const QString& p) { OurHistoryThen(p, "PRAGMA user_version = -2147483648"); },
         false, Use::Reading, Outcome::Refused, ErrorKind::HistoryTooNew},
        {"a later version", [](const QString& p) { OurHistoryThen(p, "PRAGMA user_version = 99"); }, false,
         Use::Writing, Outcome::Refused, ErrorKind::HistoryTooNew},
        {"a later version listed", [](const QString& p) { OurHistoryThen(p, "PRAGMA user_version = 2147483647"); },
         false, Use::Reading, Outcome::Refused, ErrorKind::HistoryTooNew},
        {"another program's database", [](const QString& p) { AnotherProgramsDatabase(p, "0"); }, false,
         Use::Writing, Outcome::Refused, ErrorKind::HistoryNotOurs},
        {"another program's versioned database", [](const QString& p) { AnotherProgramsDatabase(p, "1"); }, false,
         Use::Writing, Outcome::Refused, ErrorKind::HistoryNotOurs},
        {"another program's database listed", [](const QString& p) { AnotherProgramsDatabase(p, "0"); }, false,
         Use::Reading, Outcome::Refused, ErrorKind::HistoryNotOurs},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }, false, Use::Writing, Outcome::Refused,
         ErrorKind::HistoryNotOurs},
        {"a FIFO",
         [](const QString& p) {
             // A store that opened this path like a normal file could hang, so the case also shows
             // that the kind of file is looked at first.
             QDir().mkpath(QFileInfo(p).absolutePath());
             ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
         },
         false, Use::Writing, Outcome::Refused, ErrorKind::HistoryNotOurs},
        {"nothing yet, listed", [](const QString&) {}, false, Use::Reading, Outcome::Opens, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir place;
        // Points the default path into this case's temporary folder, so the test does not reach
        // the history of the user who runs it.
        qputenv("XDG_DATA_HOME", place.path().toUtf8());
        const QString file = c.atTheDefaultPlace ? HistoryStore::DefaultPath() : place.filePath(QStringLiteral("h/x.db"));
        const QString folder = QFileInfo(file).absolutePath();
        c.make(file);
        // Taken before the store exists, so that whatever the store does to the folder shows up as
        // a difference.
        const auto before = Files(folder);
        HistoryStore store(file, 200, c.use);
        try {
            // A reading store is asked for the count alone; a writing one has to take a record,
            // which is what makes it set a damaged file aside.
            if (c.use == Use::Writing)
                store.AddCheck(Check(QStringLiteral("NEW"), QStringLiteral("NEW")));
            const int count = store.CheckCount();
            EXPECT_NE(c.outcome, Outcome::Refused) << "opened";
            if (c.outcome == Outcome::MovedAside) {
                // The new history holds just the check written now. The old contents are in the
                // file that was set aside.
                EXPECT_EQ(count, 1);
                const std::optional<Error> notice = store.TakeNotice();
                ASSERT_TRUE(notice.has_value());
                EXPECT_EQ(notice->kind(), ErrorKind::HistoryMovedAside);
                const auto after = Files(folder);
                // The notice carries the path of the set-aside file, and its last section is the
                // name. This assertion also keeps the at() below from throwing.
                ASSERT_TRUE(after.count(QString::fromStdString(notice->detail()).section(QLatin1Char('/'), -1)));
                EXPECT_EQ(after.at(QString::fromStdString(notice->detail()).section(QLatin1Char('/'), -1)),
                          before.at(QFileInfo(file).fileName())); // nothing of it lost
            }
        } catch (const Error& error) {
            EXPECT_EQ(c.outcome, Outcome::Refused) << error.what();
            EXPECT_EQ(error.kind(), c.refusal) << EnglishMessage(error);
            // Compares names and bytes, so a new -wal or -shm file beside the refused one would
            // fail the test as well.
            EXPECT_EQ(Files(folder), before); // not moved, migrated nor given a journal
        }
        if (c.use == Use::Reading && c.outcome == Outcome::Opens) {
            EXPECT_FALSE(QFileInfo::exists(folder)); // a listing creates nothing
        }
    }
    qunsetenv("XDG_DATA_HOME");
}

// Garbage at the default path is set aside at the first write. The notice can be taken once, and
// both translations must contain the new name, so that the user can find the file.
TEST_F(HistoryStoreTest, AMovedAsideHistoryIsToldOnceAndNamedInBothLanguages)
{
    qputenv("XDG_DATA_HOME", folder.path().toUtf8());
    Put(HistoryStore::DefaultPath(), "not a database at all");
    HistoryStore store;
    store.AddCheck(Check(QStringLiteral("TEST"), QStringLiteral("TEST")));
    qunsetenv("XDG_DATA_HOME");
    const std::optional<Error> notice = store.TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_FALSE(store.TakeNotice().has_value()); // told once
    EXPECT_NE(RussianMessage(*notice).find(notice->detail()), std::string::npos) << RussianMessage(*notice);
    EXPECT_NE(EnglishMessage(*notice).find(notice->detail()), std::string::npos);
    EXPECT_NE(notice->detail().find("history.sqlite.damaged-"), std::string::npos);
}

// On Unix an open file lives on after its name is removed, so a store that did not look again
// would go on writing to a file nobody can reach. It must notice this before a write, start again
// at the path and say so once.
TEST_F(HistoryStoreTest, AHistoryRemovedOrReplacedWhileOpenIsStartedAgainAndToldOnce)
{
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        QFile::remove(path);
        HistoryStore store(path);
        store.AddCheck(Check(QStringLiteral("FIRST"), QStringLiteral("FIRST")));
        EXPECT_FALSE(store.TakeNotice().has_value());
        // The write-ahead log and its index go as well, since a log left over from the removed
        // database does not belong to the new one.
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
        if (replaced) {
            HistoryStore other(path);
            other.AddCheck(Check(QStringLiteral("OTHER"), QStringLiteral("OTHER")));
        }
        // This write is the one that finds the file gone or exchanged. SECOND must land in the
        // file now at the path, and THIRD must follow without another notice.
        store.AddCheck(Check(QStringLiteral("SECOND"), QStringLiteral("SECOND")));
        const std::optional<Error> notice = store.TakeNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->kind(), ErrorKind::HistoryRestarted);
        store.AddCheck(Check(QStringLiteral("THIRD"), QStringLiteral("THIRD")));
        EXPECT_FALSE(store.TakeNotice().has_value());
        HistoryStore reader(path, 200, HistoryStore::Use::Reading);
        // FIRST went with the removed file. In the replaced case the other store's check stays and
        // the new ones are added to it.
        const QStringList expected = replaced ? QStringList{"THIRD", "SECOND", "OTHER"} : QStringList{"THIRD", "SECOND"};
        EXPECT_EQ(Received(reader), expected); // no check went to the lost file
    }
}

TEST_F(HistoryStoreTest, ALockedFileIsReportedAndKeepsWhatItHeld)
{
    // The short wait of 200 milliseconds keeps the test quick, because several writes below have
    // to run into the lock.
    HistoryStore store(path, 200);
    store.AddCheck(Check(QStringLiteral("FIRST"), QStringLiteral("FIRST")));
    {
        OtherProgram other(path);
        // Takes the write lock at once, without waiting for the first change. Until the rollback
        // no other connection can write.
        ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN IMMEDIATE")));
        // Deleted but not committed: after the rollback FIRST must be there again.
        ASSERT_TRUE(other.Exec(QStringLiteral("DELETE FROM checks")));
        try {
            store.AddCheck(Check(QStringLiteral("SECOND"), QStringLiteral("SECOND")));
            FAIL() << "a locked history took a record";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::HistoryUnwritableInUse);
            const std::string russian = RussianMessage(error);
            EXPECT_NE(russian.find("занят другим окном"), std::string::npos) << russian;
            EXPECT_NE(russian.find(path.toStdString()), std::string::npos);
        }
        // A second failure in a row is a failure too, and keeps its check.
        EXPECT_THROW(store.AddCheck(Check(QStringLiteral("THIRD"), QStringLiteral("THIRD"))), Error);
        // Both failed checks wait in the store's memory. The failed RecordAgain below must not
        // lose them either.
        EXPECT_EQ(store.Unrecorded(), 2u);
        EXPECT_THROW(store.RecordAgain(), Error);
        ASSERT_TRUE(other.Exec(QStringLiteral("ROLLBACK")));
    }
    // The rollback restored FIRST, and the two waiting checks are not in the file until
    // RecordAgain writes them.
    EXPECT_EQ(store.CheckCount(), 1);
    store.RecordAgain(); // free again: nothing of it lost, in its order
    EXPECT_EQ(store.Unrecorded(), 0u);
    EXPECT_EQ(Received(store), (QStringList{"THIRD", "SECOND", "FIRST"}));
    store.AddCheck(Check(QStringLiteral("FOURTH"), QStringLiteral("FOURTH")));
    EXPECT_EQ(store.CheckCount(), 4);
}

// The writer does its work on a thread of its own and reports each outcome through a callback. The
// test holds the lock, sees Record return before an outcome exists, then lets go and has the
// failed check written after all.
TEST_F(HistoryStoreTest, TheWriterNeverKeepsItsCallerWaitingForALockAndLosesNothing)
{
    {
        HistoryStore store(path);
        store.AddCheck(Check(QStringLiteral("FIRST"), QStringLiteral("FIRST")));
    }
    // The callback runs on the writer's thread, so the list is guarded. These three are declared
    // before the writer and therefore outlive it, which a late callback needs.
    std::mutex mutex;
    std::condition_variable toldOne;
    std::vector<HistoryWriter::Outcome> told;
    const auto waitFor = [&](std::size_t count) {
        std::unique_lock lock(mutex);
        // Waiting on the count, not on a signal, also works if the outcome came before the wait
        // began.
        toldOne.wait(lock, [&] { return told.size() >= count; });
    };
    HistoryWriter writer(path, [&](const HistoryWriter::Outcome& outcome) {
        const std::lock_guard lock(mutex);
        told.push_back(outcome);
        toldOne.notify_all();
    }, 1000);
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN IMMEDIATE")));
        // The 7 is the number of the play. It comes back in the outcome, so a caller can tell
        // which check failed.
        writer.Record(Check(QStringLiteral("SECOND"), QStringLiteral("SECOND")), 7);
        {
            const std::lock_guard lock(mutex);
            EXPECT_TRUE(told.empty()); // back at once, while the writer still waits for the lock
        }
        waitFor(1);
        ASSERT_TRUE(told[0].failure.has_value());
        EXPECT_EQ(told[0].failure->kind(), ErrorKind::HistoryUnwritableInUse);
        EXPECT_EQ(told[0].play, 7u);
        // The failed check is still held by the writer, ready for RecordAgain.
        EXPECT_EQ(told[0].unrecorded, 1u);
        ASSERT_TRUE(other.Exec(QStringLiteral("ROLLBACK")));
    }
    // Two requests bring two more outcomes, three with the failure before. They are handled in the
    // order given, so SECOND is written before THIRD.
    writer.RecordAgain();
    writer.Record(Check(QStringLiteral("THIRD"), QStringLiteral("THIRD")), 8);
    waitFor(3);
    for (std::size_t i = 1; i < 3; ++i) {
        // The message is evaluated only if the expectation fails, and then failure holds a value.
        EXPECT_FALSE(told[i].failure.has_value()) << told[i].failure->what();
        EXPECT_EQ(told[i].unrecorded, 0u);
    }
    HistoryStore reader(path, 200, HistoryStore::Use::Reading);
    EXPECT_EQ(Received(reader), (QStringList{"THIRD", "SECOND", "FIRST"}));
}

TEST_F(HistoryStoreTest, AReadOnlyFileIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only files";
    {
        HistoryStore store(path);
        store.AddCheck(Check(QStringLiteral("FIRST"), QStringLiteral("FIRST")));
    }
    // Done after the first store is closed. A new store has to open the file as it now is: the
    // write must fail while the count can still be read.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    HistoryStore store(path);
    EXPECT_THROW(store.AddCheck(Check(QStringLiteral("SECOND"), QStringLiteral("SECOND"))), Error);
    EXPECT_EQ(store.CheckCount(), 1);
}

// Two stores stay open on one file and take turns. The number in each text keeps the checks apart,
// so none counts as a correction of the one before, and both stores must see 20 + 20 = 40.
TEST_F(HistoryStoreTest, TwoProgramsWritingInTurnLoseNothing)
{
    HistoryStore first(path);
    HistoryStore second(path);
    for (int i = 0; i < 20; ++i) {
        first.AddCheck(Check(QStringLiteral("A%1").arg(i), QStringLiteral("A")));
        second.AddCheck(Check(QStringLiteral("B%1").arg(i), QStringLiteral("B")));
    }
    EXPECT_EQ(first.CheckCount(), 40);
    EXPECT_EQ(second.Checks().size(), 40u);
}

// Asks for the last 30 days and for symbols sent at least five times. B has 2 errors in 5. C has 1
// in 6, since the second check adds one more C. E has no errors and is left out, F was sent twice,
// and the check 40 days old is outside the period.
TEST_F(HistoryStoreTest, WeakestSymbolsOverTheRecentChecks)
{
    HistoryStore store(path);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // B received as D twice in five, C dropped once in six, E always right,
    // F wrong but sent too seldom; an old check of B does not count.
    store.AddCheck(Check(QStringLiteral("BBBBB CCCCC EEEEE"), QStringLiteral("BDBDB CCCC EEEEE"), now.addDays(-1)));
    store.AddCheck(Check(QStringLiteral("C FF"), QStringLiteral("C XX"), now));
    store.AddCheck(Check(QStringLiteral("BBBBB"), QStringLiteral("XXXXX"), now.addDays(-40)));
    const std::vector<WeakSymbol> weakest = store.WeakestSymbols(now.addDays(-30), 5, 8);
    ASSERT_EQ(weakest.size(), 2u);
    EXPECT_EQ(weakest[0].symbol, QStringLiteral("B"));
    EXPECT_EQ(weakest[0].sent, 5);
    EXPECT_EQ(weakest[0].errors, 2);
    ASSERT_EQ(weakest[0].confusions.size(), 1u);
    EXPECT_EQ(weakest[0].confusions[0].received, QStringLiteral("D"));
    EXPECT_EQ(weakest[0].confusions[0].times, 2);
    EXPECT_EQ(weakest[1].symbol, QStringLiteral("C"));
    EXPECT_EQ(weakest[1].sent, 6);
    EXPECT_EQ(weakest[1].errors, 1);
}

// K has the most errors but the lowest rate, so an order by count would put it first. The rates
// 3/5, 2/10 and 4/40 give the order M, R, K.
TEST_F(HistoryStoreTest, WeakestSymbolsAreRankedByTheirErrorRateNotTheirErrorCount)
{
    HistoryStore store(path);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // K: 4 wrong of 40 (a tenth), M: 3 wrong of 5 (three fifths), R: 2 of 10.
    const QString k = QStringLiteral("KKKKK ").repeated(8).trimmed();
    QString received = k;
    // A group with its space takes six characters, so these are the first letters of the first
    // four groups.
    for (int i : {0, 6, 12, 18})
        received[i] = QLatin1Char('X');
    store.AddCheck(Check(k + QStringLiteral(" MMMMM RRRRR RRRRR"), received + QStringLiteral(" MXXXM RRXRR RRRXR"),
                         now.addSecs(-60)));
    QStringList ranked;
    for (const WeakSymbol& weak : store.WeakestSymbols(now.addDays(-1), 5, 8))
        ranked << QStringLiteral("%1 %2/%3").arg(weak.symbol).arg(weak.errors).arg(weak.sent);
    EXPECT_EQ(ranked, (QStringList{"M 3/5", "R 2/10", "K 4/40"}));
}

// Replacing a record has to take it out of the sums of its own day before the new one is added.
// Play 2 moves from 10 to 11 March, and play 3 changes its origin and text type as well as its
// errors.
TEST_F(HistoryStoreTest, TheDaySumsFollowEveryCheckWrittenAndReplaced)
{
    // A fixed noon keeps the check one minute later on the same day, whenever the test runs.
    const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    {
        HistoryStore store(path);
        store.AddPlayCheck(Check(QStringLiteral("ABCDE"), QStringLiteral("ABXDE"), noon), 1);
        store.AddPlayCheck(Check(QStringLiteral("ABCDE FGH"), QStringLiteral("AXCD FGH"), noon.addSecs(60)), 2);
        // The same play checked again the next day: the record it replaces
        // leaves its own day's sums.
        store.AddPlayCheck(Check(QStringLiteral("ABCDE FGH"), QStringLiteral("ABCDE FGH"), noon.addDays(1)), 2);
        CheckRecord given = Check(QStringLiteral("ZZZ"), QStringLiteral("ZZY"), noon.addDays(1));
        given.origin = TextOrigin::Given;
        // A given text has no type, so it would be summed in a row of its own. That row must
        // disappear when the check is replaced.
        given.textType.reset();
        store.AddPlayCheck(given, 3);
        store.AddPlayCheck(Check(QStringLiteral("ZZZ"), QStringLiteral("ZYY"), noon.addDays(1)), 3); // replaces it
    }
    OtherProgram other(path);
    EXPECT_EQ(DaySumsOutOfStep(other), 0);
    // Left are play 1 on the first day and plays 2 and 3 on the second, all automatic and of one
    // type: one row a day. A row left by the replaced given text would make it three.
    EXPECT_EQ(other.Value(QStringLiteral("SELECT COUNT(*) FROM check_days")).toInt(), 2);
    // ZYY in place of ZZZ is Z taken for Y twice. The one confusion of the replaced ZZY must not
    // be added to it.
    EXPECT_EQ(other.Value(QStringLiteral("SELECT times FROM confusion_days WHERE symbol = 'Z'")).toInt(), 2);
}

// Sums by day cannot tell 11:59 from 12:00. B and C fall on the same day on either side of the
// given time, so the first day has to be counted from its single checks.
TEST_F(HistoryStoreTest, WeakestSymbolsCountTheFirstDayFromTheTimeGiven)
{
    HistoryStore store(path);
    const QDateTime since(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    // Each check gets one symbol wrong: those before `since` must not count,
    // whether of its own day or of the day before.
    const struct {
        const char* symbol;
        QDateTime time;
        bool counts;
    } checks[] = {
        {"A", since.addDays(-1), false},
        {"B", since.addSecs(-60), false},
        {"C", since, true},
        {"D", since.addSecs(11 * 3600 + 59 * 60), true}, // 23:59 of the same day
        {"E", since.addDays(2), true},
    };
    for (const auto& check : checks) {
        const QString symbol = QString::fromLatin1(check.symbol);
        // Five sent with the last received as Q: one error each, and just enough to meet the
        // minimum of five.
        store.AddCheck(Check(symbol.repeated(5), symbol.repeated(4) + QLatin1Char('Q'), check.time));
    }
    QStringList counted;
    for (const WeakSymbol& weak : store.WeakestSymbols(since, 5, 8)) {
        counted << weak.symbol;
        EXPECT_EQ(weak.sent, 5) << weak.symbol.toStdString();
        ASSERT_EQ(weak.confusions.size(), 1u);
        EXPECT_EQ(weak.confusions[0].received, QStringLiteral("Q"));
    }
    // The symbols have the same rate, so their order is not part of what is tested.
    counted.sort();
    QStringList expected;
    for (const auto& check : checks)
        if (check.counts)
            expected << QString::fromLatin1(check.symbol);
    EXPECT_EQ(counted, expected);
}

// The band a check was heard on is kept beside it, and only when there was
// one; a history of the version before gains the table and keeps its checks.
TEST_F(HistoryStoreTest, KeepsTheBandOfACheckBesideItFromEveryEarlierVersion)
{
    for (const bool fromTheVersionBefore : {false, true}) {
        SCOPED_TRACE(fromTheVersionBefore ? "from the version before" : "new");
        QFile::remove(path);
        {
            HistoryStore store(path);
            store.AddCheck(Check(QStringLiteral("AAAAA"), QStringLiteral("AAAAA")));
        }
        if (fromTheVersionBefore) {
            OtherProgram other(path);
            // Without the table and with the number one lower, the file looks as the version
            // before left it. The next store to write has to create the table again.
            ASSERT_TRUE(other.Exec(QStringLiteral("DROP TABLE check_conditions")));
            ASSERT_TRUE(other.Exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion - 1)));
        }
        TransmissionSettings settings;
        settings.band = band::FindPreset("evening40")->settings;
        const ReceptionScore score = ScoreReception("BBBBB", "BBBBD");
        HistoryStore store(path);
        store.AddCheck(MakeCheckRecord(settings, TextOrigin::Automatic, "BBBBB", "BBBBD", score));
        // A band without a signal-to-noise ratio: the column must then hold no number, rather than
        // a zero that would read as a measured value.
        settings.band.snrDb.reset();
        store.AddCheck(MakeCheckRecord(settings, TextOrigin::Automatic, "CCCCC", "CCCCD", score));
        EXPECT_EQ(store.CheckCount(), 3);
        // Opens and closes its connection within the call, so the test can use one again later.
        // isNull holds for an empty column and for a check without a row alike.
        const auto conditionOf = [&](const char* sent, const char* column) {
            OtherProgram other(path);
            return other.Value(QStringLiteral("SELECT c.%1 FROM check_conditions c JOIN checks k ON k.id = c.check_id "
                                              "WHERE k.sent = '%2'")
                                   .arg(QString::fromLatin1(column), QString::fromLatin1(sent)));
        };
        EXPECT_EQ(conditionOf("BBBBB", "band").toString().toStdString(),
                  band::BandText(band::FindPreset("evening40")->settings));
        EXPECT_EQ(conditionOf("BBBBB", "snr").toDouble(), 6.0);
        EXPECT_TRUE(conditionOf("CCCCC", "snr").isNull());
        EXPECT_TRUE(conditionOf("AAAAA", "band").isNull()) << "a check without a band has no conditions";
        // Replaces CCCCC, the last check, with one that has no band. Afterwards BBBBB alone has
        // conditions, so no row may be left behind for the removed check.
        store.ReplaceLastCheck(Check(QStringLiteral("DDDDD"), QStringLiteral("DDDDD")));
        OtherProgram other(path);
        EXPECT_EQ(other.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
        EXPECT_EQ(other.Value(QStringLiteral("SELECT COUNT(*) FROM check_conditions")).toInt(), 1)
            << "a check's band goes with it";
    }
}

// Results are taken from a current history, which is then cut back to version 1. After the
// migration the same questions must get the same answers, so the sums have to be computed from the
// checks already there.
TEST_F(HistoryStoreTest, AHistoryOfTheFirstVersionGainsItsDaySums)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<WeakSymbol> weakestBefore;
    std::vector<ProgressPoint> daysBefore;
    {
        HistoryStore store(path);
        store.AddCheck(Check(QStringLiteral("BBBBB CCCCC"), QStringLiteral("BDBDB CCCC"), now.addDays(-3)));
        store.AddCheck(Check(QStringLiteral("BBBBB"), QStringLiteral("BBBBD"), now.addDays(-2)));
        store.AddCheck(Check(QStringLiteral("CCCCC"), QStringLiteral("CCCCC"), now));
        weakestBefore = store.WeakestSymbols(now.addDays(-30), 5, 8);
        // With a limit of one point, three checks are too many to be drawn singly and come back as
        // the means of their days.
        daysBefore = store.Progress({}, 1);
    }
    {
        // What the first version of the schema held: the same checks, no sums.
        OtherProgram other(path);
        // Removes what later versions added and sets the number back last, so the next opening for
        // writing runs the steps from 1 onwards.
        for (const char* statement : {"DROP TRIGGER check_joins_its_day", "DROP TRIGGER tally_joins_its_day",
                                      "DROP TRIGGER confusion_joins_its_day", "DROP TRIGGER check_leaves_its_day",
                                      "DROP TABLE check_days", "DROP TABLE symbol_days", "DROP TABLE confusion_days",
                                      "DROP INDEX checks_by_kind", "DROP TABLE course_attempt_symbols",
                                      "DROP TABLE course_attempts", "DROP TABLE course_ladders",
                                      "DROP TABLE check_conditions",
                                      "PRAGMA user_version = 1"})
            ASSERT_TRUE(other.Exec(QString::fromLatin1(statement))) << statement;
    }
    HistoryStore store(path);
    const std::vector<WeakSymbol> weakest = store.WeakestSymbols(now.addDays(-30), 5, 8);
    ASSERT_EQ(weakest.size(), weakestBefore.size());
    for (std::size_t i = 0; i < weakest.size(); ++i) {
        EXPECT_EQ(weakest[i].symbol, weakestBefore[i].symbol);
        EXPECT_EQ(weakest[i].sent, weakestBefore[i].sent);
        EXPECT_EQ(weakest[i].errors, weakestBefore[i].errors);
        EXPECT_EQ(weakest[i].confusions.size(), weakestBefore[i].confusions.size());
    }
    const std::vector<ProgressPoint> days = store.Progress({}, 1);
    // The limit of one decides between checks and days; it does not cut the days, so three come
    // back.
    ASSERT_EQ(days.size(), 3u);
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i].time, daysBefore[i].time);
        EXPECT_EQ(days[i].speed, daysBefore[i].speed);
        EXPECT_EQ(days[i].permilleRight, daysBefore[i].permilleRight);
    }
    store.AddCheck(Check(QStringLiteral("BBBBB"), QStringLiteral("BBBBB"), now)); // summed from now on too
    OtherProgram other(path);
    EXPECT_EQ(other.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(DaySumsOutOfStep(other), 0);
}

// The export as it streams from the stored rows.
QByteArray StoredCsv(HistoryStore& store)
{
    QByteArray csv = CsvHeader();
    // Returning true asks for the next row.
    store.ForEachStoredCheck({}, [&](const StoredCheck& check) {
        AppendCsvRow(check, csv);
        return true;
    });
    return csv;
}

// Builds a version 2 file by hand, exports it, then lets a writing store migrate it. The old rows
// must export byte for byte as before, the new kinds of record must fit beside them, and a copy of
// the old file must remain.
TEST_F(HistoryStoreTest, AHistoryOfTheSecondVersionKeepsItsRecordsAndACopyAndGainsDrillsAndStoppedTexts)
{
    const QDateTime then = QDateTime::currentDateTimeUtc().addDays(-1);
    {
        // The second version, as its program wrote it: no drill origin, no
        // stopped texts.
        QDir().mkpath(QFileInfo(path).absolutePath());
        OtherProgram other(path);
        ASSERT_TRUE(other.Exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        // Migrate needs a query on the same connection, which is found again by its name.
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("other-program")));
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN")));
        // Runs the schema steps from an empty file up to version 2 and stops there, so the table
        // layout comes from the real migration code.
        Migrate(query, 0, 2);
        ASSERT_TRUE(query.exec(QStringLiteral("COMMIT")));
        int id = 0;
        // The second text begins with an equals sign, so the comparison covers a field that the
        // export has to neutralise.
        for (const auto& [sent, received] : {std::pair("ABCDE FGHIJ", "ABDE FGHIK"), std::pair("=1+2", "=1+2")}) {
            ++id;
            ASSERT_TRUE(other.Exec(QStringLiteral(
                "INSERT INTO checks (time, origin, text_type, text_number, speed, speed_system, pause_factor, "
                "group_count, group_size, symbol_selection, symbols, errors, errors_at_most, positional_differences, "
                "sent, received) VALUES ('%1', 'automatic', 0, '0042', 60, 'cpm', 3, 2, 5, NULL, 10, 2, 0, 4, "
                "'%2', '%3')").arg(IsoTime(then.addSecs(id)), QLatin1String(sent), QLatin1String(received))));
            // These errors are not worked out from the texts. They are there to show that the rows
            // beside a check survive the migration.
            ASSERT_TRUE(other.Exec(QStringLiteral("INSERT INTO symbol_tallies VALUES (%1, 'C', 1, 0, 1)").arg(id)));
            ASSERT_TRUE(other.Exec(QStringLiteral("INSERT INTO confusions VALUES (%1, 'J', 'K', 1)").arg(id)));
        }
    }
    QByteArray exportBefore;
    QByteArray csvBefore;
    {
        // Opened for reading, so the file stays at version 2 while the exports to compare with are
        // made.
        HistoryStore reader(path, HistoryStore::kDefaultWaitMilliseconds, HistoryStore::Use::Reading);
        exportBefore = StoredCsv(reader);
        csvBefore = ChecksAsCsv(reader.Checks());
        ASSERT_EQ(reader.Checks().size(), 2u);
    }

    HistoryStore store(path);
    CheckRecord drill = Check(QStringLiteral("ABABA"), QStringLiteral("ABA"));
    drill.origin = TextOrigin::Drill;
    drill.stoppedEarly = true;
    store.AddPlayCheck(drill, 7);
    store.AddPlayCheck(drill, 7); // a correction: its tallies go with the record it replaces

    const std::vector<CheckRecord> checks = store.Checks();
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].origin, TextOrigin::Drill);
    EXPECT_TRUE(checks[0].stoppedEarly);
    EXPECT_FALSE(checks[1].stoppedEarly);
    // The newest check comes first, so the two old ones have moved to places 1 and 2.
    EXPECT_EQ(ChecksAsCsv({checks[1], checks[2]}), csvBefore);
    const QByteArray exportAfter = StoredCsv(store);
    // The new row stands directly after the header. The header is cut from the earlier export, and
    // the rest must follow unchanged.
    EXPECT_EQ(exportAfter, CsvHeader() + CsvRow(checks[0]) + exportBefore.mid(CsvHeader().size()));

    OtherProgram other(path);
    EXPECT_EQ(other.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT COUNT(*) FROM symbol_tallies WHERE check_id IN (1, 2)")).toInt(), 2);
    // Looks for tallies whose check no longer exists. The corrected drill would leave some if its
    // record were removed without them.
    EXPECT_EQ(other.Value(QStringLiteral("SELECT COUNT(*) FROM symbol_tallies t LEFT JOIN checks c ON c.id = "
                                         "t.check_id WHERE c.id IS NULL")).toInt(), 0);
    EXPECT_EQ(DaySumsOutOfStep(other), 0);

    // The copy beside it is the second version as it was.
    const QString copy = MigrationCopyPath(path, 2);
    ASSERT_TRUE(QFileInfo::exists(copy));
    // Reading keeps the copy itself from being migrated by the test.
    HistoryStore reader(copy, HistoryStore::kDefaultWaitMilliseconds, HistoryStore::Use::Reading);
    EXPECT_EQ(StoredCsv(reader), exportBefore);
}

LessonRecord Lesson(const char* ladder, int lesson, const CheckRecord& check)
{
    // Passing from 900 of 1000 is this helper's own limit. With 800 the ladder stays at its
    // lesson, with 1000 it moves to the next one.
    const int permille = check.score.PermilleRight();
    const bool passed = permille >= 900;
    return {QString::fromLatin1(ladder), lesson, 100, 75, permille, passed, passed ? lesson + 1 : lesson};
}

// An attempt writes an ordinary check and moves the standing of its ladder. The two ladders are
// independent of each other: passing lesson 1 of one leaves the other at lesson 3.
TEST_F(HistoryStoreTest, ALessonAttemptIsACheckAndMovesItsLadder)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    HistoryStore store(path);
    // Two of ten symbols are wrong, both of them M received as T: 800 of 1000.
    const CheckRecord failed = Check(QStringLiteral("KMKMK MMKKM"), QStringLiteral("KMKMK MTKKT"), now.addSecs(-60));
    const CheckRecord passed = Check(QStringLiteral("KMKMK MMKKM"), QStringLiteral("KMKMK MMKKM"), now);
    store.AddLessonAttempt(failed, Lesson("latin", 1, failed));
    store.AddLessonAttempt(passed, Lesson("latin", 1, passed));
    const CheckRecord cyrillic = Check(QStringLiteral("КМККМ"), QStringLiteral("КМКК"), now);
    store.AddLessonAttempt(cyrillic, Lesson("cyrillic", 3, cyrillic));
    // A check of the same text afterwards is a record of its own.
    store.AddCheck(Check(QStringLiteral("КМККМ"), QStringLiteral("КМККМ"), now));

    EXPECT_EQ(store.CheckCount(), 4);
    const std::vector<LadderStanding> standings = store.CourseStandings();
    ASSERT_EQ(standings.size(), 2u);
    // The standings come in the order of the ladders' names, not in the order of the attempts.
    EXPECT_EQ(standings[0].ladder, QStringLiteral("cyrillic"));
    EXPECT_EQ(standings[0].lesson, 3);
    // Four of five symbols right. The attempt failed, so the ladder is still at lesson 3 and this
    // is its best result there.
    EXPECT_EQ(standings[0].bestPermille, 800);
    EXPECT_EQ(standings[1].ladder, QStringLiteral("latin"));
    EXPECT_EQ(standings[1].lesson, 2);
    EXPECT_EQ(standings[1].bestPermille, 0) << "no attempt at the lesson the ladder is at yet";

    const std::vector<LessonPoint> attempts = store.LessonAttempts(QStringLiteral("latin"));
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].permilleRight, 800);
    EXPECT_FALSE(attempts[0].passed);
    EXPECT_EQ(attempts[1].permilleRight, 1000);
    EXPECT_TRUE(attempts[1].passed);

    OtherProgram other(path);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT wrong FROM course_attempt_symbols s JOIN course_attempts a "
                                         "ON a.id = s.attempt_id WHERE a.permille_right = 800 AND a.ladder = "
                                         "'latin' AND s.symbol = 'M'"))
                  .toInt(),
              2);
    // Three attempts with a check each. The fourth check was recorded without a lesson and has no
    // attempt.
    EXPECT_EQ(other.Value(QStringLiteral("SELECT COUNT(DISTINCT check_id) FROM course_attempts")).toInt(), 3);
}

// A blank text is refused before anything is written. The second attempt fails in the middle of
// the write, and neither its check nor the ladder's move may remain.
TEST_F(HistoryStoreTest, ABlankOrUnwritableAttemptLeavesTheCourseAsItWas)
{
    HistoryStore store(path);
    const CheckRecord first = Check(QStringLiteral("KMKMK"), QStringLiteral("KMKMK"));
    store.AddLessonAttempt(first, Lesson("latin", 1, first));
    const CheckRecord blank = Check(QStringLiteral("KMKMK"), QStringLiteral(" \n"));
    EXPECT_THROW(store.AddLessonAttempt(blank, Lesson("latin", 2, blank)), Error);
    {
        // Another program holds the file: the write gives up and rolls back.
        OtherProgram other(path);
        // The trigger refuses the attempt's row and nothing else. The check itself could be
        // written, so a count that stays at 1 shows that both belong to one transaction. The
        // trigger remains in the file after this connection is closed.
        ASSERT_TRUE(other.Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON course_attempts "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    const CheckRecord second = Check(QStringLiteral("KMKMK"), QStringLiteral("KMKMK"));
    EXPECT_THROW(store.AddLessonAttempt(second, Lesson("latin", 2, second)), Error);
    EXPECT_EQ(store.CheckCount(), 1) << "the attempt's check went with it";
    const std::vector<LadderStanding> standings = store.CourseStandings();
    ASSERT_EQ(standings.size(), 1u);
    // Lesson 2 was reached by the first attempt. No attempt at it was recorded, so there is no
    // best result.
    EXPECT_EQ(standings[0].lesson, 2);
    EXPECT_EQ(standings[0].bestPermille, 0);
}

// The version before the course's tables: drills and stopped texts, no course.
constexpr int kVersionBeforeTheCourse = 3;

// First a reading store must get along with the old tables and change nothing. Then the first
// write migrates the file and puts a copy of it, with the old number, beside it.
TEST_F(HistoryStoreTest, AHistoryOfTheVersionBeforeTheCourseIsMigratedInPlaceWithACopyKept)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    {
        HistoryStore store(path);
        store.AddCheck(Check(QStringLiteral("BBBBB CCCCC"), QStringLiteral("BDBDB CCCC"), now.addDays(-1)));
    }
    {
        OtherProgram other(path);
        for (const char* statement : {"DROP TABLE course_attempt_symbols", "DROP TABLE course_attempts",
                                      "DROP TABLE course_ladders", "DROP TABLE check_conditions"})
            ASSERT_TRUE(other.Exec(QString::fromLatin1(statement))) << statement;
        ASSERT_TRUE(other.Exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersionBeforeTheCourse)));
    }
    {
        HistoryStore reader(path, HistoryStore::kDefaultWaitMilliseconds, HistoryStore::Use::Reading);
        EXPECT_TRUE(reader.CourseStandings().empty()) << "read as it is, without its course";
        EXPECT_EQ(reader.CheckCount(), 1);
    }
    // Reading has not started a migration, so there is no copy yet.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.version-*")}, QDir::Files).size(), 0);

    HistoryStore store(path);
    const CheckRecord attempt = Check(QStringLiteral("KMKMK"), QStringLiteral("KMKMK"), now);
    store.AddLessonAttempt(attempt, Lesson("latin", 1, attempt));
    EXPECT_EQ(store.CheckCount(), 2);
    ASSERT_EQ(store.CourseStandings().size(), 1u);

    const QStringList copies =
        QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(MigrationCopyPath(path, kVersionBeforeTheCourse)).fileName()}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    // Read through the plain connection, which shows the tables as they are and cannot migrate
    // them.
    OtherProgram old(QFileInfo(path).absolutePath() + QLatin1Char('/') + copies.front());
    EXPECT_EQ(old.Value(QStringLiteral("PRAGMA user_version")).toInt(), kVersionBeforeTheCourse);
    EXPECT_EQ(old.Value(QStringLiteral("SELECT received FROM checks")).toString(), QStringLiteral("BDBDB CCCC"));
    // An invalid value means no row: the copy does not have the course's tables.
    EXPECT_FALSE(old.Value(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'course_ladders'")).isValid());
}

// Goes through the filters by kind of text, the change from single checks to days, and the record
// of a competition.
TEST_F(HistoryStoreTest, ProgressFilterAndCompetitions)
{
    HistoryStore store(path);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.AddCheck(Check(QStringLiteral("ABCD"), QStringLiteral("ABC"), now.addDays(-2)));
    CheckRecord given = Check(QStringLiteral("XYZ"), QStringLiteral("XYZ"), now);
    given.origin = TextOrigin::Given;
    given.textType.reset();
    store.AddCheck(given);
    EXPECT_EQ(store.Progress({}, 100).size(), 2u);
    const auto cyrillic = store.Progress({ProgressFilter::Kind::TextType, 1, {}}, 100);
    ASSERT_EQ(cyrillic.size(), 1u);
    // ABCD received as ABC is three right of four.
    EXPECT_EQ(cyrillic[0].permilleRight, 750);
    // The given text has no type. It must not be taken for type 0 either.
    EXPECT_EQ(store.Progress({ProgressFilter::Kind::TextType, 0, {}}, 100).size(), 0u);
    EXPECT_EQ(store.Progress({ProgressFilter::Kind::Given, 0, {}}, 100).size(), 1u);
    store.AddCheck(Check(QStringLiteral("AB"), QStringLiteral("AB"), now.addSecs(-60)));
    EXPECT_EQ(store.Progress({}, 3).size(), 3u); // as many checks as the limit: each its own point
    const auto days = store.Progress({}, 2); // three checks over two days, drawn as days
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].permilleRight, 750); // ABCD received as ABC
    EXPECT_EQ(days[1].permilleRight, 1000);

    // The first text was received whole, the second broke off after one letter. So 100 is the
    // highest speed passed, and one step of the two counts.
    const std::vector<SoundedText> texts = {{"OOOOO 100 ABCDE", 100, false}, {"OOOOO 110 FGHIJ KLMNO", 110, false}};
    store.AddCompetition({now, ScoreCompetition(texts, "OOOOO 100 ABCDE\n\nOOOOO 110 F")});
    const std::vector<CompetitionPoint> competitions = store.Competitions();
    ASSERT_EQ(competitions.size(), 1u);
    EXPECT_EQ(competitions[0].highestPassed, 100);
    OtherProgram other(path);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT SUM(passed) FROM competition_steps")).toInt(), 1);
}

// Each check of a period is a point with what the chart says of it; the
// days of a period beyond the limit are its days' means.
TEST_F(HistoryStoreTest, ProgressOfAPeriodKeepsEachChecksFacts)
{
    HistoryStore store(path);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.AddCheck(Check(QStringLiteral("OLD"), QStringLiteral("OLD"), now.addDays(-40)));
    store.AddCheck(Check(QStringLiteral("WEEK"), QStringLiteral("WEK"), now.addDays(-5)));
    store.AddCheck(Check(QStringLiteral("HOUR"), QStringLiteral("HOUR"), now.addSecs(-3600)));
    // The checks are 40 days, 5 days and one hour old, so a day holds one, a week and a month two,
    // and the whole history three.
    struct Case {
        int days; // 0: the whole history
        std::size_t checks;
    } const cases[] = {{1, 1}, {7, 2}, {30, 2}, {0, 3}};
    for (const Case& c : cases) {
        ProgressFilter filter;
        // Left unset, since stands for no lower bound.
        if (c.days > 0)
            filter.since = now.addDays(-c.days);
        const auto points = store.Progress(filter, 100);
        ASSERT_EQ(points.size(), c.checks) << c.days;
        // Written as i + 1 < size because size is unsigned: subtracting one from an empty result
        // would wrap round.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            EXPECT_LT(points[i].time, points[i + 1].time);
    }
    ProgressFilter week;
    week.since = now.addDays(-7);
    const auto points = store.Progress(week, 100);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].symbols, 4);
    EXPECT_EQ(points[0].errors, 1);
    EXPECT_EQ(points[0].origin, TextOrigin::Automatic);
    EXPECT_EQ(points[0].textType, 1);
    EXPECT_EQ(points[0].textNumber, QStringLiteral("1234"));
    // A limit below the number of checks turns the same period into one mean a day. Such a point
    // has no origin and is placed at noon.
    const auto days = store.Progress(week, 1);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_FALSE(days[0].origin.has_value()); // a day's mean is no check of its own
    EXPECT_EQ(days[0].time.time(), QTime(12, 0));
}

// A text stopped before its end is no point of the progress unless asked
// for, whether each check is drawn or the days' means, over a period or all.
TEST_F(HistoryStoreTest, ProgressLeavesOutTextsStoppedEarlyUnlessAskedFor)
{
    HistoryStore store(path);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime noon(now.date().addDays(-1), QTime(12, 0), Qt::UTC); // of yesterday: one day whatever the hour
    store.AddCheck(Check(QStringLiteral("ABCD"), QStringLiteral("ABCD"), noon.addDays(-1)));
    store.AddCheck(Check(QStringLiteral("XYZW"), QStringLiteral("XYZW"), noon));
    // One symbol right of four gives 250. It falls on the same day as XYZW with 1000, so the day's
    // mean is 625 with it and 1000 without it.
    CheckRecord stopped = Check(QStringLiteral("EFGH"), QStringLiteral("E"), noon.addSecs(60));
    stopped.stoppedEarly = true;
    store.AddCheck(stopped);
    // Eight cases: with and without stopped texts, over a period and over the whole history, as
    // checks and as days. With a limit of 1 there are two points either way, so the value of the
    // last one shows whether the stopped text was counted.
    struct Case {
        bool withStopped;
        bool period;
        int mostPoints;
        std::size_t points;
        int lastPermille;
    } const cases[] = {
        // Each check.
        {false, false, 100, 2, 1000}, {true, false, 100, 3, 250}, {false, true, 100, 2, 1000}, {true, true, 100, 3, 250},
        // The days' means: today's of XYZW alone, or of XYZW and E of EFGH.
        {false, false, 1, 2, 1000}, {true, false, 1, 2, 625}, {false, true, 1, 2, 1000}, {true, true, 1, 2, 625},
    };
    for (const Case& c : cases) {
        ProgressFilter filter;
        filter.withStoppedEarly = c.withStopped;
        if (c.period)
            filter.since = now.addDays(-7);
        const auto points = store.Progress(filter, c.mostPoints);
        ASSERT_EQ(points.size(), c.points) << c.withStopped << c.period << c.mostPoints;
        // Points run from the oldest to the newest, so the last one belongs to the day of the
        // stopped text.
        EXPECT_EQ(points.back().permilleRight, c.lastPermille) << c.withStopped << c.period << c.mostPoints;
    }
}

// B is sent five times in each check. The first week has one B replaced and one dropped, which
// makes 2 of 10. A week without errors is still listed, but a symbol that was not sent has no
// weeks.
TEST_F(HistoryStoreTest, WeeklyErrorsOfASymbolCountDroppedAndReplacedByItsWeeks)
{
    HistoryStore store(path);
    // Monday 7 and Sunday 13 December are one week, Monday 14 the next.
    const auto at = [](int day) { return QDateTime(QDate(2026, 12, day), QTime(10, 0), Qt::UTC); };
    store.AddCheck(Check(QStringLiteral("BBBBB"), QStringLiteral("BDBBB"), at(7)));  // replaced
    store.AddCheck(Check(QStringLiteral("BBBBB C"), QStringLiteral("BBBB C"), at(13))); // dropped
    store.AddCheck(Check(QStringLiteral("BBBBB"), QStringLiteral("BBBBB"), at(14)));
    const std::vector<WeekRate> weeks = store.WeeklyErrors(QStringLiteral("B"));
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].monday, QDate(2026, 12, 7));
    EXPECT_EQ(weeks[0].sent, 10);
    EXPECT_EQ(weeks[0].errors, 2);
    EXPECT_EQ(weeks[1].monday, QDate(2026, 12, 14));
    EXPECT_EQ(weeks[1].errors, 0);
    EXPECT_TRUE(store.WeeklyErrors(QStringLiteral("Z")).empty());
}

// Fills the history with 30 checks and keeps what the whole list gives as CSV. The exporter, which
// writes to a file and reports progress, must produce the same bytes.
class CsvExportTest : public HistoryStoreTest {
protected:
    void SetUp() override
    {
        HistoryStore store(path);
        const QDateTime start = QDateTime::currentDateTimeUtc();
        // The sent texts differ and the times are a second apart, so no check replaces another and
        // the order is certain. Each received text has an equals sign, a comma and quotes, so each
        // row needs quoting.
        for (int i = 0; i < 30; ++i)
            store.AddCheck(Check(QStringLiteral("TEXT %1").arg(i), QStringLiteral("=TEXT, \"%1\"").arg(i),
                                 start.addSecs(i)));
        expected = ChecksAsCsv(store.Checks());
    }

    static QByteArray Contents(const std::filesystem::path& file)
    {
        QFile in(QString::fromStdString(file.string()));
        // The words in brackets keep a file that cannot be opened apart from an empty one.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }

    // The folder "out" is not created here, so each test makes it before it exports.
    std::filesystem::path target = (folder.filePath(QStringLiteral("out")) + QStringLiteral("/checks.csv")).toStdString();
    QByteArray expected;
};

TEST_F(CsvExportTest, AWorkerThreadWritesWhatTheWholeHistoryGives)
{
    QDir().mkpath(folder.filePath(QStringLiteral("out")));
    std::vector<std::pair<int, int>> told;
    bool done = false;
    // The exporter is made inside the thread that uses it, because a Qt database connection may be
    // used only in the thread that created it.
    std::thread worker([&] {
        CsvExport exporter(path);
        done = exporter.WriteTo(target, [&](int written, int total) { told.emplace_back(written, total); });
    });
    // After the join the results can be read without a lock.
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(Contents(target), expected);
    ASSERT_FALSE(told.empty());
    // Progress begins with nothing written and the full total, and ends when the two are equal.
    EXPECT_EQ(told.front(), std::make_pair(0, 30));
    EXPECT_EQ(told.back(), std::make_pair(30, 30));
}

// Cancels from within the progress callback. WriteTo then returns false, and the old target must
// still hold its former bytes.
TEST_F(CsvExportTest, ACancelledExportLeavesTheFileAsItWasAndNothingBeside)
{
    const QString out = folder.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    Put(QString::fromStdString(target.string()), "OLD");
    CsvExport exporter(path);
    EXPECT_FALSE(exporter.WriteTo(target, [&](int, int) { exporter.Cancel(); }));
    EXPECT_EQ(Contents(target), "OLD");
    // Hidden entries are listed too, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"checks.csv"});
}

// Adds a check from within the export, at the first progress call. It is dated a day ahead and
// would stand first in the list, so the export must keep to the state it began with, although the
// record itself is in the history afterwards.
TEST_F(CsvExportTest, ACheckRecordedWhileItRunsIsNotHalfInIt)
{
    QDir().mkpath(folder.filePath(QStringLiteral("out")));
    HistoryStore writer(path);
    CsvExport exporter(path);
    ASSERT_TRUE(exporter.WriteTo(target, [&](int written, int) {
        if (written == 0)
            writer.AddCheck(Check(QStringLiteral("LATE"), QStringLiteral("LATE"),
                                  QDateTime::currentDateTimeUtc().addDays(1)));
    }));
    EXPECT_EQ(Contents(target), expected); // the history as it was when the export began
    EXPECT_EQ(writer.CheckCount(), 31);
}

TEST(HistoryCsv, TheHeaderAndEveryColumnInItsPlace)
{
    CheckRecord record = Check(QStringLiteral("ABCD"), QStringLiteral("ABC"),
                               QDateTime(QDate(2024, 3, 1), QTime(8, 30), Qt::UTC));
    const QString csv = QString::fromUtf8(ChecksAsCsv({record}));
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("time,origin,text_type,")));
    // The empty field between 5 and 4 is the symbol selection, which this record does not have.
    // After it come 4 symbols, 1 error, 0 for the errors-at-most mark and 1 positional difference.
    EXPECT_EQ(lines[1], QStringLiteral("2024-03-01T08:30:00Z,automatic,1,1234,50,cpm,3,50,5,,4,1,0,1,ABCD,ABC"));
    // The row ends with a line break of its own, so the split gives the header, the row and an
    // empty string.
    EXPECT_EQ(lines.size(), 3);
}

// How a received text comes out as the last field of its row.
QString ReceivedField(const QString& received)
{
    const QString row = QString::fromUtf8(CsvRow(Check(QStringLiteral("ABC"), received)));
    const QString start = QStringLiteral(",ABC,");
    // The field starts after the sent text, which is ABC here, and the last two characters are the
    // row's line break.
    return row.mid(row.lastIndexOf(start) + start.size()).chopped(2);
}

// A comma, a quote or a line break puts the field in quotes, with quotes inside doubled. A field
// that starts with =, +, -, @, a tab or a carriage return also gets an apostrophe in front, so
// that a spreadsheet takes it as text. Plain signed numbers are exempt: -5 stays as it is, while a
// lone minus does not.
TEST(HistoryCsv, AFieldIsQuotedForEachOfItsSignsAloneAndAFormulaIsNeutralised)
{
    const struct {
        const char* received;
        const char* field;
    } cases[] = {
        {"A,B", "\"A,B\""},
        {"A\"B", "\"A\"\"B\""},
        {"A\rB", "\"A\rB\""},
        {"A\nB", "\"A\nB\""},
        {"AB", "AB"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+CMD", "\"'+CMD\""},
        {"-CMD|X", "\"'-CMD|X\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\""},
        {"A=B", "A=B"},
        {"-5", "-5"}, // a number stays a number
        {"+12.5", "+12.5"},
        {"-", "\"'-\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReceivedField(QString::fromLatin1(c.received)), QString::fromLatin1(c.field)) << c.received;
}

} // namespace
} // namespace zorvik::history
