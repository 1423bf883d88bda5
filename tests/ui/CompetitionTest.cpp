// SPDX-License-Identifier: GPL-3.0-or-later
// The competition page on the real window over scripted players: the page
// lock, the speed arrows, the buttons, the status line, the protocol, and
// a competition started while a send run plays. The test gives the ticks
// of the competition timer itself.
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTimer>

using zorvik::Indicator;
using zorvik::ui::PageControl;

// Takes a competition from its start button to the protocol on a window whose timers are set too
// slow to fire during a test. The course is fixed: a start opens the training text or waits for a
// tick, the scripted player's Finish() queues the end of the text, and handling that end starts
// the competition timer for the pause. The tests then call the timer handlers by hand until the
// next text opens. Checks after Finish() must wait for the event loop, while those after a
// hand-given tick can be made at once.
class CompetitionTest : public WindowTest {
    Q_OBJECT
private slots:
    void init()
    {
        // Hides the base class's init(), so it has to call it first: the timers set below belong
        // to the window prepared there.
        WindowTest::init();
        // The test ticks; the real timers only say whether they run.
        ControlOf<QTimer>(window->form, "CompTimer")->setInterval(24 * 3600 * 1000);
        // 24 * 3600 * 1000 is 86,400,000 ms, one day, which still fits in an int.
        ControlOf<QTimer>(window->form, "TrainTimer")->setInterval(24 * 3600 * 1000);
    }

