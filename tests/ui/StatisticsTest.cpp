// SPDX-License-Identifier: GPL-3.0-or-later
// The training record in the window: the score caption after «Проверить»,
// the check in the history, the page «Статистика» with its chart, weak
// symbols, CSV export and competition score.
#include "WindowFixture.h"

#include "ui/pages/StatisticsPage.h"
#include "ui/widgets/ProgressChart.h"
#include "ui/widgets/WeakSymbolsView.h"

#include "check/ReceptionScore.h"
#include "generator/DrillGenerator.h"
#include "generator/GroupGenerator.h"
#include "ui/form/CoreText.h"
#include "ui/form/Language.h"

#include <QAccessible>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QDateTimeAxis>
#include <QFile>
#include <QHeaderView>
#include <QLineSeries>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <set>

class StatisticsTest : public WindowTest {
    Q_OBJECT
private:
    void Check(const QString& sent, const QString& received)
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(sent);
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(received);
        window->Click("ButtonChek");
    }
    zorvik::ui::StatisticsPage& Page() { return *ControlOf<zorvik::ui::StatisticsPage>(window->form, "TabSheet9"); }
    void ShowStatistics() { QVERIFY(ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1")->SetCurrentIndex(8 - 1)); }
    zorvik::ui::ProgressChart& Chart() { return *ControlOf<zorvik::ui::ProgressChart>(window->form, "ProgressChart"); }
    QXYSeries& Series(int i) { return *static_cast<QXYSeries*>(Chart().chart()->series()[i]); }

    // `count` automatic Latin checks of four symbols, one error each, at 100
    // characters per minute and more, a minute apart up to `last`: the last
    // through the store, the others in one statement as another program
    // would write them.
    void AddChecks(int count, const QDateTime& last)
    {
        AddCheck(QStringLiteral("ABCD"), QStringLiteral("ABCX"), last);
        auto other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
        other.setDatabaseName(window->history.Path());
        QVERIFY(other.open());
        {
            QSqlQuery insert(other);
            QVERIFY2(insert.exec(QStringLiteral(
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO checks (time, origin, text_type, text_number, speed, speed_system, pause_factor, "
                         "group_count, group_size, symbol_selection, symbols, errors, errors_at_most, "
                         "positional_differences, sent, received) "
                         "SELECT strftime('%Y-%m-%dT%H:%M:%SZ', '%2', '-' || (%1 + 1 - i) || ' minutes'), 'automatic', 0, "
                         "'1234', 100 + i % 50, 'cpm', 3, 1, 4, '', 4, 1, 0, 1, 'ABCD', 'ABCX' FROM n")
                                     .arg(count - 1)
                                     .arg(last.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))),
                     qPrintable(insert.lastError().text()));
        }
        other.close();
        other = {};
        QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
    }
    // A check recorded through the store, at `time`.
    void AddCheck(const QString& sent, const QString& received, const QDateTime& time, int speed = 100)
    {
        const std::string sentText = zorvik::ui::ToCore(sent);
        const std::string receivedText = zorvik::ui::ToCore(received);
        zorvik::TransmissionSettings settings;
        auto record = zorvik::history::MakeCheckRecord(settings, zorvik::history::TextOrigin::Automatic, sentText,
                                                       receivedText, zorvik::ScoreReception(sentText, receivedText));
        record.time = time;
        record.speed = speed;
        record.textNumber = QStringLiteral("1234");
        window->history.AddCheck(record);
    }

private slots:
    void theEighthPageFollowsTheProtocol()
    {
        auto& pages = *ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        QVERIFY(pages.count() > 8);
        QCOMPARE(pages.widget(7), ControlOf<QWidget>(window->form, "TabSheet9"));
        QCOMPARE(pages.Tab(7)->text(), QStringLiteral("Статистика"));
        QCOMPARE(pages.Tab(6)->text(), QStringLiteral("Протокол"));
    }

    void theScoreStandsBesideTheReportAndTheCheckIsRecorded()
    {
        Check(QStringLiteral("ПАРИЖ ПАРИЖ"), QStringLiteral("ПАРЖ ПАРИЖ"));
        QCOMPARE(window->Find<QLabel>("LabelScore")->text(), QStringLiteral("Ошибок: 1 из 10 (90,0 %)"));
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
        ShowStatistics();
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), ControlOf<QChartView>(window->form, "ProgressChart"));
        QCOMPARE(Series(1).at(0).y(), 100.0); // the accuracy of the one check
        // Only typed texts were checked: the filter of an automatic type is empty.
        ControlOf<QComboBox>(window->form, "ProgressFilter")->setCurrentIndex(2);
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), ControlOf<QLabel>(window->form, "ProgressHint"));
    }

    // One check of each automatic type at a speed of its own (100, 110, ...
    // 150) and one typed text at 90: each item of the filter shows only its
    // own type's check.
    void eachFilterItemShowsItsOwnTextType_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<qreal>>("speeds");
        QTest::newRow("all texts") << 0 << QList<qreal>{90, 100, 110, 120, 130, 140, 150};
        const char* types[] = {"latin", "cyrillic", "digits", "digits with T", "latin and digits", "everything"};
        for (int type = 0; type < 6; ++type)
            QTest::newRow(types[type]) << type + 1 << QList<qreal>{100.0 + 10 * type};
        QTest::newRow("typed texts") << 7 << QList<qreal>{90};
    }
    void eachFilterItemShowsItsOwnTextType()
    {
        QFETCH(int, item);
        QFETCH(QList<qreal>, speeds);
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-3600);
        for (int type = -1; type < 6; ++type) {
            zorvik::history::CheckRecord record;
            record.time = start.addSecs(60 * (type + 1));
            record.origin = type < 0 ? zorvik::history::TextOrigin::Given : zorvik::history::TextOrigin::Automatic;
            if (type >= 0)
                record.textType = type;
            record.speed = type < 0 ? 90 : 100 + 10 * type;
            // A text of its own: a check of the same text again replaces the last.
            const std::string text(3, static_cast<char>('B' + type));
            record.sent = record.received = QString::fromStdString(text);
            record.score = zorvik::ScoreReception(text, text);
            window->history.AddCheck(record);
        }
        ShowStatistics();
        ControlOf<QComboBox>(window->form, "ProgressFilter")->setCurrentIndex(item);
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), ControlOf<QChartView>(window->form, "ProgressChart"));
        QList<qreal> shown;
        for (const QPointF& point : Series(0).points())
            shown << point.y();
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, speeds);
    }

    // Checks 40 days, 5 days, two hours and one hour ago: each period shows
    // its own checks, one point each, and its axis spans exactly them.
    void eachPeriodShowsItsChecksOverAnAxisOfTheirOwn_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("checks");
        QTest::newRow("day") << 0 << 2;
        QTest::newRow("week") << 1 << 3;
        QTest::newRow("month") << 2 << 3;
        QTest::newRow("all") << 3 << 4;
    }
    void eachPeriodShowsItsChecksOverAnAxisOfTheirOwn()
    {
        QFETCH(int, period);
        QFETCH(int, checks);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC); // as stored
        const QDateTime times[] = {now.addDays(-40), now.addDays(-5), now.addSecs(-7200), now.addSecs(-3600)};
        const int speeds[] = {100, 150, 200, 250};
        const char* received[] = {"ABCD", "ABCX", "ABXX", "AXXX"};
        for (int i = 0; i < 4; ++i)
            AddCheck(QStringLiteral("ABCD%1").arg(i), QString::fromLatin1(received[i]) + QString::number(i), times[i], speeds[i]);
        ShowStatistics();
        ControlOf<QComboBox>(window->form, "ProgressPeriod")->setCurrentIndex(period);
        QCOMPARE(Series(0).count(), checks);
        QCOMPARE(Series(1).count(), checks);
        const auto* time = qobject_cast<QDateTimeAxis*>(Chart().chart()->axes(Qt::Horizontal).front());
        QCOMPARE(time->min().toMSecsSinceEpoch(), times[4 - checks].toMSecsSinceEpoch());
        QCOMPARE(time->max().toMSecsSinceEpoch(), times[3].toMSecsSinceEpoch());
        // No two labels of the axis alike.
        std::set<QString> labels;
        const qint64 from = time->min().toMSecsSinceEpoch();
        const qint64 span = time->max().toMSecsSinceEpoch() - from;
        for (int tick = 0; tick < time->tickCount(); ++tick)
            labels.insert(Chart().chart()->locale().toString(
                QDateTime::fromMSecsSinceEpoch(from + span * tick / (time->tickCount() - 1)), time->format()));
        QCOMPARE(static_cast<int>(labels.size()), time->tickCount());
        // Speed and accuracy each in a band of its own, never overlapping.
        const auto fraction = [&](QXYSeries& series, const QPointF& point) {
            const auto* axis = qobject_cast<QCategoryAxis*>(series.attachedAxes()[1]);
            return (point.y() - axis->min()) / (axis->max() - axis->min());
        };
        double highestSpeed = 0, lowestAccuracy = 1;
        for (const QPointF& point : Series(0).points())
            highestSpeed = std::max(highestSpeed, fraction(Series(0), point));
        for (const QPointF& point : Series(1).points())
            lowestAccuracy = std::min(lowestAccuracy, fraction(Series(1), point));
        QVERIFY2(highestSpeed < lowestAccuracy, qPrintable(QStringLiteral("%1 %2").arg(highestSpeed).arg(lowestAccuracy)));
    }

    // Checks a week apart: the axis names days, in the window's language.
    void theChartsDatesFollowTheWindowsLanguage_data()
    {
        QTest::addColumn<zorvik::ui::Language>("language");
        QTest::addColumn<QString>("month");
        QTest::newRow("Russian") << zorvik::ui::Language::Russian << QStringLiteral("мар");
        QTest::newRow("English") << zorvik::ui::Language::English << QStringLiteral("Mar");
    }
    void theChartsDatesFollowTheWindowsLanguage()
    {
        QFETCH(zorvik::ui::Language, language);
        QFETCH(QString, month);
        const zorvik::ui::WindowTranslation translation(language);
        const auto at = [](int day) { return QDateTime(QDate(2026, 3, day), QTime(12, 0), Qt::UTC); };
        AddCheck(QStringLiteral("ABCD"), QStringLiteral("ABCD"), at(2));
        AddCheck(QStringLiteral("EFGH"), QStringLiteral("EFGH"), at(9));
        ShowStatistics();
        const auto* time = qobject_cast<QDateTimeAxis*>(Chart().chart()->axes(Qt::Horizontal).front());
        const QString label = Chart().chart()->locale().toString(time->min(), time->format());
        QVERIFY2(label.contains(month), qPrintable(label));
    }

    void theMovingMeanFollowsTheLastTenChecks()
    {
        const std::vector<double> values = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
        const std::vector<double> means = zorvik::ui::MovingMeans(values, 10);
        const std::vector<double> expected = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 65, 75};
        QCOMPARE(means, expected);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < 3; ++i)
            AddCheck(QStringLiteral("ABCD%1").arg(i), QStringLiteral("ABCD%1").arg(i), now.addSecs(-60 * (3 - i)), 100 + 10 * i);
        ShowStatistics();
        QCOMPARE(Series(2).at(2).y(), 110.0); // the speeds' mean line
    }

    void hoverOrArrowKeysShowACheck()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        AddCheck(QStringLiteral("ABCD"), QStringLiteral("ABCX"), now.addSecs(-120), 120);
        AddCheck(QStringLiteral("EFGH"), QStringLiteral("EFGH"), now.addSecs(-60), 140);
        ShowStatistics();
        auto* info = ControlOf<QLabel>(window->form, "PointInfo");
        QVERIFY(info->text().isEmpty());
        window->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window->form));
        Chart().setFocus();
        QVERIFY(info->text().contains(QStringLiteral("140 зн/мин, ошибок 0 из 4")));
        QTest::keyClick(&Chart(), Qt::Key_Left);
        QVERIFY2(info->text().contains(QStringLiteral("120 зн/мин, ошибок 1 из 4 (75,0 %), Латиница № 1234")),
                 qPrintable(info->text()));
        QVERIFY(info->text().startsWith(QLocale(QLocale::Russian).toString(now.addSecs(-120).toLocalTime(), QLocale::ShortFormat)));
        QCOMPARE(Chart().accessibleDescription(), info->text());
        emit Series(1).hovered(Series(1).at(1), true);
        QVERIFY(info->text().contains(QStringLiteral("140 зн/мин")));
        QCOMPARE(Series(0).selectedPoints(), QList<int>{1});
    }

    void theTableReadsTheChecksShown()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        AddCheck(QStringLiteral("ABCD"), QStringLiteral("ABCX"), now.addSecs(-120), 120);
        AddCheck(QStringLiteral("EFGH"), QStringLiteral("EFGH"), now.addSecs(-60), 140);
        ShowStatistics();
        ControlOf<QCheckBox>(window->form, "ShowTable")->setChecked(true);
        auto* table = ControlOf<QTableWidget>(window->form, "ProgressTable");
        QCOMPARE(ControlOf<QStackedWidget>(window->form, "ProgressArea")->currentWidget(), table);
        QVERIFY(table->focusPolicy() & Qt::TabFocus);
        QVERIFY(table->horizontalHeader()->isVisible());
        QCOMPARE(table->rowCount(), 2);
        const QStringList first = {table->item(0, 1)->text(), table->item(0, 2)->text(), table->item(0, 3)->text()};
        QCOMPARE(first, (QStringList{QStringLiteral("120"), QStringLiteral("1 из 4"), QStringLiteral("75,0")}));
        // A screen reader finds it as a table with its header.
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(table);
        QVERIFY(readable && readable->tableInterface());
        QCOMPARE(readable->tableInterface()->rowCount(), 2);
        QCOMPARE(readable->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("120"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Ошибок"));
    }

    void aTextStoppedEarlyIsShownOnlyWhenAskedFor()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        AddCheck(QStringLiteral("ABCD"), QStringLiteral("ABCD"), now.addSecs(-120));
        const std::string sent = "EFGH";
        auto stopped = zorvik::history::MakeCheckRecord({}, zorvik::history::TextOrigin::Given, sent, "E",
                                                        zorvik::ScoreReception(sent, "E"));
        stopped.stoppedEarly = true;
        window->history.AddCheck(stopped);
        ShowStatistics();
        QCOMPARE(Series(0).count(), 1);
        ControlOf<QCheckBox>(window->form, "ShowStoppedEarly")->setChecked(true);
        QCOMPARE(Series(0).count(), 2);
        QCOMPARE(ControlOf<QTableWidget>(window->form, "ProgressTable")->rowCount(), 2);
    }

    void overTwoThousandChecksTheDaysMeansAreDrawnAndSaid()
    {
        AddChecks(zorvik::ui::StatisticsPage::kMostPoints + 1, QDateTime::currentDateTimeUtc().addSecs(-30));
        ShowStatistics();
        const int days = Series(0).count();
        QVERIFY2(days >= 2 && days <= 3, qPrintable(QString::number(days))); // 2001 minutes over two or three days
        QVERIFY(Chart().chart()->title().contains(QStringLiteral("показано среднее каждого дня")));
        ControlOf<QComboBox>(window->form, "ProgressPeriod")->setCurrentIndex(0); // the last day: fewer checks
        QCOMPARE(Series(0).count(), 24 * 60);
        QVERIFY(Chart().chart()->title().isEmpty());
    }

    void theWeakSymbolsAreReadRowByRowAndTheHintOnlyWhenThereAreNone()
    {
        ShowStatistics();
        auto* status = ControlOf<QLabel>(window->form, "TrainWeakStatus");
        QVERIFY(status->text().contains(QStringLiteral("не менее 5 раз")));
        QVERIFY(status->text().contains(QStringLiteral("30 дней")));
        // Б replaced twice by Д, one Д dropped: both are weak.
        Check(QStringLiteral("БББББ ДДДДД ЕЕЕЕЕ"), QStringLiteral("БДБДБ ДДДД ЕЕЕЕЕ"));
        ShowStatistics();
        auto* list = ControlOf<zorvik::ui::WeakSymbolsView>(window->form, "WeakSymbols");
        QCOMPARE(list->count(), 2);
        QVERIFY(list->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(list);
        QVERIFY(readable);
        QStringList rows;
        for (int i = 0; i < readable->childCount(); ++i)
            rows << readable->child(i)->text(QAccessible::Name);
        QCOMPARE(rows, (QStringList{QStringLiteral("Б: 40 % ошибок, Б → Д 2"), QStringLiteral("Д: 20 % ошибок")}));
        QVERIFY(!status->text().contains(QStringLiteral("Слабых знаков пока нет")));
    }

    void aChosenSymbolShowsItsErrorRateByWeek()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        AddCheck(QStringLiteral("BBBBB"), QStringLiteral("BDBBB"), now.addDays(-7));
        AddCheck(QStringLiteral("BBBBB C"), QStringLiteral("BBBBB C"), now);
        ShowStatistics();
        auto* list = ControlOf<zorvik::ui::WeakSymbolsView>(window->form, "WeakSymbols");
        QCOMPARE(list->currentRow(), 0);
        const auto series = ControlOf<QChartView>(window->form, "SymbolChart")->chart()->series();
        QCOMPARE(series.size(), 1);
        const QList<QPointF> weeks = static_cast<QXYSeries*>(series[0])->points();
        QCOMPARE(weeks.size(), 2);
        QCOMPARE(weeks[0].y(), 20.0);
        QCOMPARE(weeks[1].y(), 0.0);
    }

    void trainingTheWeakSymbolsSendsADrillAndLeavesTheSelection()
    {
        auto* selection = ControlOf<QPlainTextEdit>(window->form, "MemoSymbols");
        const QString selected = selection->toPlainText();
        const bool selectedOnly = ControlOf<QRadioButton>(window->form, "RBSelSymbol")->isChecked();
        Check(QStringLiteral("БББББ ДДДДД ЕЕЕЕЕ"), QStringLiteral("БДБДБ ДДДД ЕЕЕЕЕ"));
        ShowStatistics();
        ControlOf<QPushButton>(window->form, "TrainWeak")->click();
        QCOMPARE(selection->toPlainText(), selected);
        QCOMPARE(ControlOf<QRadioButton>(window->form, "RBSelSymbol")->isChecked(), selectedOnly);
        const zorvik::TransmissionSettings settings = window->form.ReadSettings();
        QCOMPARE(settings.textSource, zorvik::TextSource::Manual);
        const auto& n = settings.Number;
        const std::string drill = zorvik::GenerateDrill(
            {zorvik::ui::ToCore(QStringLiteral("БД")), zorvik::SymbolsOfTextType(settings.MorseTextType)},
            zorvik::AutoGroupCount(settings), settings.CharInGroupe, n[0], n[1], n[2], n[3]);
        const QString sent = ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText();
        QCOMPARE(sent, zorvik::ui::FromCore(drill));
        // The drill checked with every Б dropped: the page says how they fared.
        QString received = sent;
        received.remove(QStringLiteral("Б"));
        const int sentB = static_cast<int>(sent.count(QStringLiteral("Б")));
        QVERIFY(sentB > 0);
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(received);
        window->Click("ButtonChek");
        QCOMPARE(window->history.Checks().front().origin, zorvik::history::TextOrigin::Drill);
        ShowStatistics();
        QVERIFY2(ControlOf<QLabel>(window->form, "TrainWeakStatus")->text().startsWith(
                     QStringLiteral("Последняя тренировка: Б — ошибок %1 из %1").arg(sentB)),
                 qPrintable(ControlOf<QLabel>(window->form, "TrainWeakStatus")->text()));
    }

    void theHistoryIsExportedOnAWorkerWithProgressAndCancel()
    {
        AddChecks(30000, QDateTime::currentDateTimeUtc());
        ShowStatistics();
        QTemporaryDir folder;
        auto* progress = ControlOf<QProgressBar>(window->form, "ExportProgress");
        auto* cancel = ControlOf<QPushButton>(window->form, "CancelExport");
        auto* exportCsv = ControlOf<QPushButton>(window->form, "ExportCsv");
        // Cancelled: no file, nothing beside it.
        window->dialogs.answer = folder.filePath(QStringLiteral("cancelled.csv"));
        exportCsv->click();
        QVERIFY(progress->isVisible() && cancel->isVisible() && !exportCsv->isEnabled()); // the click has returned
        QVERIFY(!progress->accessibleName().isEmpty());
        cancel->click();
        QTRY_VERIFY(exportCsv->isEnabled());
        QVERIFY(!progress->isVisible());
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        // Written while the event loop runs on.
        window->dialogs.answer = folder.filePath(QStringLiteral("out.csv"));
        int turns = 0;
        QTimer turn;
        connect(&turn, &QTimer::timeout, [&] { ++turns; });
        turn.start(0);
        exportCsv->click();
        QTRY_VERIFY_WITH_TIMEOUT(exportCsv->isEnabled(), 20000);
        QVERIFY(turns > 0);
        QFile file(window->dialogs.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines[0].startsWith("time,origin,"));
        QVERIFY(lines[1].endsWith(",ABCD,ABCX\r"));
        QCOMPARE(lines.size(), 30000 + 2); // the header, the rows, nothing after the last line break
        QVERIFY(window->reporter.messages.isEmpty());
        // A folder that is not there: said once, the page ready again.
        window->dialogs.answer = folder.filePath(QStringLiteral("missing/out.csv"));
        exportCsv->click();
        QTRY_VERIFY_WITH_TIMEOUT(exportCsv->isEnabled(), 20000);
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(!progress->isVisible());
    }

    void theLastCompetitionIsScored()
    {
        ControlOf<QCheckBox>(window->form, "TrainTextNeed")->setChecked(false);
        Page().SetLastCompetition({{"OOOOO 100 ABCDE", 100, false}, {"OOOOO 110 FGHIJ KLMNO", 110, false}});
        ControlOf<QPlainTextEdit>(window->form, "CompetitionReceived")->setPlainText(QStringLiteral("OOOOO 100 ABCDE\n\nOOOOO 110 F"));
        ControlOf<QPushButton>(window->form, "ScoreCompetition")->click();
        const QString result = ControlOf<QPlainTextEdit>(window->form, "CompetitionResult")->toPlainText();
        QVERIFY2(result.contains(QStringLiteral("100 зн/мин: ошибок 0 — сдан")), qPrintable(result));
        QVERIFY(result.contains(QStringLiteral("110 зн/мин: ошибок 9 — не сдан")));
        QVERIFY(result.endsWith(QStringLiteral("Наибольшая сданная скорость: 100 зн/мин")));
        const auto competitions = window->history.Competitions();
        QCOMPARE(competitions.size(), std::size_t{1});
        QCOMPARE(competitions[0].highestPassed, 100);
    }

    void aLockedHistoryIsReportedOnceAndTheCheckStillWorks()
    {
        Check(QStringLiteral("FIRST"), QStringLiteral("FIRST"));
        {
            auto other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(window->history.Path());
            QVERIFY(other.open());
            QSqlQuery lock(other);
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            zorvik::history::HistoryStore impatient(window->history.Path(), 100);
            Q_UNUSED(impatient);
            for (const char* received : {"SECXND", "SECOND"})
                Check(QStringLiteral("SECOND"), QString::fromLatin1(received));
            QCOMPARE(window->Find<QLabel>("LabelScore")->text(), QStringLiteral("Ошибок: 0 из 6 (100,0 %)"));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(window->reporter.messages[0].contains(QStringLiteral("занят другим окном")));
        QCOMPARE(window->history.CheckCount(), 1);
    }
};

QTEST_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
