// SPDX-License-Identifier: GPL-3.0-or-later
// The training record in the window: the score caption after «Проверить»,
// the check in the history, the page «Статистика» with its chart, weak
// symbols, CSV export and competition score.
#include "WindowFixture.h"

#include "ui/pages/StatisticsPage.h"
#include "ui/widgets/WeakSymbolsView.h"

#include "check/ReceptionScore.h"

#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLineSeries>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTextEdit>

#include <algorithm>

// Drives a main window through typed texts and clicks, then reads the results from the controls
// and from the history store behind them. Check passes a pair of texts through the window's own
// check button, which updates the score caption and records the attempt; ShowStatistics then
// brings up the page that presents the records. Where speed, time or text type matter, records go
// straight into the store before the page is shown. The tests count on a history that is empty
// when they start, since several compare exact numbers of records or points.
class StatisticsTest : public WindowTest {
    Q_OBJECT
private:
    void Check(const QString& sent, const QString& received)
    {
        // The sent text is put in as if typed, so the check is recorded as one of a given text,
        // not of an automatic one.
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(sent);
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(received);
        window->Click("ButtonChek");
    }
    zorvik::ui::StatisticsPage& Page() { return *ControlOf<zorvik::ui::StatisticsPage>(window->form, "TabSheet9"); }
    // Indexes count from 0, so the eighth page is 7. A failing QVERIFY returns from this helper
    // and marks the test as failed, but the calling test runs on.
    void ShowStatistics() { QVERIFY(ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1")->SetCurrentIndex(8 - 1)); }

private slots:
    void theEighthPageFollowsTheProtocol()
    {
        auto& pages = *ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        // The number in the name is not the position: TabSheet9 is the page at index 7.
        QCOMPARE(pages.widget(7), ControlOf<QWidget>(window->form, "TabSheet9"));
        QCOMPARE(pages.Tab(7)->text(), QStringLiteral("Статистика"));
        QCOMPARE(pages.Tab(6)->text(), QStringLiteral("Протокол"));
    }

    void theScoreStandsBesideTheReportAndTheCheckIsRecorded()
    {
        // The first word lacks its И. The two words have 10 letters together and the space is not
        // counted, so 1 error in 10 gives 90,0 %.
        Check(QStringLiteral("ПАРИЖ ПАРИЖ"), QStringLiteral("ПАРЖ ПАРИЖ"));
        QCOMPARE(window->Find<QLabel>("LabelScore")->text(), QStringLiteral("Ошибок: 1 из 10 (90,0 %)"));
        // The score belongs to its label; the report text must stay free of it.
        QVERIFY(!ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText().contains(QStringLiteral("Ошибок")));
        // Corrected and checked again: one record, the better one.
        Check(QStringLiteral("ПАРИЖ ПАРИЖ"), QStringLiteral("ПАРИЖ ПАРИЖ"));
        QCOMPARE(window->Find<QLabel>("LabelScore")->text(), QStringLiteral("Ошибок: 0 из 10 (100,0 %)"));
        QCOMPARE(window->history.CheckCount(), 1);
        QCOMPARE(window->history.Checks().front().origin, zorvik::history::TextOrigin::Given);
        QVERIFY(window->reporter.messages.isEmpty());
    }

    void anEmptyHistoryShowsAHint()
    {
        ShowStatistics();
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), ControlOf<QLabel>(window->form, "ProgressHint"));
        Check(QStringLiteral("ABC"), QStringLiteral("ABC"));
        // The page is shown again after the check, and the chart now has to stand where the hint
        // was.
        ShowStatistics();
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), ControlOf<QChartView>(window->form, "ProgressChart"));
        const auto series = ControlOf<QChartView>(window->form, "ProgressChart")->chart()->series();
        QCOMPARE(series.size(), 2);
        // The second series holds the percentage received correctly, 100 for ABC taken as ABC; the
        // first holds the speeds, which the filter test below reads. The static_cast is valid only
        // while the chart is built from line series.
        QCOMPARE(static_cast<QLineSeries*>(series[1])->at(0).y(), 100.0);
        // Only typed texts were checked: the filter of an automatic type is empty.
        ControlOf<QComboBox>(window->form, "ProgressFilter")->setCurrentIndex(2);
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), ControlOf<QLabel>(window->form, "ProgressHint"));
    }

    // One check of each automatic type at a speed of its own (100, 110, ...
    // 150) and one typed text at 90: each item of the filter shows only its
    // own type's check.
    void eachFilterItemShowsItsOwnTextType_data()
    {
        // The item is an index into the filter box. The speeds are listed in ascending order,
        // because the test sorts what it finds before comparing.
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<qreal>>("speeds");
        QTest::newRow("all texts") << 0 << QList<qreal>{90, 100, 110, 120, 130, 140, 150};
        const char* types[] = {"latin", "cyrillic", "digits", "digits with T", "latin and digits", "everything"};
        // Item 0 is "all texts", so an automatic type stands one place further on: "digits" is
        // type 2, hence item 3, with the speed 100 + 10 * 2 = 120.
        for (int type = 0; type < 6; ++type)
            QTest::newRow(types[type]) << type + 1 << QList<qreal>{100.0 + 10 * type};
        QTest::newRow("typed texts") << 7 << QList<qreal>{90};
    }
    void eachFilterItemShowsItsOwnTextType()
    {
        QFETCH(int, item);
        QFETCH(QList<qreal>, speeds);
        // An hour back leaves room for the seven records, one minute apart: the last is at start +
        // 360 s, still in the past.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-3600);
        // -1 stands for the typed text, which has no automatic type; its textType is left as the
        // record was created.
        for (int type = -1; type < 6; ++type) {
            zorvik::history::CheckRecord record;
            record.time = start.addSecs(60 * (type + 1));
            record.origin = type < 0 ? zorvik::history::TextOrigin::Given : zorvik::history::TextOrigin::Automatic;
            if (type >= 0)
                record.textType = type;
            record.speed = type < 0 ? 90 : 100 + 10 * type;
            // A text of its own: a check of the same text again replaces the last.
            const std::string text(3, static_cast<char>('B' + type));
            // Sent and received are the same three letters, from AAA for the typed text to GGG for
            // type 5, so the score is free of errors and the records differ in text, speed and
            // time.
            record.sent = record.received = QString::fromStdString(text);
            record.score = zorvik::ScoreReception(text, text);
            // Goes to the store directly, since Check has no way to set a speed, a time or an
            // automatic type.
            window->history.AddCheck(record);
        }
        ShowStatistics();
        ControlOf<QComboBox>(window->form, "ProgressFilter")->setCurrentIndex(item);
        // Makes sure the filter found something: with no matching record the hint would be showing
        // instead of the chart.
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), ControlOf<QChartView>(window->form, "ProgressChart"));
        QList<qreal> shown;
        for (const QPointF& point : static_cast<QLineSeries*>(ControlOf<QChartView>(window->form, "ProgressChart")->chart()->series()[0])->points())
            shown << point.y();
        // The test is about which checks are shown, not about the order of their points.
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, speeds);
    }

    void theWeakestSymbolsAreTrained()
    {
        // Two of the five Б are taken as Д and one Д is missing, while Е is received without
        // error. That leaves two weak symbols, with Б ahead of Д.
        Check(QStringLiteral("БББББ ДДДДД ЕЕЕЕЕ"), QStringLiteral("БДБДБ ДДДД ЕЕЕЕЕ"));
        ShowStatistics();
        const auto& weak = ControlOf<zorvik::ui::WeakSymbolsView>(window->form, "WeakSymbols")->Symbols();
        QCOMPARE(weak.size(), std::size_t{2});
        QCOMPARE(weak[0].symbol, QStringLiteral("Б"));
        QVERIFY(zorvik::ui::WeakSymbolsView::Caption(weak[0]).contains(QStringLiteral("Б → Д: 2")));
        ControlOf<QPushButton>(window->form, "TrainWeak")->click();
        // The symbols are handed over weakest first. The button also switches the window to
        // selected symbols, which enables the field they are written to.
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoSymbols")->toPlainText(), QStringLiteral("БД"));
        QVERIFY(ControlOf<QRadioButton>(window->form, "RBSelSymbol")->isChecked());
        QVERIFY(ControlOf<QPlainTextEdit>(window->form, "MemoSymbols")->isEnabled());
        QVERIFY(ControlOf<QLabel>(window->form, "TrainWeakStatus")->text().contains(QStringLiteral("только указанные")));
    }

    void theHistoryIsExportedAsCsv()
    {
        Check(QStringLiteral("CQ"), QStringLiteral("CQ"));
        QTemporaryDir folder;
        // The scripted dialog returns this path when the export asks where to save.
        window->dialogs.answer = folder.filePath(QStringLiteral("out.csv"));
        ControlOf<QPushButton>(window->form, "ExportCsv")->click();
        QFile file(window->dialogs.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines[0].startsWith("time,origin,"));
        QVERIFY(lines[1].endsWith(",CQ,CQ\r"));
    }

    void theLastCompetitionIsScored()
    {
        ControlOf<QCheckBox>(window->form, "TrainTextNeed")->setChecked(false);
        Page().SetLastCompetition({{"OOOOO 100 ABCDE", 100, false}, {"OOOOO 110 FGHIJ KLMNO", 110, false}});
        // The blank line separates the two received messages. The first is complete; the second
        // breaks off after F, so GHIJ and KLMNO are missing: 4 + 5 = 9 errors.
        ControlOf<QPlainTextEdit>(window->form, "CompetitionReceived")->setPlainText(QStringLiteral("OOOOO 100 ABCDE\n\nOOOOO 110 F"));
        ControlOf<QPushButton>(window->form, "ScoreCompetition")->click();
        const QString result = ControlOf<QPlainTextEdit>(window->form, "CompetitionResult")->toPlainText();
        QVERIFY2(result.contains(QStringLiteral("100 зн/мин: ошибок 0 — сдан")), qPrintable(result));
        QVERIFY(result.contains(QStringLiteral("110 зн/мин: ошибок 9 — не сдан")));
        // The message at 110 was failed, so the highest speed passed is that of the first one.
        QVERIFY(result.endsWith(QStringLiteral("Наибольшая сданная скорость: 100 зн/мин")));
        const auto competitions = window->history.Competitions();
        // Scoring also stores the competition in the history, with the same highest speed as the
        // text on the page.
        QCOMPARE(competitions.size(), std::size_t{1});
        QCOMPARE(competitions[0].highestPassed, 100);
    }

    void aLockedHistoryIsReportedOnceAndTheCheckStillWorks()
    {
        // Recorded while the database is still free; this is the one check that the count at the
        // end finds.
        Check(QStringLiteral("FIRST"), QStringLiteral("FIRST"));
        {
            auto other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(window->history.Path());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, so the
            // window's connection cannot record a check until the rollback.
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            zorvik::history::HistoryStore impatient(window->history.Path(), 100);
            Q_UNUSED(impatient);
            // Two checks fail to be recorded, the first with one wrong letter and the second
            // without error. The caption has to follow the second although neither reaches the
            // history.
            for (const char* received : {"SECXND", "SECOND"})
                Check(QStringLiteral("SECOND"), QString::fromLatin1(received));
            QCOMPARE(window->Find<QLabel>("LabelScore")->text(), QStringLiteral("Ошибок: 0 из 6 (100,0 %)"));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            // The query is finished and the connection closed before the scope ends.
            // removeDatabase comes after the scope, because Qt warns that a connection is still in
            // use while a QSqlDatabase or QSqlQuery object refers to it.
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Two failed attempts, but one message: the lock is not reported again for the second
        // check.
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(window->reporter.messages[0].contains(QStringLiteral("занят другим окном")));
        QCOMPARE(window->history.CheckCount(), 1);
    }
};

QTEST_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
