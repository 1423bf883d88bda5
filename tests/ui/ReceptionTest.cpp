// SPDX-License-Identifier: GPL-3.0-or-later
// The reception page: the check report of what was typed against the
// current text, the "!" button, and saving the report.
#include "WindowFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Drives the reception page through its widgets and buttons. A typical test puts the sent text in
// MemoText and the received one in MemoInput, clicks ButtonChek, and reads the result where it
// lands: the report in MemoCheck, the caption in LabelScore, the messages in the reporter and the
// records in the history. Tests of stopped or replayed texts first run the scripted text player,
// whose end event is queued, so they wait for the start button before checking. Messages and
// records are compared as absolute counts, which relies on each test and data row starting with a
// fresh window and an empty history.
class ReceptionTest : public WindowTest {
    Q_OBJECT
private slots:
    // The expected report is a list of lines in pairs, marks above the received text. A dot marks
    // a match, the sent symbol stands where it was missed, and a matched space stays a space: "ABC
    // DE" against "abx de" gives "..C .." over "abx de".
    void theReportMarksEachPosition_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QStringList>("report");
        QTest::newRow("case ignored, one wrong")
            << QStringLiteral("ABC DE") << QStringLiteral("abx de") << QStringList{"..C ..", "abx de"};
        // The shorter side is filled up with spaces so that both lines of a pair keep the same
        // width: the missing C and D are named in the marks, and two blanks stand below them.
        QTest::newRow("received shorter") << QStringLiteral("ABCD") << QStringLiteral("AB") << QStringList{"..CD", "AB  "};
        // Received symbols beyond the end of the sent text have nothing to be compared with, so
        // the marks above X and Y are blank.
        QTest::newRow("received longer") << QStringLiteral("AB") << QStringLiteral("ABXY") << QStringList{"..  ", "ABXY"};
        QTest::newRow("cyrillic, case ignored")
            << QStringLiteral("ЖЁЛТ") << QStringLiteral("жёлы") << QStringList{"...Т", "жёлы"};
        // The angle brackets have to come back from the rich text widget as typed; read as HTML,
        // the tag would vanish from the report.
        QTest::newRow("markup is text") << QStringLiteral("<B>") << QStringLiteral("<b>") << QStringList{"...", "<b>"};
        QTest::newRow("both empty") << QString() << QString() << QStringList{};
        // The report is cut into pieces of 30 positions, so 65 make pieces of 30, 30 and 5. The
        // wrong symbol at index 40 falls in the second piece at 40 - 30 = 10, hence ten dots, the
        // missed A and 19 more dots.
        const QString sent65 = QString(65, QLatin1Char('A'));
        QString received65 = sent65;
        received65[40] = QLatin1Char('B');
        QTest::newRow("65 positions")
            << sent65 << received65
            << QStringList{QString(30, '.'), QString(30, 'A'), QString(10, '.') + 'A' + QString(19, '.'),
                           QString(10, 'A') + 'B' + QString(19, 'A'), QString(5, '.'), QString(5, 'A')};
    }
    void theReportMarksEachPosition()
    {
        QFETCH(QString, sent);
        QFETCH(QString, received);
        QFETCH(QStringList, report);
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(sent);
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(received);
        window->Click("ButtonChek");
        const QString shown = ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText();
        // Splitting an empty string gives a list with one empty string, not an empty list, so an
        // empty report is turned into an empty list by hand to match the "both empty" row.
        QCOMPARE(shown.isEmpty() ? QStringList{} : shown.split(QLatin1Char('\n')), report);
    }

    // CR and LF take a position each; in the received line, and in the marks
    // where they were missed, they break the line.
    void aLineBreakInAPieceShowsAsTwoLines()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("AB\nCD"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("AB\nCD"));
        window->Click("ButtonChek");
        // Six dots for A, B, CR, LF, C and D: a line break that was received correctly is marked
        // by two dots and does not break the line of marks, while the received text below it does
        // break.
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText(), QStringLiteral("......\nAB\nCD"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABXYCD"));
        window->Click("ButtonChek");
        // X and Y were typed where CR and LF were sent. The marks name the missed symbols, here
        // the line break itself, so the two dots for AB and the two for CD end up on separate
        // lines.
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText(), QStringLiteral("..\n..\nABXYCD"));
    }

    void aNewCheckReplacesTheOldReport()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABC"));
        window->Click("ButtonChek");
        // The received text is changed between the checks so that the two reports differ; if the
        // second were appended to the first, the old "..." and "ABC" would still stand in the
        // comparison below.
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABX"));
        window->Click("ButtonChek");
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText(), QStringLiteral("..C\nABX"));
    }

    void theExclamationButtonEmptiesTheInput()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("TYPED"));
        window->Click("Button52");
        QVERIFY(ControlOf<QPlainTextEdit>(window->form, "MemoInput")->toPlainText().isEmpty());
    }

    void theReportIsSavedWithCrLf()
    {
        QTemporaryDir folder;
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ЖAB"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("жAX"));
        window->Click("ButtonChek");
        // The save dialog is answered from this field, so the path has to be set before Button54
        // is clicked.
        window->dialogs.answer = folder.filePath(QStringLiteral("Check.txt"));
        window->Click("Button54");
        QFile saved(window->dialogs.answer);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file is compared as raw bytes: CR LF between the lines, none after the last, and one
        // byte per letter, 0xE6 being "ж" in Windows-1251. The literal is split because a hex
        // escape takes in all hex digits that follow, and the A would otherwise become part of it.
        QCOMPARE(saved.readAll(), QByteArray("..B\r\n\xe6" "AX"));
    }

    // A check of nothing says why and records nothing.
    void aCheckOfNothingIsRefused_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing sent") << QString() << QStringLiteral("ABC")
                                      << QStringLiteral("Нечего проверять: сначала передайте текст");
        // Spaces and line breaks alone count as no text, on the sent side here and on the received
        // side in the last row, so these rows get the same messages as the truly empty ones.
        QTest::newRow("blanks sent") << QStringLiteral(" \n ") << QStringLiteral("ABC")
                                     << QStringLiteral("Нечего проверять: сначала передайте текст");
        QTest::newRow("nothing received") << QStringLiteral("ABC") << QString()
                                          << QStringLiteral("Введите принятый текст");
        QTest::newRow("blanks received") << QStringLiteral("ABC") << QStringLiteral("  \n\n ")
                                         << QStringLiteral("Введите принятый текст");
    }
    void aCheckOfNothingIsRefused()
    {
        QFETCH(QString, sent);
        QFETCH(QString, received);
        QFETCH(QString, message);
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(sent);
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(received);
        window->Click("ButtonChek");
        // The whole list is compared, so a second message would fail the test as well as a wrong
        // one. The report and the caption have to stay empty too, or a refused check would look
        // like a scored one.
        QCOMPARE(window->reporter.messages, QStringList{message});
        QCOMPARE(window->history.CheckCount(), 0);
        QVERIFY(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText().isEmpty());
        QVERIFY(ControlOf<QLabel>(window->form, "LabelScore")->text().isEmpty());
    }

    // "EEEE TTTT" without header and ending: half its time ends within the
    // first T, so the four E had sounded.
    void aStoppedTextIsScoredOverWhatSounded_data()
    {
        QTest::addColumn<int>("stopAt"); // of the player's 1000; -1 lets it end
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("stoppedEarly");
        // In standard Morse timing the E group lasts 13 dots, the gap 7 and the T group 21, so
        // half of the 41 is 20.5, just inside the first T. An unfinished sign is not scored, which
        // leaves four E, all received.
        QTest::newRow("stopped halfway") << 500 << QStringLiteral("Ошибок: 0 из 4 (100,0 %)") << true;
        // A stop at the very end cuts nothing off, so it counts as a text that ended: all eight
        // signs are scored, the four T are errors, and the record is not marked as stopped early.
        // The space between the groups is not among the eight.
        QTest::newRow("stopped at its end") << 1000 << QStringLiteral("Ошибок: 4 из 8 (50,0 %)") << false;
        QTest::newRow("ended") << -1 << QStringLiteral("Ошибок: 4 из 8 (50,0 %)") << false;
    }
    void aStoppedTextIsScoredOverWhatSounded()
    {
        QFETCH(int, stopAt);
        QFETCH(QString, caption);
        QFETCH(bool, stoppedEarly);
        const QString sent = QStringLiteral("EEEE TTTT");
        PlayUnframed(sent);
        if (stopAt < 0) {
            // Finish only queues the end event. The window handles it once the event loop runs, so
            // the test waits for the start button before it checks; the branch with the stop
            // button needs no such wait.
            window->textPlayer.Finish();
            QTRY_VERIFY(ControlOf<QPushButton>(window->form, "ButtonRunDouble")->isEnabled());
        } else {
            // The position has to be moved before the click, since how much sounded is judged from
            // where the player stood when it was stopped.
            window->textPlayer.Advance(stopAt);
            window->Click("ButtonStopDouble");
        }
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("EEEE"));
        window->Click("ButtonChek");
        QCOMPARE(ControlOf<QLabel>(window->form, "LabelScore")->text(), caption);
        const auto checks = window->history.Checks();
        QCOMPARE(checks.size(), std::size_t{1});
        // The score covers the part that sounded, while the record and the report keep all of the
        // text; the flag in the record tells the two cases apart.
        QCOMPARE(checks.front().sent, sent); // the whole text for the report
        QCOMPARE(checks.front().stoppedEarly, stoppedEarly);
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText().split(QLatin1Char('\n')).value(0),
                 QStringLiteral(".... TTTT")); // the report is of the whole text
    }

    // A stop limits the score just for the text that was stopped. Stopped at position 0, that text
    // counts as nothing sent; once the text is edited, the stop no longer applies and the check
    // goes ahead.
    void aTextStoppedBeforeItsFirstSignOrEditedAfterTheStop()
    {
        PlayUnframed(QStringLiteral("EEEE TTTT"));
        window->Click("ButtonStopDouble"); // at 0: nothing sounded
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("EEEE"));
        window->Click("ButtonChek");
        QCOMPARE(window->reporter.messages, QStringList{QStringLiteral("Нечего проверять: сначала передайте текст")});
        QCOMPARE(window->history.CheckCount(), 0);
        // Another text is not the one that was stopped: it is scored whole.
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("EEEE TTTTT"));
        window->Click("ButtonChek");
        // The five T of the edited text are missing from "EEEE", so 5 of 9 signs are wrong and the
        // share received is 4 / 9 = 44.4 %.
        QCOMPARE(ControlOf<QLabel>(window->form, "LabelScore")->text(), QStringLiteral("Ошибок: 5 из 9 (44,4 %)"));
        QVERIFY(!window->history.Checks().front().stoppedEarly);
    }

    // c: check, r: Пуск and its end, e: another text. Only a check of the
    // same play again replaces its record.
    void aRecheckReplacesOnlyItsOwnPlaysRecord_data()
    {
        // Each letter of the steps is one action, run in order by the test. In "rccrcc" the second
        // check of each play replaces the first, which leaves one record for each of the two
        // plays.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("records");
        QTest::newRow("checked twice") << QStringLiteral("cc") << 1;
        QTest::newRow("played between") << QStringLiteral("crc") << 2;
        QTest::newRow("another text between") << QStringLiteral("cec") << 2;
        QTest::newRow("one play checked three times") << QStringLiteral("rccc") << 1;
        QTest::newRow("each play checked twice") << QStringLiteral("rccrcc") << 2;
    }
    void aRecheckReplacesOnlyItsOwnPlaysRecord()
    {
        QFETCH(QString, steps);
        QFETCH(int, records);
        // With the text source at 1 the start button plays what stands in MemoText. An automatic
        // run would put a generated text there, and the checks would no longer be of "CQ DE".
        TextPageOf(window->form).SetTextSourceIndex(1);
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("CQ DE"));
        int typed = 0;
        for (QChar step : steps) {
            if (step == QLatin1Char('r')) {
                window->Click("ButtonRunDouble");
                window->textPlayer.Finish();
                // The play counts as over after its queued end has been handled; until then the
                // start button is disabled and a following step would meet a window still running.
                QTRY_VERIFY(ControlOf<QPushButton>(window->form, "ButtonRunDouble")->isEnabled());
            } else if (step == QLatin1Char('e')) {
                ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("CQ DX"));
            } else {
                // The counter gives each check a received text of its own, "CQ D1", "CQ D2" and so
                // on, so the text in a record shows which check wrote it last.
                ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("CQ D%1").arg(++typed));
                window->Click("ButtonChek");
            }
        }
        QCOMPARE(window->history.CheckCount(), records);
        // The newest record holds the last correction.
        QCOMPARE(window->history.Checks().front().received, QStringLiteral("CQ D%1").arg(typed));
    }

    // The first failure in a dialog, every one counted on the page, and
    // all of them recorded once the history is back.
    void checksThatCouldNotBeRecordedAreCountedAndRecordedAgain()
    {
        const QString path = window->history.Path();
        // A folder in that place keeps the history file from being opened or created, so recording
        // fails until the folder is removed.
        QVERIFY(QDir().mkpath(path)); // a folder where the history would be
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABC"));
        window->Click("ButtonChek");
        QCOMPARE(window->reporter.messages.size(), 1);
        // Another text makes this a new check and not a recheck of the first, so two records are
        // waiting. The failure is the second in a row, and the reporter stays at one message.
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("DEF"));
        window->Click("ButtonChek");
        QCOMPARE(window->reporter.messages.size(), 1);
        QCOMPARE(ControlOf<QLabel>(window->form, "LabelUnrecorded")->text(), QStringLiteral("Не записано: 2"));
        auto* again = ControlOf<QPushButton>(window->form, "ButtonRecordAgain");
        QVERIFY(again->isVisible());
        window->Click("ButtonRecordAgain"); // still not back
        QCOMPARE(ControlOf<QLabel>(window->form, "LabelUnrecorded")->text(), QStringLiteral("Не записано: 2"));

        // With the folder gone the history can be created again. One click then has to record both
        // waiting checks, hide the button and the count, and add no message to the first one.
        QVERIFY(QDir(path).removeRecursively());
        window->Click("ButtonRecordAgain");
        QVERIFY(!again->isVisible());
        QVERIFY(!ControlOf<QLabel>(window->form, "LabelUnrecorded")->isVisible());
        QCOMPARE(window->history.CheckCount(), 2);
        QCOMPARE(window->reporter.messages.size(), 1);
    }

    // Until then they are tried again by themselves, without a word more.
    void checksNotRecordedAreTriedAgainByThemselves()
    {
        const QString path = window->history.Path();
        QVERIFY(QDir().mkpath(path));
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABC"));
        window->Click("ButtonChek");
        auto* retry = ControlOf<QTimer>(window->form, "RecordAgainTimer");
        QVERIFY(retry->isActive());
        QVERIFY(QDir(path).removeRecursively());
        // Setting the interval of a running timer starts it anew with that interval, so the test
        // does not have to wait out the usual delay. The folder is removed first, so the next try
        // can succeed.
        retry->setInterval(1);
        // The timer fires while this waits, because the macro runs the event loop. Once the check
        // is recorded the timer has to stop, or it would go on with nothing left to record.
        QTRY_COMPARE(window->history.CheckCount(), 1);
        QVERIFY(!retry->isActive());
        QVERIFY(!ControlOf<QLabel>(window->form, "LabelUnrecorded")->isVisible());
        // The one message is from the failed check itself; the successful retry adds none.
        QCOMPARE(window->reporter.messages.size(), 1);
    }

    // A history removed while the window is open is started again, said once.
    void aRemovedHistoryIsStartedAgainAndSaidOnce()
    {
        const QString path = window->history.Path();
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABC"));
        window->Click("ButtonChek");
        // SQLite keeps the "-wal" and "-shm" files beside a database in write-ahead mode. They are
        // removed with it so that nothing of the old history remains; a file that is not there is
        // simply passed over.
        for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
            QFile::remove(file);
        // Two checks follow the removal: the first meets the missing history and causes the
        // message, the second has to be recorded without another.
        for (const char* text : {"DEF", "GHI"}) {
            ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QString::fromLatin1(text));
            window->Click("ButtonChek");
        }
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(window->reporter.messages.front().contains(path));
        // The record of "ABC" went with the removed file, so the count is of "DEF" and "GHI",
        // including the check that found the history missing.
        QCOMPARE(window->history.CheckCount(), 2);
    }

    // The aligned view marks a dropped or inserted symbol alone; a line
    // break typed for a sent space matches.
    void theAlignedViewMarksOnlyWhatTheScoreCounts_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QStringList>("aligned");
        // By position the lost C would shift all that follows and mark D and E as well. Aligned, C
        // alone is marked, and an underscore holds its place in the received line so that D and E
        // stand under their dots.
        QTest::newRow("dropped") << QStringLiteral("ABCDE") << QStringLiteral("ABDE")
                                 << QStringList{"..C..", "AB_DE"};
        // An inserted symbol has no sent counterpart, so a plus stands above the X and the C after
        // it still matches.
        QTest::newRow("inserted") << QStringLiteral("ABC") << QStringLiteral("ABXC") << QStringList{"..+.", "ABXC"};
        QTest::newRow("line break for a space") << QStringLiteral("AB CD") << QStringLiteral("AB\nCD")
                                                << QStringList{".. ..", "AB CD"};
        QTest::newRow("cyrillic replaced") << QStringLiteral("ЖЭЛТ") << QStringLiteral("жэлы")
                                           << QStringList{"...Т", "жэлы"};
    }
    void theAlignedViewMarksOnlyWhatTheScoreCounts()
    {
        QFETCH(QString, sent);
        QFETCH(QString, received);
        QFETCH(QStringList, aligned);
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(sent);
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(received);
        window->Click("ButtonChek");
        // Kept so that the last comparison can show that switching the view back restores the same
        // report without another check.
        const QString positional = ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText();
        window->Click("AlignedReport");
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText().split(QLatin1Char('\n')), aligned);
        window->Click("AlignedReport");
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText(), positional);
    }

    void theChosenViewIsRemembered()
    {
        window->Click("AlignedReport");
        QVERIFY(window->form.ReadSettings().AlignedReport);
        // The first window is closed before a second opens on the same settings file, so the
        // choice can reach the new window through that file alone.
        window->form.close();
        WindowFixture again(window->ownSettings.path);
        QVERIFY(ControlOf<QCheckBox>(again.form, "AlignedReport")->isChecked());
    }

    // The score caption is an alert that is announced when it changes.
    void theScoreCaptionIsAnnouncedWhenItChanges()
    {
        // Events reach a handler only while accessibility is active, which
        // the platform decides when it has accessibility of its own.
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        else
            QAccessible::setActive(true);
        QVERIFY(QAccessible::isActive());
        window->ShowPageOf(window->Find("LabelScore")); // showing the page is no announcement
        // The list is static and outlives a single use, so it is emptied here, after the page is
        // shown and before the handler starts to fill it.
        Announced().clear();
        // The handler is a plain function pointer, so the lambda can capture nothing and reaches
        // the list through the static Announced. The previous handler is kept to be put back.
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->object() && event->object()->objectName() == QLatin1String("LabelScore")) {
                QAccessibleInterface* caption = event->accessibleInterface();
                Announced() << QStringLiteral("%1 %2 %3")
                                   .arg(int(event->type()))
                                   .arg(int(caption->role()))
                                   .arg(caption->text(QAccessible::Name));
            }
        });
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABX"));
        window->Click("ButtonChek");
        window->Click("ButtonChek"); // the same caption: nothing new to say
        // Put back before the comparison, because a failed QCOMPARE leaves the test at once and
        // this handler would stay installed for the tests after it.
        QAccessible::installUpdateHandler(previous);
        const QString caption = QStringLiteral("Ошибок: 1 из 3 (66,7 %)");
        // Two events are expected, the changed name and then the shown alert, both from the first
        // click. Type and role are compared as numbers, and the extra parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(Announced(), (QStringList{QStringLiteral("%1 %2 %3").arg(int(QAccessible::NameChanged))
                                               .arg(int(QAccessible::AlertMessage)).arg(caption),
                                           QStringLiteral("%1 %2 %3").arg(int(QAccessible::ObjectShow))
                                               .arg(int(QAccessible::AlertMessage)).arg(caption)}));
    }

private:
    static QStringList& Announced()
    {
        static QStringList events;
        return events;
    }

    // Plays the text as typed, without header and ending.
    void PlayUnframed(const QString& text)
    {
        // The clicks toggle the two boxes, so this turns the header and the ending off just
        // because a fresh window has them on; a second call in the same window would turn them on
        // again.
        window->Click("CBHeadTextNeed");
        window->Click("CBCodaTextNeed");
        TextPageOf(window->form).SetTextSourceIndex(1);
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(text);
        window->Click("ButtonRunDouble");
        QVERIFY(ControlOf<QPushButton>(window->form, "ButtonStopDouble")->isEnabled());
    }
};

QTEST_MAIN(ReceptionTest)
#include "ReceptionTest.moc"
