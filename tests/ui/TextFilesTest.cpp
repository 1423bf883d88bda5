// SPDX-License-Identifier: GPL-3.0-or-later
// The four file commands: proposed names, byte-exact open and save in
// Windows-1251 with CR LF, UTF-8 input, and failures that lose nothing.
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "ui/form/CoreText.h"

namespace {

// Opens without QIODevice::Text, so CR LF pairs come back as they lie on disk. QVERIFY returns
// without a value and so cannot stand in a function that returns one; hence qFatal, which ends the
// whole run.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A short write counts as a failure too. The QFile closes and flushes as it leaves the scope, so
// the window can open the complete file right after the call.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// Every test function and data row gets a new window, but they all share one temporary folder.
// Files written by one function are still there for the next, so a new test needs file names of
// its own, and must not create "missing.txt" or a folder "missing".
class TextFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row, but after the _data function of that test. A _data
    // function may therefore use `folder`, while `window` is still null there.
    void init()
    {
        window = std::make_unique<WindowFixture>();
        QVERIFY(folder.isValid());
    }
    void cleanup() { window.reset(); }

    void proposedNames_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("proposed");
        // From 0000, Button5 four times makes the second digit 4 and Button7 once the third digit
        // 1. Button10 steps the last digit down past zero, 0, 9, 8, 7, which gives 0417 and covers
        // the wrap as well.
        QTest::newRow("auto 0417") << QStringList{"Button5", "Button5", "Button5", "Button5", "Button7", "Button10",
                                                  "Button10", "Button10"}
                                   << "ButtonSave" << "0417.txt";
        QTest::newRow("auto 1234") << QStringList{"Button3", "Button5", "Button5", "Button7", "Button7", "Button7",
                                                  "Button9", "Button9", "Button9", "Button9"}
                                   << "ButtonSave" << "1234.txt";
        // Button3 makes the number 1000, yet the proposal is a bare pattern: with the manual
        // source the number must not reach the name. The suffix "(manual)" belongs to the test
        // data and is no part of a control's name.
        QTest::newRow("manual") << QStringList{"Button3"} << "ButtonSave (manual)" << "*.txt";
        QTest::newRow("protocol") << QStringList{} << "SaveProtocol" << "Complog.txt";
        QTest::newRow("check report") << QStringList{} << "Button54" << "Check.txt";
    }
    void proposedNames()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, command);
        QFETCH(QString, proposed);
        for (const QString& button : clicks)
            window->Click(button.toLatin1().constData());
        // The source is switched only after the digits were clicked. Then "ButtonSave (manual)" is
        // cut at its first space, because Click needs the plain object name "ButtonSave".
        if (command.endsWith(QStringLiteral("(manual)"))) {
            TextPageOf(window->form).SetTextSourceIndex(1);
            command = command.section(QLatin1Char(' '), 0, 0);
        }
        window->Click(command.toLatin1().constData()); // the dialog is cancelled
        // Comparing the whole list also proves that the dialog was asked exactly once. The answer
        // was never set and so is empty, which stands for a cancelled dialog and must cause no
        // message.
        QCOMPARE(window->dialogs.proposedNames, QStringList{proposed});
        QVERIFY(window->reporter.messages.isEmpty());
    }

    void openAndSaveRoundTripTheBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two lines") << QByteArray("ABC DE\r\nFGH") << QStringLiteral("ABC DE\nFGH");
        QTest::newRow("cyrillic") << QByteArray("\xcf\xf0\xe8\xe5\xec \xa8\xb8\r\n") << QStringLiteral("Прием Ёё\n");
        // The literal is split after \xa0 because a hex escape takes in every hex digit that
        // follows, and B is one. These bytes are not valid UTF-8, so they must be read as
        // Windows-1251, including 0x98, which comes out as U+0098 and has to go back to the same
        // byte.
        QTest::newRow("no-break space and rare bytes")
            << QByteArray("A\xa0" "B\x98\x88\xb9") << QStringLiteral("A\u00a0B\u0098€№");
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nX\r\n\r\n") << QStringLiteral("\n\nX\n\n");
        // A null QByteArray and a null QString compare equal to empty ones, so this row needs no
        // special case in the test.
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void openAndSaveRoundTripTheBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // The copy goes to a second file, so the bytes compared at the end cannot be the ones the
        // test wrote itself. A copy left by the previous row cannot hide a save that did nothing,
        // since no two rows have the same bytes.
        const QString source = folder.filePath(QStringLiteral("source.txt"));
        const QString copy = folder.filePath(QStringLiteral("copy.txt"));
        WriteBytes(source, bytes);
        TextPageOf(window->form).SetTextSourceIndex(1); // no word of the source's change
        window->dialogs.answer = source;
        window->Click("ButtonOpen");
        // QPlainTextEdit::toPlainText turns no-break spaces into ordinary ones, which would fail
        // the row with U+00A0. DocumentText is compared instead, as it has to keep them.
        QCOMPARE(zorvik::ui::DocumentText(*ControlOf<QPlainTextEdit>(window->form, "MemoText")->document()), shown);
        window->dialogs.answer = copy;
        window->Click("ButtonSave");
        QVERIFY2(window->reporter.messages.isEmpty(), qPrintable(window->reporter.messages.join('\n')));
        QCOMPARE(ReadBytes(copy), bytes);
    }

    // An opened text in «Авто» would be replaced at the next «Пуск»: it
    // makes the source manual and says so; a manual source stays quiet.
    // With characters lost as well, both come in one message.
    void anOpenedTextIsWhatStartSends_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("told"); // parts of the one message; none: no message
        const QString switched = QStringLiteral("Источник текста теперь «Ручной»");
        QTest::newRow("auto") << 0 << QByteArray("ABC") << QStringList{switched};
        // The check mark is the one character of the three that Windows-1251 lacks, so the count
        // is 1. Both parts are looked for in the same message.
        QTest::newRow("auto, a character lost")
            << 0 << QStringLiteral("AB✓").toUtf8() << QStringList{QStringLiteral("Пропущено знаков: 1."), switched};
        QTest::newRow("manual") << 1 << QByteArray("ABC") << QStringList{};
    }
    void anOpenedTextIsWhatStartSends()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, told);
        const QString opened = folder.filePath(QStringLiteral("plain.txt"));
        WriteBytes(opened, bytes);
        TextPageOf(window->form).SetTextSourceIndex(source);
        window->dialogs.answer = opened;
        window->Click("ButtonOpen");
        QCOMPARE(TextPageOf(window->form).TextSourceIndex(), 1);
        // This check comes before constFirst below: a failed QCOMPARE leaves the function, so the
        // loop never reads from an empty list. With no parts expected the loop does not run at
        // all.
        QCOMPARE(window->reporter.messages.size(), told.isEmpty() ? 0 : 1);
        for (const QString& part : told)
            QVERIFY2(window->reporter.messages.constFirst().contains(part), qPrintable(part));
        // The text is taken before the start and compared after it. If the source were still
        // automatic, the start would put a generated text in place of the opened one and the two
        // would differ.
        const QString text = window->form.CurrentText();
        window->form.ButtonRunClick();
        QCOMPARE(window->form.CurrentText(), text);
    }

    void utf8FilesAreDecoded()
    {
        const QString source = folder.filePath(QStringLiteral("utf8.txt"));
        // The file has 21 bytes: two for each of the six Cyrillic letters, seven for ", WORLD" and
        // two for the line end. Saved again it has 15, as each letter then takes one byte; opening
        // as UTF-8 does not make the save UTF-8.
        WriteBytes(source, QStringLiteral("Привет, WORLD\r\n").toUtf8());
        window->dialogs.answer = source;
        window->Click("ButtonOpen");
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText(), QStringLiteral("Привет, WORLD\n"));
        window->dialogs.answer = folder.filePath(QStringLiteral("saved.txt"));
        window->Click("ButtonSave");
        QCOMPARE(ReadBytes(window->dialogs.answer), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, WORLD\r\n"));
    }

    void charactersWindows1251LacksAreCountedWhenOpened_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("count"); // empty: no message
        // Each lost character leaves one space, so the four characters stay four: A, space, B,
        // space, with a count of 2.
        QTest::newRow("two lost") << QStringLiteral("A✓B日").toUtf8() << "A B " << "2";
        // The mark at the start is dropped without a space and without being counted, although
        // Windows-1251 has no form for it either.
        QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBFПРИВЕТ") << "ПРИВЕТ" << "";
        // 0xCF would begin a two-byte UTF-8 sequence, but 0xD0 cannot continue one. The bytes are
        // therefore not UTF-8 and are read as Windows-1251, where nothing is lost.
        QTest::newRow("Windows-1251 bytes") << QByteArray("\xcf\xd0\xc8") << "ПРИ" << "";
    }
    void charactersWindows1251LacksAreCountedWhenOpened()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, opened);
        QFETCH(QString, count);
        const QString source = folder.filePath(QStringLiteral("lost.txt"));
        WriteBytes(source, bytes);
        TextPageOf(window->form).SetTextSourceIndex(1); // no word of the source's change
        window->dialogs.answer = source;
        window->Click("ButtonOpen");
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText(), opened);
        if (count.isEmpty()) {
            QVERIFY(window->reporter.messages.isEmpty());
        } else {
            QCOMPARE(window->reporter.messages.size(), 1);
            // Only the end of the message is fixed, so its wording may change. The colon and space
            // before the number keep a count of 12 from passing for 2.
            QVERIFY(window->reporter.messages.constFirst().endsWith(QStringLiteral(": %1.").arg(count)));
        }
    }

    // On Linux "*.txt" is a legal file name, so a save that did not refuse it would succeed and
    // leave such a file. The refusal must also be told, in one message.
    void aPatternIsNeverSavedAsAName()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        window->dialogs.answer = folder.filePath(QStringLiteral("*.txt"));
        window->Click("ButtonSave");
        QVERIFY(!QFile::exists(window->dialogs.answer));
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(zorvik::ui::HasWildcard(QStringLiteral("a?.txt")));
        QVERIFY(!zorvik::ui::HasWildcard(QStringLiteral("0417.txt")));
    }

    // Here the text is set in the editor and not opened, so the replacement has to happen in the
    // save itself. Four characters give four bytes.
    void charactersWithoutAWindows1251FormAreSavedAsSpaces()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("A✓B日"));
        window->dialogs.answer = folder.filePath(QStringLiteral("signs.txt"));
        window->Click("ButtonSave");
        QCOMPARE(ReadBytes(window->dialogs.answer), QByteArray("A B "));
    }

    void aReadOnlyFileCanBeLoaded()
    {
        const QString source = folder.filePath(QStringLiteral("readonly.txt"));
        WriteBytes(source, "READ ONLY");
        // With the write permission gone, an open that also asked for writing would fail for an
        // ordinary user.
        QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadGroup));
        window->dialogs.answer = source;
        window->Click("ButtonOpen");
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText(), QStringLiteral("READ ONLY"));
    }

    void aFailedOpenLeavesTheText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << folder.filePath(QStringLiteral("missing.txt"));
        QTest::newRow("a folder") << folder.path();
        // Reading this device never reaches an end, so an open that reads until the end of the
        // file would hang the test instead of failing it.
        QTest::newRow("a device that never ends") << QStringLiteral("/dev/zero");
        QTest::newRow("larger than any text") << folder.filePath(QStringLiteral("huge.txt"));
    }
    void aFailedOpenLeavesTheText()
    {
        QFETCH(QString, path);
        // Written only for its own row: 16 * 1024 * 1024 + 1 is 16777217 bytes, one more than 16
        // MiB. The other paths must stay as they are to fail.
        if (path.endsWith(QStringLiteral("huge.txt")))
            WriteBytes(path, QByteArray(16 * 1024 * 1024 + 1, 'E'));
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("KEEP ME"));
        window->dialogs.answer = path;
        window->Click("ButtonOpen");
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText(), QStringLiteral("KEEP ME"));
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(window->reporter.messages.first().contains(QStringLiteral("Не удалось прочитать файл")));
        QVERIFY(window->reporter.messages.first().contains(path));
    }

    void aFailedSaveLeavesEverything_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no such folder") << folder.filePath(QStringLiteral("missing/text.txt"));
        QTest::newRow("a folder in the way") << folder.filePath(QStringLiteral("inTheWay"));
    }
    void aFailedSaveLeavesEverything()
    {
        QFETCH(QString, path);
        // mkpath also succeeds when the folder exists already, so the second row passes here too.
        // The listing is taken afterwards; otherwise the new folder would count as a change.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("inTheWay")));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("TEXT"));
        window->dialogs.answer = path;
        window->Click("ButtonSave");
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(window->reporter.messages.first().contains(QStringLiteral("Не удалось записать файл")));
        QVERIFY(window->reporter.messages.first().contains(path));
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText(), QStringLiteral("TEXT"));
        // Equal listings show that the failed save left no partial file and did not create the
        // folder "missing". Files of earlier tests are in both lists and do not disturb this.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("inTheWay"))).isDir());
    }

    // The old text has 22 characters and the new one 3. Writing over the start without cutting the
    // rest would leave "NEWUCH LONGER OLD TEXT".
    void aSaveReplacesAnOldFileWhole()
    {
        const QString path = folder.filePath(QStringLiteral("old.txt"));
        WriteBytes(path, "A MUCH LONGER OLD TEXT");
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("NEW"));
        window->dialogs.answer = path;
        window->Click("ButtonSave");
        QCOMPARE(ReadBytes(path), QByteArray("NEW"));
    }

    // An empty answer cancels the text dialog and the noise dialog alike. A cancelled open must
    // not switch the text source either, since that would be reported.
    void cancellingChangesNothing()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("STAYS"));
        window->dialogs.answer.clear();
        window->Click("ButtonOpen");
        window->Click("Button36");
        QCOMPARE(ControlOf<QPlainTextEdit>(window->form, "MemoText")->toPlainText(), QStringLiteral("STAYS"));
        QVERIFY(NoiseFileOf(window->form, 0)->text().isEmpty());
        QVERIFY(window->reporter.messages.isEmpty());
    }

    void noiseButtonsFillTheirRow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::newRow("ТЧ") << "Button36" << 0;
        QTest::newRow("ТР") << "Button39" << 1;
        QTest::newRow("ПТ") << "Button40" << 2;
        QTest::newRow("СЛ") << "Button41" << 3;
    }
    void noiseButtonsFillTheirRow()
    {
        QFETCH(QString, button);
        QFETCH(int, row);
        // No such file is created: the row takes the chosen path as it is. Its Cyrillic name also
        // checks the way into the settings, where toStdString gives UTF-8.
        window->dialogs.answer = QStringLiteral("/sounds/шум.wav");
        window->Click(button.toLatin1().constData());
        // All four rows are checked, so a button that fills a wrong row or more than one is
        // caught.
        for (int other = 0; other < 4; ++other)
            QCOMPARE(NoiseFileOf(window->form, static_cast<std::size_t>(other))->text(),
                     other == row ? window->dialogs.answer : QString());
        QCOMPARE(window->form.ReadSettings().noiseFiles[static_cast<std::size_t>(row)], window->dialogs.answer.toStdString());
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<WindowFixture> window;
};

// Creates the QApplication before the suite, as widgets need one. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TextFilesTest)
#include "TextFilesTest.moc"