    // Only the reception page, where the learner types along, opens.
    void pagesCannotBeChangedWhileItRuns()
    {
        PageControl* pages = ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        window->Click("CompRun");
        QVERIFY(window->form.CompRunning());
        const int competitionPage = pages->currentIndex();
        QCOMPARE(pages->widget(competitionPage)->objectName(), QStringLiteral("TabSheet2"));
        // Tab 4 is the one page besides the competition's own that opens during the competition,
        // so it is left out of the refused tabs below.
        QTest::mouseClick(pages->Tab(4), Qt::LeftButton);
        QCOMPARE(pages->widget(pages->currentIndex())->objectName(), QStringLiteral("TabSheet6"));
        QTest::mouseClick(pages->Tab(competitionPage), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), competitionPage);
        for (int tab : {0, 1, 3, 5, 6}) {
            QTest::mouseClick(pages->Tab(tab), Qt::LeftButton);
            QCOMPARE(pages->currentIndex(), competitionPage);
        }
        // The keyboard ways between pages are closed as well: Ctrl+Tab, Ctrl+PageUp and the arrow
        // key on the tab itself.
        QTest::keyClick(&window->form, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(&window->form, Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(pages->Tab(competitionPage), Qt::Key_Right);
        QCOMPARE(pages->currentIndex(), competitionPage);
        // A change asked for by code is refused like a click, and the false result tells the
        // caller so.
        QVERIFY(!pages->SetCurrentIndex(0));
        QVERIFY(pages->widget(competitionPage)->isVisible());

        window->Click("CompStop");
        // The lock goes with the competition: the tab refused a moment ago now opens.
        QTest::mouseClick(pages->Tab(0), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 0);
    }

    void startAndEndSpeedArrowsAreIgnoredWhileItRuns()
    {
        // Pairs each arrow with the indicator it would change, so that the loop can compare the
        // text before and after the click.
        const std::pair<const char*, Indicator> arrows[] = {{"Button1", Indicator::StartSpeed1},
                                                            {"Button27", Indicator::StartSpeed2},
                                                            {"Button44", Indicator::StopSpeed1},
                                                            {"Button45", Indicator::StopSpeed2}};
        window->Click("CompRun");
        for (const auto& [arrow, indicator] : arrows) {
            const QString before = window->IndicatorText(indicator);
            window->Click(arrow);
            QCOMPARE(window->IndicatorText(indicator), before);
        }
        window->Click("CompStop");
        // The same arrow works once the competition is stopped, so it was the running competition
        // that made the clicks above do nothing.
        window->Click("Button1");
        QCOMPARE(window->IndicatorText(Indicator::StartSpeed1), QStringLiteral("1"));
    }

    void buttonsAndStatusFollowTheCompetition()
    {
        TMainForm& form = window->form;
        window->Click("CompRun");
        QVERIFY(!ControlOf<QPushButton>(form, "CompRun")->isEnabled());
        QVERIFY(ControlOf<QPushButton>(form, "CompStop")->isEnabled());
        QVERIFY(!ControlOf<QCheckBox>(form, "TrainTextNeed")->isEnabled());
        // With the settings untouched, the training text comes first and goes at the start speed
        // of 10.
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Идет тренировочный текст со скоростью 10"));
        QVERIFY(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText().startsWith(QStringLiteral("TRAIN 10 ")));

        window->Click("CompStop");
        QVERIFY(ControlOf<QPushButton>(form, "CompRun")->isEnabled());
        QVERIFY(!ControlOf<QPushButton>(form, "CompStop")->isEnabled());
        QVERIFY(ControlOf<QCheckBox>(form, "TrainTextNeed")->isEnabled());
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Соревнования остановлены"));
        // The zeros have to be read before the event loop runs again, because the stopped text's
        // end event sets both gauges to 100.
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 0);
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge2")->value(), 0);
        QVERIFY(!RenderedFileExists(window->textPlayer));
        // The stopped text's end event then ends it as a send run.
        QTRY_COMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 100);
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge2")->value(), 100);
        QVERIFY(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled() && ControlOf<QPushButton>(form, "ButtonRunDouble")->isEnabled());
    }

    void aWholeCompetitionFillsTheProtocol()
    {
        TMainForm& form = window->form;
        // Two speeds, 50 and 60, keep the competition to two texts with one pause between them.
        SetSpeeds(/*startTensUp=*/4, /*endTensDown=*/3); // 50 to 60
        // Turns the training text off; left on, a TRAIN text would come before the first one of
        // the competition.
        window->Click("TrainTextNeed");
        window->Click("ProtocolNeed");
        QTemporaryDir folder;
        // An existing noise file is set and a noise type chosen, so that the unused noise player
        // at the end shows that the competition leaves noise out even when it is set.
        const QString noise = folder.filePath(QStringLiteral("noise.wav"));
        QVERIFY(QFile(noise).open(QIODevice::WriteOnly));
        NoiseFileOf(form, 0)->setText(noise);
        form.Cell(Indicator::NoiseType)->UpArrow()->click();

        window->Click("CompRun");
        // Without a training text there is nothing to wait for, so the timer runs straight after
        // the start.
        QVERIFY(ControlOf<QTimer>(form, "CompTimer")->isActive());
        form.CompTimerTimer(); // the first text follows the first tick
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Идет текст со скоростью 50"));
        QVERIFY(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText().startsWith(QStringLiteral("OOOOO 50 ")));
        window->textPlayer.Advance(500);
        // The gauge moves on this timer's tick, not with the player itself: advancing by 500
        // brings the text to half, and the tick shows it as 50.
        form.TrainTimerTimer();
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge2")->value(), 50);

        window->textPlayer.Finish();
        QTRY_VERIFY(ControlOf<QTimer>(form, "CompTimer")->isActive());
        // The pause takes 60 ticks. The loop gives 59 of them, leaving 1 in the status line, and
        // the next tick starts the text at 60.
        for (int tick = 1; tick < 60; ++tick)
            form.CompTimerTimer();
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Идет пауза перед текстом 1"));
        form.CompTimerTimer();
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Идет текст со скоростью 60"));
        QCOMPARE(window->textPlayer.opened.size(), 2);

        // 60 is the end speed, so the end of this text completes the competition instead of
        // starting another pause.
        window->textPlayer.Finish();
        QTRY_COMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Соревнования завершены"));
        QVERIFY(ControlOf<QPushButton>(form, "CompRun")->isEnabled() && !ControlOf<QPushButton>(form, "CompStop")->isEnabled());
        QVERIFY(!RenderedFileExists(window->textPlayer));
        QVERIFY(window->noisePlayer.opened.isEmpty()); // competition texts have no noise

        // value() gives an empty string past the end of the list, so a protocol that is too short
        // fails a comparison instead of reading out of range.
        const QStringList protocol = ControlOf<QPlainTextEdit>(form, "CompProtocol")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(protocol.value(0), QStringLiteral("Протокол соревнования от ") +
                                        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        // Headings are at 2 and 6 and their texts at 4 and 8, so each text begins two lines below
        // its heading.
        QCOMPARE(protocol.value(2), QStringLiteral("Текст соревнования, скорость 50"));
        QVERIFY(protocol.value(4).startsWith(QStringLiteral("OOOOO 50 ")));
        QCOMPARE(protocol.value(6), QStringLiteral("Текст соревнования, скорость 60"));
        QVERIFY(protocol.value(8).startsWith(QStringLiteral("OOOOO 60 ")));

        // Set before the click, which asks the dialog for the file name at once.
        window->dialogs.answer = folder.filePath(QStringLiteral("Complog.txt"));
        window->Click("SaveProtocol");
        QCOMPARE(window->dialogs.proposedNames, QStringList{QStringLiteral("Complog.txt")});
        QFile saved(window->dialogs.answer);
        // Opened without the text flag, so Qt leaves the line ends as they are on disk and the CR
        // bytes can be checked.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.contains("\r\n\r\n\xd2\xe5\xea\xf1\xf2 ")); // an empty line, then "Текст "
        // An empty line written properly is CR LF CR LF, where a CR separates the two LFs. Two LFs
        // side by side would mean a line end without its CR.
        QVERIFY(!bytes.contains("\n\n"));
    }

    void aTrainingTextIsFollowedByThePauseBeforeTheFirstText()
    {
        TMainForm& form = window->form;
        window->Click("CompRun");
        window->textPlayer.Finish();
        QTRY_VERIFY(ControlOf<QTimer>(form, "CompTimer")->isActive());
        // The first tick of the 60 leaves 59 in the status line. After a training text the pause
        // is kept in full, whereas without one the first tick starts a text.
        form.CompTimerTimer();
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Идет пауза перед первым текстом 59"));
    }

    void startingWhileASendRunPlaysStopsItAndItsEndCountsForNothing()
    {
        TMainForm& form = window->form;
        window->Click("ButtonRun");
        QVERIFY(ControlOf<QPushButton>(form, "ButtonStop")->isEnabled());
        window->Click("CompRun");
        // The send run is over as soon as the competition starts, before its own end event has
        // been handled.
        QVERIFY(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled());
        QCOMPARE(window->textPlayer.opened.size(), 2);
        // Lets the late end event through on purpose. Taken for the end of the training text, it
        // would start the timer and remove the file, which the checks below rule out.
        QCoreApplication::processEvents(); // the cut send run's end event
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Идет тренировочный текст со скоростью 10"));
        QVERIFY(!ControlOf<QTimer>(form, "CompTimer")->isActive());
        QVERIFY(RenderedFileExists(window->textPlayer));
        window->textPlayer.Finish(); // now the training text ends
        QTRY_VERIFY(ControlOf<QTimer>(form, "CompTimer")->isActive());
        QVERIFY(form.CompRunning());
    }

    void aTextThatCannotBePlayedStopsTheCompetitionWithItsMessage()
    {
        TMainForm& form = window->form;
        // The player is told to fail before the start, so the very first text cannot be opened.
        window->textPlayer.failOpen = zorvik::Error(zorvik::ErrorKind::SoundFontUnloadable, "/tmp/broken.sf2");
        window->Click("CompRun");
        QCOMPARE(window->reporter.messages,
                 QStringList{QStringLiteral("Не удалось загрузить звуковой шрифт «/tmp/broken.sf2». Проверьте файл "
                                            "или установите пакет timgm6mb-soundfont.")});
        QVERIFY(!form.CompRunning());
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Соревнования остановлены"));
        QVERIFY(ControlOf<QPushButton>(form, "CompRun")->isEnabled() && !ControlOf<QPushButton>(form, "CompStop")->isEnabled() && ControlOf<QCheckBox>(form, "TrainTextNeed")->isEnabled());
        // Neither timer may be left running, or its ticks would go on acting for a competition
        // that has stopped.
        QVERIFY(!ControlOf<QTimer>(form, "CompTimer")->isActive() && !ControlOf<QTimer>(form, "TrainTimer")->isActive());
        QVERIFY(!RenderedFileExists(window->textPlayer));
        // The failure releases the page lock too, just as the stop button does.
        QVERIFY(ControlOf<zorvik::ui::PageControl>(form, "PageControl1")->SetCurrentIndex(0));
    }

    void closingDuringACompetitionLeavesNothingBehind()
    {
        window->Click("CompRun");
        QVERIFY(RenderedFileExists(window->textPlayer));
        // Closing mid-text has to do what the stop button does: silence the player, stop the timer
        // and delete the rendered file.
        window->form.close();
        QVERIFY(!RenderedFileExists(window->textPlayer));
        QVERIFY(!ControlOf<QTimer>(window->form, "CompTimer")->isActive());
        QCOMPARE(window->textPlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Stopped);
    }

private:
    // Works by clicks from the window's default speeds: the start goes from 10 up by startTensUp
    // tens, so 4 clicks give 50. The end loses its hundreds digit first and then endTensDown tens,
    // so 390 becomes 90 and 3 clicks bring it to 60. It must be called before the competition
    // starts, as the arrows are ignored after that.
    void SetSpeeds(int startTensUp, int endTensDown)
    {
        for (int i = 0; i < startTensUp; ++i)
            window->Click("Button26");
        window->Click("Button43"); // end hundreds 3 -> 0
        for (int i = 0; i < endTensDown; ++i)
            window->Click("Button46");
    }
};

QTEST_MAIN(CompetitionTest)
#include "CompetitionTest.moc"
