// SPDX-License-Identifier: GPL-3.0-or-later
// The send run driven through its buttons, on scripted players whose end
// the test triggers: the text played, the buttons, both progress bars, the
// looping noise, the rendered file's life and the failures on the way.
#include "WindowFixture.h"

#include "airtexts/AutomaticText.h"
#include "common/Cp1251.h"
#include "generator/GroupGenerator.h"
#include "history/HistoryStore.h"
#include "ui/form/CoreText.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

// Checks a send run from its start button to its end, its stop or a failure on the way, on
// scripted players whose position and end the test sets. A click prepares the text, renders it to
// a temporary file, opens that in the text player and starts the noise if one is chosen; the
// window's timer then turns the player's position into progress. A player's end is queued and
// carries the number of its play, so tests let the event loop run before they look at its effects.
// ExpectRunning ties the states together through the four start and stop buttons. The declaration
// here lets AutoText values be used as test data.
Q_DECLARE_METATYPE(zorvik::AutoText)

class SendRunTest : public WindowTest {
    Q_OBJECT
private slots:
    void anAutomaticRunPlaysItsGeneratedTextToTheEnd()
    {
        TMainForm& form = window->form;
        window->Click("ButtonRun");
        QVERIFY2(window->reporter.messages.isEmpty(), qPrintable(window->reporter.messages.join('\n')));

        zorvik::SymbolSelection selection;
        // The expected text comes from calling the generator directly with what a fresh window is
        // set to. The comparison works because the same arguments give the same text each time.
        const std::string expected = zorvik::GenerateGroups(50, 0, 0, 0, 0, 0, 5, selection);
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText(), zorvik::ui::FromCore(expected));
        QCOMPARE(window->textPlayer.opened.size(), 1);
        const QString rendered = window->textPlayer.opened.first();
        QCOMPARE(QFileInfo(rendered).fileName(), QStringLiteral("temp.mid"));
        QVERIFY(window->textPlayer.openedFileExisted);
        QCOMPARE(window->textPlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);
        ExpectRunning(true);

