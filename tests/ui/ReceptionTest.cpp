// SPDX-License-Identifier: GPL-3.0-or-later
// The reception page: the check report of what was typed against the
// current text, the "!" button, and saving the report.
#include "WindowFixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>

class ReceptionTest : public WindowTest {
    Q_OBJECT
private slots:
    void theReportMarksEachPosition_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QStringList>("report");
        QTest::newRow("case ignored, one wrong")
            << QStringLiteral("ABC DE") << QStringLiteral("abx de") << QStringList{"..C ..", "abx de"};
        QTest::newRow("received shorter") << QStringLiteral("ABCD") << QStringLiteral("AB") << QStringList{"..CD", "AB  "};
        QTest::newRow("received longer") << QStringLiteral("AB") << QStringLiteral("ABXY") << QStringList{"..  ", "ABXY"};
        QTest::newRow("cyrillic, case ignored")
            << QStringLiteral("ЖЁЛТ") << QStringLiteral("жёлы") << QStringList{"...Т", "жёлы"};
        QTest::newRow("markup is text") << QStringLiteral("<B>") << QStringLiteral("<b>") << QStringList{"...", "<b>"};
        QTest::newRow("both empty") << QString() << QString() << QStringList{};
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
        QCOMPARE(shown.isEmpty() ? QStringList{} : shown.split(QLatin1Char('\n')), report);
    }

    // CR and LF take a position each; in the received line, and in the marks
    // where they were missed, they break the line.
    void aLineBreakInAPieceShowsAsTwoLines()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("AB\nCD"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("AB\nCD"));
        window->Click("ButtonChek");
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText(), QStringLiteral("......\nAB\nCD"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABXYCD"));
        window->Click("ButtonChek");
        QCOMPARE(ControlOf<QTextEdit>(window->form, "MemoCheck")->toPlainText(), QStringLiteral("..\n..\nABXYCD"));
    }

    void aNewCheckReplacesTheOldReport()
    {
        ControlOf<QPlainTextEdit>(window->form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        ControlOf<QPlainTextEdit>(window->form, "MemoInput")->setPlainText(QStringLiteral("ABC"));
        window->Click("ButtonChek");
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
        window->dialogs.answer = folder.filePath(QStringLiteral("Check.txt"));
        window->Click("Button54");
        QFile saved(window->dialogs.answer);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("..B\r\n\xe6" "AX"));
    }
};

QTEST_MAIN(ReceptionTest)
#include "ReceptionTest.moc"
