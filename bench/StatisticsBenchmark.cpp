// SPDX-License-Identifier: GPL-3.0-or-later
// The page «Статистика» opened over a history of 100,000 checks: the
// history is made once in a temporary folder, then the page is built and
// read as the window does when it is shown; then the CSV export runs on its
// worker while the event loop's longest turn is measured. Offscreen:
//   QT_QPA_PLATFORM=offscreen build/default/bench/statistics_bench
#include "HistoryFill.h"

#include "history/HistoryStore.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/FormMessages.h"
#include "ui/form/MessageReporter.h"
#include "ui/pages/CsvExportRun.h"
#include "ui/pages/StatisticsPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int kChecks = 100000;

struct NoMessages : zorvik::ui::MessageReporter {
    void Report(const QString& message) override { std::fprintf(stderr, "%s\n", qPrintable(message)); }
};

// 100,000 checks of 250 symbols over a year, each with its tallies and a
// confusion for each symbol it got wrong, written in one transaction straight
// into the store's schema (whose triggers sum them by day).
void Fill(const QString& path)
{
    zorvik::bench::FillHistory(path, [](QSqlDatabase& db) {
        std::mt19937 random(4);
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-365);
        QSqlQuery check(db), tally(db), confusion(db);
        check.prepare(QStringLiteral("INSERT INTO checks (id, time, origin, text_type, speed, speed_system, pause_factor, "
                                     "symbols, errors, errors_at_most, positional_differences, sent, received) "
                                     "VALUES (?, ?, 'automatic', ?, ?, 'cpm', 3, 250, ?, 0, ?, 'X', 'X')"));
        tally.prepare(QStringLiteral("INSERT INTO symbol_tallies VALUES (?, ?, ?, ?, ?)"));
        confusion.prepare(QStringLiteral("INSERT INTO confusions VALUES (?, ?, ?, 1)"));
        for (int id = 1; id <= kChecks; ++id) {
            const int errors = static_cast<int>(random() % 20);
            for (const QVariant& value : {QVariant(id), QVariant(start.addSecs(id * 315).toString(Qt::ISODate)),
                                          QVariant(static_cast<int>(random() % 6)), QVariant(60 + id / 1000),
                                          QVariant(errors), QVariant(errors * 3)})
                check.addBindValue(value);
            check.exec();
            for (int s = 0; s < 26; ++s) {
                const QString symbol(QChar('A' + s));
                const int replaced = static_cast<int>(random() % 2);
                for (const QVariant& value : {QVariant(id), QVariant(symbol), QVariant(10), QVariant(replaced), QVariant(0)})
                    tally.addBindValue(value);
                tally.exec();
                if (replaced == 0)
                    continue;
                for (const QVariant& value : {QVariant(id), QVariant(symbol), QVariant(QString(QChar('A' + (s + 1) % 26)))})
                    confusion.addBindValue(value);
                confusion.exec();
            }
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    Fill(path);

    zorvik::history::HistoryStore store(path);
    zorvik::ui::QtFileDialogs dialogs;
    NoMessages reporter;
    QWidget window;
    window.resize(469, 230);
    QElapsedTimer timer;
    timer.start();
    zorvik::ui::FormMessages messages(reporter);
    zorvik::ui::StatisticsPage page(store, dialogs, messages, &window);
    page.Refresh();
    window.show();
    page.grab(); // painted once, chart included
    std::printf("page opened over %d checks in %lld ms\n", kChecks, static_cast<long long>(timer.elapsed()));
    timer.restart();
    page.Refresh();
    page.grab();
    std::printf("shown again in %lld ms\n", static_cast<long long>(timer.elapsed()));

    // Its two reads on their own, the rest being the chart's painting.
    using Page = zorvik::ui::StatisticsPage;
    timer.restart();
    store.Progress({}, Page::kMostPoints);
    std::printf("  of which the progress read %lld ms", static_cast<long long>(timer.elapsed()));
    timer.restart();
    store.WeakestSymbols(QDateTime::currentDateTimeUtc().addDays(-Page::kWeakDays), Page::kWeakMinSent,
                         Page::kWeakCount);
    std::printf(", the weakest symbols' read %lld ms\n", static_cast<long long>(timer.elapsed()));

    // The export on its worker: the longest time between two turns of the
    // event loop, which a timer of no interval asks for at every turn.
    zorvik::ui::CsvExportRun run(path, folder.filePath(QStringLiteral("history.csv")));
    QEventLoop loop;
    QElapsedTimer sinceTurn;
    qint64 longestTurn = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        longestTurn = std::max(longestTurn, sinceTurn.restart());
    });
    QObject::connect(&run, &zorvik::ui::CsvExportRun::Finished, &loop, &QEventLoop::quit);
    timer.restart();
    sinceTurn.start();
    turn.start(0);
    run.Start();
    loop.exec();
    std::printf("export of %d checks on its worker in %lld ms, the event loop's longest turn %lld ms\n", kChecks,
                static_cast<long long>(timer.elapsed()), static_cast<long long>(longestTurn));
    return 0;
}
