// SPDX-License-Identifier: GPL-3.0-or-later
// The page «Курс» in the window: the lesson sent through the window's text
// player, the verdict, the attempt in the history with its check, the
// ladder standing where the history says, and the page's stored choices.
#include "WindowFixture.h"

#include "common/Cp1251.h"
#include "ui/pages/CoursePage.h"
#include "ui/widgets/CourseChart.h"

#include <QChart>
#include <QComboBox>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>

// Takes a course lesson round its whole circle in the window. Start sends a text through the
// window's text player, the test derives a received copy from what was sent, and Check compares
// the two, shows a verdict and writes both a check and an attempt to the history. That history in
// turn decides the lesson a ladder stands at and the points of the chart. The last tests build
// windows of their own, for a history that cannot be written and for choices kept in a settings
// file.
class CoursePageTest : public WindowTest {
    Q_OBJECT

    zorvik::ui::CoursePage& Page() { return *window->Find<zorvik::ui::CoursePage>("TabSheet10"); }
    QString Verdict() { return window->Find<QLabel>("CourseVerdict")->text(); }
    QString Symbols() { return window->Find<QLabel>("CourseSymbols")->text(); }
    // The page keeps the sent text in CP1251, while the widgets hold Unicode, so it is converted
    // before it is compared or typed back.
    QString Sent() { return QString::fromStdString(zorvik::Cp1251ToUtf8(Page().SentText())); }
    void ShowCourse() { QVERIFY(ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1")->SetCurrentIndex(8)); }
    void Start() { window->Click("CourseStart"); }
    void Receive(const QString& text) { window->Find<QPlainTextEdit>("CourseReceived")->setPlainText(text); }
    void Check() { window->Click("CourseCheck"); }
    // The sent text with `wrong` of its K received as M.
    QString WithErrors(int wrong)
    {
        // Works from the left and changes at most `wrong` letters; a text with fewer K gets fewer
        // errors. One letter replaces another, so the length and the groups stay the same and the
        // symbols behind them are not shifted.
        QString received = Sent();
        for (int i = 0; i < received.size() && wrong > 0; ++i)
            if (received[i] == QLatin1Char('K')) {
                received[i] = QLatin1Char('M');
                --wrong;
            }
        return received;
    }

private slots:
    void theCourseFollowsTheStatistics()
    {
        // Ties page index 8 to the course, which ShowCourse() relies on to open it.
        auto& pages = *ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        QCOMPARE(pages.Tab(8)->text(), QStringLiteral("Курс"));
        QCOMPARE(pages.Tab(7)->text(), QStringLiteral("Статистика"));
        QCOMPARE(pages.widget(8), &Page());
    }

    void startSendsTheLessonThroughTheWindowsPlayer()
    {
        ShowCourse();
        Start();
        QCOMPARE(window->textPlayer.plays, 1);
        QVERIFY(RenderedFileExists(window->textPlayer));
        QVERIFY2(!window->Find<QPushButton>("ButtonRun")->isEnabled(), "the window runs as after Пуск");
        // A minute at 75 characters: 15 groups of the lesson's two symbols.
        const QStringList groups = Sent().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(groups.size(), 15);
        // The anchored pattern wants exactly five symbols and nothing but K and M, the two symbols
        // of the first lesson.
        for (const QString& group : groups)
            QVERIFY2(QRegularExpression(QStringLiteral("^[KM]{5}$")).match(group).hasMatch(), qPrintable(group));
        // The lesson's speeds are its own; the window's stay as they were.
        QCOMPARE(window->form.ReadSettings().Speed(), zorvik::TransmissionSettings{}.Speed());
        QVERIFY(window->reporter.messages.isEmpty());
    }

    void aLessonTakesThePlaceOfATextThatIsSounding()
    {
        window->form.ButtonRunClick();
        ShowCourse();
        Start();
        // The sounding text is stopped once and the lesson is the second play, so the two never
        // overlap.
        QCOMPARE(window->textPlayer.stops, 1);
        QCOMPARE(window->textPlayer.plays, 2);
        // The end of the replaced text must not delete the file the lesson now plays from.
        QVERIFY(RenderedFileExists(window->textPlayer));
        QVERIFY(!Sent().isEmpty());
        // Escape stops the lesson as it stops a text.
        QTest::keyClick(&window->form, Qt::Key_Escape);
        QCOMPARE(window->textPlayer.stops, 2);
        QVERIFY(window->Find<QPushButton>("ButtonRun")->isEnabled());
    }

    void theVerdictAtItsEdgesAndTheAttemptInTheHistory_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("verdict");
        // The lesson the ladder stands at afterwards: 2 when the first is passed, 1 when it has to
        // be taken again. The body also uses it to tell which of the two rows it is on.
        QTest::addColumn<int>("storedLesson");
        // 75 symbols: 7 wrong is 90.7 %, 8 wrong 89.3 %.
        QTest::newRow("passed") << 7 << QStringLiteral("Урок пройден — следующий урок: 2 (90,7 %)") << 2;
        QTest::newRow("not passed") << 8 << QStringLiteral("Урок не пройден (89,3 %). Ошибки в знаках: K") << 1;
    }
    void theVerdictAtItsEdgesAndTheAttemptInTheHistory()
    {
        QFETCH(int, wrong);
        QFETCH(QString, verdict);
        QFETCH(int, storedLesson);
        ShowCourse();
        Start();
        // 7 wrong leaves 68 of 75 right and 8 leaves 67, which puts the two rows on either side of
        // the 90 % pass mark.
        Receive(WithErrors(wrong));
        Check();
        QCOMPARE(Verdict(), verdict);
        // The way to the next lesson opens with a pass alone.
        QCOMPARE(window->Find<QPushButton>("CourseNext")->isEnabled(), storedLesson == 2);
        // One ordinary check at the lesson's speed, and the attempt.
        QCOMPARE(window->history.CheckCount(), 1);
        QCOMPARE(window->history.Checks().front().speed, 100);
        // There is one standing per ladder, and since the Latin ladder alone has been tried, the
        // list has a single entry.
        const auto standings = window->history.CourseStandings();
        QCOMPARE(standings.size(), std::size_t{1});
        QCOMPARE(standings[0].ladder, QStringLiteral("latin"));
        QCOMPARE(standings[0].lesson, storedLesson);
        const auto attempts = window->history.LessonAttempts(QStringLiteral("latin"));
        QCOMPARE(attempts.size(), std::size_t{1});
        QCOMPARE(attempts[0].passed, storedLesson == 2);
        QVERIFY(window->reporter.messages.isEmpty());
    }

    void theNextLessonAndTheLadderStandWhereTheHistorySays()
    {
        ShowCourse();
        Start();
        Receive(Sent());
        Check();
        window->Click("CourseNext");
        QCOMPARE(Page().Lesson(), 2);
        // The symbol the lesson adds is in bold, after those already learnt.
        QCOMPARE(Symbols(), QStringLiteral("K M <b>R</b>"));
        auto* ladder = window->Find<QComboBox>("CourseLadder");
        // Entry 2 is the Cyrillic ladder, with 44 lessons and a place of its own: it opens at
        // lesson 1 although the Latin one has reached lesson 2.
        ladder->setCurrentIndex(2);
        QCOMPARE(Page().Ladder(), zorvik::course::LadderId::Cyrillic);
        QCOMPARE(window->Find<QSpinBox>("CourseLesson")->maximum(), 44);
        QCOMPARE(Page().Lesson(), 1);
        QCOMPARE(Symbols(), QStringLiteral("К <b>М</b>"));
        ladder->setCurrentIndex(0);
        QCOMPARE(Page().Lesson(), 2); // the ladder is at the lesson it reached
    }

    void theChartClimbsWithTheAttemptsOfTheLadderShown()
    {
        ShowCourse();
        // 20 errors leave 55 of 75 right, 73.3 %, which fails; the second attempt has none and
        // passes. The chart thus has two attempts and one pass to show.
        for (const int wrong : {20, 0}) {
            Start();
            Receive(WithErrors(wrong));
            Check();
        }
        auto* chart = window->Find<zorvik::ui::CourseChart>("CourseClimb")->chart();
        // Finds a line by its name. A missing one ends the program through qFatal(), as there
        // would be no points to return. `chart` is captured by reference, so the lambda follows
        // the pointer when it is set anew further down.
        const auto series = [&](const QString& name) {
            for (QAbstractSeries* s : chart->series())
                if (s->name() == name)
                    return static_cast<QLineSeries*>(s)->points();
            qFatal("no series %s", qPrintable(name));
        };
        const QList<QPointF> accuracy = series(QStringLiteral("Точность"));
        QCOMPARE(accuracy.size(), 2);
        // 55 / 75 is 73.333..., and the chart holds it rounded to one decimal, as the verdict
        // shows it.
        QCOMPARE(accuracy[0].y(), 73.3);
        QCOMPARE(accuracy[1].y(), 100.0);
        const QList<QPointF> passMark = series(QStringLiteral("90 %"));
        QCOMPARE(passMark.size(), 2);
        QCOMPARE(passMark[0].y(), 90.0);
        // The pass mark runs over the same x positions as the accuracy, so the two lines can be
        // read against each other.
        QCOMPARE(passMark[0].x(), accuracy[0].x());
        const QList<QPointF> passed = series(QStringLiteral("Пройдено уроков"));
        // The failed attempt adds no point here. The one point stands at the x of the second
        // attempt, with 1 for the first lesson passed.
        QCOMPARE(passed.size(), 1);
        QCOMPARE(passed[0], QPointF(accuracy[1].x(), 1));
        // Another ladder has climbed nothing yet.
        window->Find<QComboBox>("CourseLadder")->setCurrentIndex(1);
        // The chart is asked for again after the change of ladder, in case the view now holds
        // another one.
        chart = window->Find<zorvik::ui::CourseChart>("CourseClimb")->chart();
        QCOMPARE(series(QStringLiteral("Точность")).size(), 0);
    }

    void nothingToCheckIsSaidAndNothingRecorded()
    {
        ShowCourse();
        // Checked before a lesson was started: there is no sent text to compare with, and the page
        // says so.
        Check();
        QCOMPARE(Verdict(), QStringLiteral("Сначала начните урок."));
        Start();
        // Spaces and line ends alone count as an empty field, so the attempt is not judged and the
        // history gets no check.
        Receive(QStringLiteral("  \n "));
        Check();
        QCOMPARE(Verdict(), QStringLiteral("Поле приёма пусто: введите то, что услышали."));
        QCOMPARE(window->history.CheckCount(), 0);
    }

    void anUnwritableHistoryIsToldAndTheVerdictStays()
    {
        SettingsFile file;
        const QString blocker = FolderBlockedIn(file.folder);
        ScriptedPlayer textPlayer;
        ScriptedPlayer noisePlayer;
        RecordingReporter reporter;
        // The store's path leads through `blocker`, so the history cannot be written there, and
        // the message has to name that path.
        zorvik::history::HistoryStore history(blocker + QStringLiteral("/history.sqlite"));
        QSettings settings(file.path, QSettings::IniFormat);
        zorvik::SettingsStore store(settings);
        // Built by hand instead of through WindowFixture, so that this history store can be passed
        // in. The form holds pointers to the objects above; declared last, it is destroyed first,
        // while they still exist.
        TMainForm form{textPlayer, noisePlayer, {&reporter, nullptr, &store, &history}};
        auto& page = *ControlOf<zorvik::ui::CoursePage>(form, "TabSheet10");
        form.CourseStartClick();
        // The received text equals the sent one, so the lesson is passed and the verdict has to
        // stand even though it could not be recorded.
        ControlOf<QPlainTextEdit>(form, "CourseReceived")
            ->setPlainText(QString::fromStdString(zorvik::Cp1251ToUtf8(page.SentText())));
        QTest::mouseClick(ControlOf<QPushButton>(form, "CourseCheck"), Qt::LeftButton);
        QVERIFY2(ControlOf<QLabel>(form, "CourseVerdict")->text().startsWith(QStringLiteral("Урок пройден")),
                 qPrintable(ControlOf<QLabel>(form, "CourseVerdict")->text()));
        // A check would write both itself and the attempt, yet the user is told of the trouble
        // once.
        QCOMPARE(reporter.messages.size(), 1);
        QVERIFY2(reporter.messages.first().contains(blocker), qPrintable(reporter.messages.first()));
        form.close();
    }

    void theLadderAndTheLessonLengthAreStored()
    {
        SettingsFile file;
        {
            // The window is closed and gone before the file is read directly, and that reader is
            // gone before the second window opens the file.
            WindowFixture first(file.path);
            ControlOf<QComboBox>(first.form, "CourseLadder")->setCurrentIndex(3);
            ControlOf<QSpinBox>(first.form, "CourseMinutes")->setValue(4);
            first.form.close();
        }
        {
            QSettings stored(file.path, QSettings::IniFormat);
            // Reads the stored keys themselves, since a renamed key would still pass a test that
            // just compares two windows.
            QCOMPARE(stored.value(QStringLiteral("Course Ladder")).toInt(), 3);
            QCOMPARE(stored.value(QStringLiteral("Course Minutes")).toInt(), 4);
        }
        WindowFixture second(file.path);
        QCOMPARE(ControlOf<QComboBox>(second.form, "CourseLadder")->currentIndex(), 3);
        QCOMPARE(ControlOf<QSpinBox>(second.form, "CourseMinutes")->value(), 4);
        second.form.close();
        // The defaults are not stored: a store that never used the course stays as it was.
        SettingsFile fresh;
        {
            WindowFixture untouched(fresh.path);
            untouched.form.close();
        }
        QSettings stored(fresh.path, QSettings::IniFormat);
        // A window opened and closed with its defaults writes neither key, so a missing key has to
        // be read back as the default.
        QVERIFY(!stored.contains(QStringLiteral("Course Ladder")));
        QVERIFY(!stored.contains(QStringLiteral("Course Minutes")));
    }
};

QTEST_MAIN(CoursePageTest)
#include "CoursePageTest.moc"
