// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export of a history of 100,000 checks, side by side with its peer
// in one run: `zorvik-cli history --csv` against `sqlite3 -csv` of the same
// query (medians of 5, the two alternating), each with its peak memory, and
// the window's export (CsvExport) in this process with its memory growth:
//   build/default/bench/history_csv_bench
#include "HistoryFill.h"

#include "history/CsvExport.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

// Fills a temporary history database, then times two child processes that print it as CSV and,
// last, the exporter inside this process. Fill must come first, since the three exports read the
// same file. Time runs one command and returns its duration and peak memory, and Median picks the
// run to report from each list. The in-process figures come from a clock and from two readings of
// this process's own peak.
extern char** environ;

namespace {

constexpr int kChecks = 100000;
constexpr int kRounds = 5;

// 100,000 checks of 250 symbols each, with both texts, over a year, in one
// transaction straight into the store's schema.
void Fill(const QString& path)
{
    zorvik::bench::FillHistory(path, [](QSqlDatabase& db) {
        QSqlQuery query(db);
        // The fixed seed gives the same texts and error figures on every run; only the dates move
        // with the current day.
        std::mt19937 random(4);
        const QString letters = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЬЭЮЯ0123456789");
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-365);
        // The six placeholders are time, speed, errors, positional_differences, sent and received;
        // the values bound below must keep this order.
        query.prepare(QStringLiteral("INSERT INTO checks (time, origin, text_type, text_number, speed, speed_system, "
                                     "pause_factor, group_count, group_size, symbols, errors, errors_at_most, "
                                     "positional_differences, sent, received) "
                                     "VALUES (?, 'automatic', 1, '1234', ?, 'cpm', 3, 50, 5, 250, ?, 0, ?, ?, ?)"));
        for (int i = 0; i < kChecks; ++i) {
            QString sent;
            for (int group = 0; group < 50; ++group) {
                for (int c = 0; c < 5; ++c)
                    sent += letters[static_cast<int>(random() % letters.size())];
                sent += QLatin1Char(' ');
            }
            QString received = sent;
            // One of the 300 characters (50 groups of 5 and a space) becomes X, which may also
            // fall on a space. The errors figure below is drawn separately and is not counted from
            // the texts.
            received[static_cast<int>(random() % received.size())] = QLatin1Char('X');
            // Steps of 315 s spread the checks over the year: 99,999 x 315 s is about 364.6 days,
            // so the last one still lies before now. Speeds cycle from 60 to 259.
            for (const QVariant& value :
                 {QVariant(start.addSecs(i * 315).toString(Qt::ISODate)), QVariant(60 + i % 200),
                  QVariant(static_cast<int>(random() % 20)), QVariant(1), QVariant(sent), QVariant(received)})
                query.addBindValue(value);
            query.exec();
        }
    });
}

struct Run {
    double seconds = 0;
    long peakKilobytes = 0;
};

// The command's time and peak memory, its output to /dev/null.
Run Time(const std::vector<std::string>& command)
{
    // These pointers lead into the strings of command, which outlive the child's start; the list
    // must end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected, so the child's error messages still reach the terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto began = std::chrono::steady_clock::now();
    pid_t child = 0;
    // posix_spawn does not search PATH, so the first word must be a path to the program. It
    // returns an error number and not -1, hence the test against zero.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot run %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    // wait4 hands back the usage of the child it waits for, so the runs are not mixed as they
    // would be with RUSAGE_CHILDREN.
    rusage usage {};
    ::wait4(child, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // A run that was killed or returned an error ends the benchmark, so its time never enters a
    // median.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss};
}

// Ranks the runs by time alone, and the peak memory shown is that of the run chosen: with five
// runs, the third fastest. The list is taken by value because it is sorted, and it must not be
// empty.
Run Median(std::vector<Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

// This is the highest value since the process started and it never falls, so the difference of two
// readings shows only what rose above the earlier peak.
long PeakKilobytes()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The folder and all in it are deleted when main returns; the exporter, declared later, is
    // destroyed before that.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    Fill(path);
    const std::string db = path.toStdString();
    const std::string query = "SELECT time, origin, text_type, text_number, speed, speed_system, pause_factor, "
                              "group_count, group_size, symbol_selection, symbols, errors, errors_at_most, "
                              "positional_differences, sent, received FROM checks ORDER BY time DESC, id DESC";
    std::vector<Run> ours, peer;
    for (int round = 0; round < kRounds; ++round) {
        // Taking turns lets a change in the machine's load or file cache touch both programs
        // alike.
        ours.push_back(Time({ZORVIK_CLI, "history", "--csv", "--db", db}));
        peer.push_back(Time({"/usr/bin/sqlite3", "-csv", "-header", db, query}));
    }
    const Run cli = Median(ours);
    const Run sqlite = Median(peer);
    std::printf("%d checks, medians of %d\n", kChecks, kRounds);
    std::printf("zorvik-cli history --csv  %6.3f s  peak %6.1f MB\n", cli.seconds, cli.peakKilobytes / 1024.0);
    std::printf("sqlite3 -csv              %6.3f s  peak %6.1f MB\n", sqlite.seconds, sqlite.peakKilobytes / 1024.0);
    // Above 1 the program is slower than sqlite3: 0.6 s against 0.4 s gives 1.50.
    std::printf("ratio                     %6.2f\n", cli.seconds / sqlite.seconds);

    const long before = PeakKilobytes();
    // The time covers opening the exporter as well as writing, and the output here is a real file,
    // not /dev/null.
    const auto began = std::chrono::steady_clock::now();
    zorvik::history::CsvExport exporter(path);
    exporter.WriteTo((folder.filePath(QStringLiteral("checks.csv"))).toStdString());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("CsvExport in the process  %6.3f s  growth %5.1f MB\n", seconds, (PeakKilobytes() - before) / 1024.0);
    return 0;
}