        window->textPlayer.Advance(245);
        // Advance moves nothing but the player's position; the bar follows at the next tick of the
        // window's timer, so the value is waited for. The medium is 1000 long, so 245 is 24.5 %.
        QTRY_COMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 24); // 24.5 rounds to the even 24
        window->textPlayer.Advance(255);
        QTRY_COMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 26); // 25.5 rounds to the even 26
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge2")->value(), 0);      // only a competition moves it

        window->textPlayer.Finish();
        QTRY_VERIFY(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled());
        ExpectRunning(false);
        // A natural end fills both bars, even the second, which stood at 0 through the run. A stop
        // empties them instead, as stopEmptiesTheBarsForGood shows.
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 100);
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge2")->value(), 100);
        QVERIFY(!QFile::exists(rendered));
    }

    void theRenderedFileIsPrivateAndOutsideTheWorkingDirectory()
    {
        window->Click("ButtonRun");
        // value(0) gives an empty name when nothing was opened, so the next check fails cleanly
        // where first() would be invalid on an empty list.
        const QFileInfo rendered(window->textPlayer.opened.value(0));
        QVERIFY(rendered.exists());
        QVERIFY(rendered.absolutePath() != QDir::currentPath());
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("temp.mid"))));
        // Qt reports the rights of the current user in addition to those of owner, group and
        // others. With the user bits masked out, the folder must show all rights for the owner and
        // none for anyone else, mode 0700.
        QCOMPARE(QFileInfo(rendered.absolutePath()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void automaticTextsFollowTheTextNumber()
    {
        TMainForm& form = window->form;
        QString first, second, third;
        RunToEnd(first);
        RunToEnd(second);
        // Two runs without touching the number must give the same text, which shows that a run
        // does not move the number on; one click changes the last digit, and with it the text.
        window->Click("Button9"); // the last digit of the number
        RunToEnd(third);
        QCOMPARE(second, first);
        QVERIFY(third != first);
        QCOMPARE(TextPageOf(form).TextSourceIndex(), 0);
    }

    // Words and contacts take the place of the groups: «Пуск» sends the text
    // of the number, «Проверить» checks it as any text, and the history keeps
    // it as a given text, since it describes automatic texts by their groups.
    void anAirTextIsSentAndCheckedAsAnyText_data()
    {
        QTest::addColumn<zorvik::AutoText>("kind");
        QTest::newRow("English words") << zorvik::AutoText::EnglishWords;
        QTest::newRow("Russian words") << zorvik::AutoText::RussianWords;
        QTest::newRow("abbreviations") << zorvik::AutoText::Abbreviations;
        QTest::newRow("English contact") << zorvik::AutoText::EnglishQso;
        QTest::newRow("Russian contact") << zorvik::AutoText::RussianQso;
    }
    void anAirTextIsSentAndCheckedAsAnyText()
    {
        QFETCH(zorvik::AutoText, kind);
        TMainForm& form = window->form;
        auto* choice = ControlOf<QComboBox>(form, "ComboAutoText");
        window->ShowPageOf(choice);
        // The list is set by the value of the enumeration, so its entries have to stand in the
        // same order as the AutoText values.
        choice->setCurrentIndex(static_cast<int>(kind));
        window->Click("Button9"); // text number 0001
        window->Click("ButtonRun");
        // The expected text is made apart from the window, from settings that differ from the
        // defaults in the number and the kind alone.
        zorvik::TransmissionSettings record;
        record.Number = {0, 0, 0, 1};
        record.autoText = kind;
        const QString sent = zorvik::ui::FromCore(zorvik::AutomaticText(record));
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText(), sent);
        record.autoText = zorvik::AutoText::Groups;
        // Guards the comparison above: were the kind ignored, both texts would be the groups of
        // number 0001 and the test would pass without showing anything.
        QVERIFY(sent != zorvik::ui::FromCore(zorvik::AutomaticText(record)));
        window->textPlayer.Finish();
        QTRY_VERIFY(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled());

        // Typed in lower case, since a check ignores case; the text still has to score without
        // errors.
        ControlOf<QPlainTextEdit>(form, "MemoInput")->setPlainText(sent.toLower());
        window->Click("ButtonChek");
        QCOMPARE(window->history.CheckCount(), 1);
        const auto check = window->history.Checks().front();
        QCOMPARE(check.origin, zorvik::history::TextOrigin::Given);
        QCOMPARE(check.score.errors, 0);
        // No errors would also be true of a check that scored nothing, so the number of symbols is
        // checked as well.
        QVERIFY(check.score.symbols > 0);
    }

    void aManualTextIsPlayedAsItStands_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("played");
        QTest::newRow("edited text") << QStringLiteral("CQ CQ\nDE ЖЁ") << QStringLiteral("CQ CQ\nDE ЖЁ");
        // An empty page does not stop the run: a star is put into MemoText and played, so there is
        // something to send.
        QTest::newRow("empty page gets a star") << QString() << QStringLiteral("*");
    }
    void aManualTextIsPlayedAsItStands()
    {
        QFETCH(QString, typed);
        QFETCH(QString, played);
        TextPageOf(window->form).SetTextSourceIndex(1);
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(typed);
        window->Click("ButtonRunDouble");
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText(), played);
        ExpectRunning(true);
    }

    // The run rewrites the chosen symbols in capitals even though a manual text makes no use of
    // them, and it leaves the text itself as typed.
    void selectedSymbolsAreNormalisedEvenForAManualText()
    {
        TMainForm& form = window->form;
        window->Click("RBSelSymbol");
        ControlOf<QPlainTextEdit>(form, "MemoSymbols")->setPlainText(QStringLiteral("абв"));
        TextPageOf(form).SetTextSourceIndex(1);
        ControlOf<QPlainTextEdit>(form, "MemoText")->setPlainText(QStringLiteral("TEST"));
        window->Click("ButtonRun");
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoSymbols")->toPlainText(), QStringLiteral("АБВ"));
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText(), QStringLiteral("TEST"));
    }

    void stopEmptiesTheBarsForGood()
    {
        TMainForm& form = window->form;
        window->Click("ButtonRun");
        const QString rendered = window->textPlayer.opened.value(0);
        window->textPlayer.Advance(500);
        // The timer's handler is called directly, so the bar is known to stand at 50 before the
        // stop without waiting for a tick.
        form.TrainTimerTimer();
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 50);
        form.ButtonStopClick();
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 0);
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge2")->value(), 0);
        ExpectRunning(false);
        QVERIFY(!QFile::exists(rendered));
        QVERIFY(!ControlOf<QTimer>(form, "TrainTimer")->isActive());
        // Stop raises the end of a playing medium, but queued, so at this point the event exists
        // and has not yet reached the window.
        QCOMPARE(window->textPlayer.endsRaised, 1);
        // Delivers that end. Taken for a natural one it would fill both bars to 100, so they are
        // compared with 0 a second time.
        QCoreApplication::processEvents(); // the stopped play's end comes
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 0);
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge2")->value(), 0);
    }

    void theEndOfAStoppedRunDoesNotEndTheNextOne()
    {
        TMainForm& form = window->form;
        form.ButtonRunClick();
        form.ButtonStopClick(); // its end event is still on its way
        // The second run starts before the first one's end has been delivered. Its play has the
        // next number, which is how the late event can be told from its own.
        form.ButtonRunClick();
        QCoreApplication::processEvents();
        ExpectRunning(true);
        // Had the old end been taken for the new run's, the window would have gone idle and
        // deleted the file that is being played.
        QVERIFY(RenderedFileExists(window->textPlayer));
        window->textPlayer.Finish();
        QTRY_VERIFY(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled());
        QVERIFY(!RenderedFileExists(window->textPlayer));
    }

    void theNoiseLoopsUnderTheTextAndStopsWithIt()
    {
        TMainForm& form = window->form;
        QTemporaryDir folder;
        const QString noise = folder.filePath(QStringLiteral("шум.wav"));
        // An empty file is enough: the window needs it to exist, and the scripted player never
        // reads it. The temporary QFile closes it at the end of the statement.
        QVERIFY(QFile(noise).open(QIODevice::WriteOnly));
        NoiseFileOf(form, 0)->setText(noise);
        window->Click("Button18"); // noise type 1, "ТЧ"
        window->Click("ButtonRun");
        QCOMPARE(window->noisePlayer.opened, QStringList{noise});
        QCOMPARE(window->noisePlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);

        // The noise ends while the text still plays, so the window has to start it again: the
        // second play finds the position at the end and begins from 0.
        window->noisePlayer.Finish(); // one pass of the recording is over
        QTRY_COMPARE(window->noisePlayer.plays, 2);
        QCOMPARE(window->noisePlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);

        window->textPlayer.Finish();
        QTRY_VERIFY(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled());
        QCOMPARE(window->noisePlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Stopped);
        // Stopping the noise raised an end event too. It must not be taken for a finished pass, or
        // the noise would start again with no text above it; the count of plays stays at 2.
        QCoreApplication::processEvents(); // the stopped noise's own end event
        QCOMPARE(window->noisePlayer.plays, 2);
    }

    void eachNoiseTypePlaysItsOwnFile_data()
    {
        QTest::addColumn<int>("noiseType");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << 1 << QStringLiteral("ТЧ");
        QTest::newRow("2") << 2 << QStringLiteral("ТР");
        QTest::newRow("3") << 3 << QStringLiteral("ПТ");
        QTest::newRow("4") << 4 << QStringLiteral("СЛ");
    }
    void eachNoiseTypePlaysItsOwnFile()
    {
        QFETCH(int, noiseType);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QStringList files;
        // All four rows are filled with files that exist, so a wrong choice would open a wrong
        // file and not merely fail to open one.
        for (int row = 0; row < 4; ++row) {
            files << folder.filePath(QStringLiteral("шум %1.wav").arg(row + 1));
            QVERIFY(QFile(files.last()).open(QIODevice::WriteOnly));
            NoiseFileOf(window->form, static_cast<std::size_t>(row))->setText(files.last());
        }
        // Each click moves the noise type on by one from none, so type 3 takes three clicks and
        // plays the third file, index 2.
        for (int i = 0; i < noiseType; ++i)
            window->Click("Button18");
        QCOMPARE(window->IndicatorText(zorvik::Indicator::NoiseType), shown);
        window->Click("ButtonRun");
        QCOMPARE(window->noisePlayer.opened, QStringList{files[noiseType - 1]});
        QCOMPARE(window->noisePlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);
    }

    void noNoiseWithoutItsFile_data()
    {
        QTest::addColumn<int>("noiseType");
        QTest::addColumn<QString>("file1");
        // The first file exists, but type 2 looks for the second. The run must not fall back on
        // another type's file.
        QTest::newRow("type 2, only file 1 filled") << 2 << QStringLiteral("/bin/sh");
        QTest::newRow("type 1, missing file") << 1 << QStringLiteral("/nonexistent/noise.wav");
        QTest::newRow("type 1, empty path") << 1 << QString();
        QTest::newRow("no noise") << 0 << QStringLiteral("/bin/sh");
    }
    void noNoiseWithoutItsFile()
    {
        QFETCH(int, noiseType);
        QFETCH(QString, file1);
        NoiseFileOf(window->form, 0)->setText(file1);
        for (int i = 0; i < noiseType; ++i)
            window->Click("Button18");
        window->Click("ButtonRun");
        // The scripted player lists each file it opens and is not set to fail here, so an empty
        // list means that it was never asked. A missing noise file is no error: no message, and
        // the text runs on.
        QVERIFY(window->noisePlayer.opened.isEmpty());
        QVERIFY(window->reporter.messages.isEmpty());
        ExpectRunning(true);
        QVERIFY(ControlOf<QTimer>(window->form, "TrainTimer")->isActive());
    }

    void aNoiseFileThatCannotBeOpenedStillLetsTheRunShowProgressAndEnd()
    {
        TMainForm& form = window->form;
        // The library's English reason is left out of the Russian message.
        window->noisePlayer.failOpen = zorvik::Error(zorvik::ErrorKind::NotAudio, "/bin/sh", "it holds no sound");
        NoiseFileOf(form, 0)->setText(QStringLiteral("/bin/sh"));
        window->Click("Button18");
        window->Click("ButtonRun");
        QCOMPARE(window->reporter.messages,
                 QStringList{QStringLiteral("Файл «/bin/sh» не является звуковым файлом. Выберите файл .wav.")});
        ExpectRunning(true);
        // The noise failed before it could play, yet the progress and the end of the run depend on
        // the text player alone and have to work as usual.
        window->textPlayer.Advance(300);
        QTRY_COMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 30);
        window->textPlayer.Finish();
        QTRY_VERIFY(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled());
        QCOMPARE(ControlOf<QProgressBar>(form, "Gauge1")->value(), 100);
        QVERIFY(!RenderedFileExists(window->textPlayer));
    }

    void failuresBeforePlayingLeaveTheWindowIdle_data()
    {
        QTest::addColumn<QString>("manualText");
        QTest::addColumn<bool>("playerFails");
        QTest::addColumn<QString>("message");
        QTest::newRow("text player cannot open") << QString() << true
                                                 << QStringLiteral("Нет звукового устройства (пробовали: pulseaudio)");
        // None of these characters can be sent. The header and the ending would still give the run
        // something to play, so the test switches them off for this row.
        QTest::newRow("nothing sendable, no framing") << QStringLiteral("###") << false
                                          << QStringLiteral("В тексте нет ни одного знака");
    }
    void failuresBeforePlayingLeaveTheWindowIdle()
    {
        QFETCH(QString, manualText);
        QFETCH(bool, playerFails);
        QFETCH(QString, message);
        TMainForm& form = window->form;
        if (!manualText.isEmpty()) {
            TextPageOf(form).SetTextSourceIndex(1);
            ControlOf<QPlainTextEdit>(form, "MemoText")->setPlainText(manualText);
            window->Click("CBHeadTextNeed"); // no header or ending to send either
            window->Click("CBCodaTextNeed");
        }
        // The failure comes at the last step before playing, when the text has already been
        // rendered, so there is a file to be cleaned up.
        if (playerFails)
            window->textPlayer.failOpen = zorvik::Error(zorvik::ErrorKind::NoSoundDevice, "pulseaudio");
        // The rendered file's private folder is made on the way, in here.
        QTemporaryDir temporary;
        {
            // The folder for the rendered file is then made inside one that starts empty, so
            // whatever a failed run leaves behind can be found. The override lasts for this block
            // alone.
            const EnvironmentOverride tmpdir("TMPDIR", temporary.path());
            window->Click("ButtonRun");
        }
        QCOMPARE(window->reporter.messages.size(), 1);
        // Just the beginning is compared, since more text may follow it; the message itself is
        // printed if the check fails.
        QVERIFY2(window->reporter.messages.first().startsWith(message), qPrintable(window->reporter.messages.first()));
        ExpectRunning(false);
        QVERIFY(!ControlOf<QTimer>(form, "TrainTimer")->isActive());
        // Looks through the subfolders as well, but for files alone: an empty folder left behind
        // does not fail the test.
        QDirIterator leftOver(temporary.path(), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY2(!leftOver.hasNext(), qPrintable(leftOver.hasNext() ? leftOver.next() : QString()));
        QVERIFY(!ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText().isEmpty());
    }

    void progressOfAnEmptyMediumStaysAtZero()
    {
        // With a length of 0 there is no share to work out, since position divided by length has
        // no value; the tick has to leave the bar at 0.
        window->textPlayer.SetLength(0);
        window->Click("ButtonRun");
        window->form.TrainTimerTimer();
        QCOMPARE(ControlOf<QProgressBar>(window->form, "Gauge1")->value(), 0);
    }

    void noPrivateFolderForTheRenderedFileIsReportedAndNothingRuns()
    {
        // The window from the fixture goes first, so that the new one is built as well as run with
        // the changed environment.
        window.reset();
        QTemporaryDir folder;
        const QString notAFolder = folder.filePath(QStringLiteral("file"));
        // A regular file cannot hold a subfolder, so making a private folder below this path fails
        // in each of the three places.
        QVERIFY(QFile(notAFolder).open(QIODevice::WriteOnly));
        // No place for it: the temporary, runtime and cache folders all taken.
        const char* const places[] = {"TMPDIR", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"};
        QList<QByteArray> saved;
        for (const char* place : places) {
            saved.append(qgetenv(place));
            qputenv(place, notAFolder.toLocal8Bit());
        }
        window = std::make_unique<WindowFixture>();
        window->Click("ButtonRun");
        // The environment is put back before the checks, because a failed check leaves the test at
        // once and the tests after it would run without a temporary folder.
        for (int i = 0; i < saved.size(); ++i)
            qputenv(places[i], saved[i]);
        QCOMPARE(window->reporter.messages.size(), 1);
        // The message has to name the file that could not be made, and the player must not have
        // been asked to open anything.
        QVERIFY(window->reporter.messages.first().contains(QStringLiteral("temp.mid")));
        QVERIFY(window->textPlayer.opened.isEmpty());
        ExpectRunning(false);
    }

    void closingTheWindowStopsTheSoundAndDeletesTheRenderedFile()
    {
        window->Click("ButtonRun");
        QVERIFY(RenderedFileExists(window->textPlayer));
        // The window is closed in the middle of a play, so the player has to be stopped and the
        // file deleted during the close itself; no events are processed before the checks.
        window->form.close();
        QVERIFY(!RenderedFileExists(window->textPlayer));
        QCOMPARE(window->textPlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Stopped);
    }

private:
    // Starting and stopping each have two buttons that must agree: while a run is on, both start
    // buttons are disabled and both stop buttons enabled. The state is read at once, so after a
    // natural end the caller waits first.
    void ExpectRunning(bool running)
    {
        TMainForm& form = window->form;
        QCOMPARE(ControlOf<QPushButton>(form, "ButtonRun")->isEnabled(), !running);
        QCOMPARE(ControlOf<QPushButton>(form, "ButtonRunDouble")->isEnabled(), !running);
        QCOMPARE(ControlOf<QPushButton>(form, "ButtonStop")->isEnabled(), running);
        QCOMPARE(ControlOf<QPushButton>(form, "ButtonStopDouble")->isEnabled(), running);
    }

    // One whole run, and the text it played.
    void RunToEnd(QString& played)
    {
        window->Click("ButtonRun");
        played = ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText();
        window->textPlayer.Finish();
        // The wait lets the queued end arrive, so the start button is enabled again when the
        // caller begins the next run.
        QTRY_VERIFY(ControlOf<QPushButton>(window->form, "ButtonRun")->isEnabled());
    }
};

QTEST_MAIN(SendRunTest)
#include "SendRunTest.moc"
