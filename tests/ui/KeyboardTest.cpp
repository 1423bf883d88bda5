// SPDX-License-Identifier: GPL-3.0-or-later
// The window by keyboard: Enter and Space on buttons, Escape, Ctrl+Enter,
// the mnemonics, the indicator cells as single controls, the focus through
// a run, and keys in the text memo that change nothing.
#include "WindowFixture.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>

using zorvik::Indicator;
using zorvik::ui::IndicatorCell;

// Sends real key and wheel events to the window and checks what they press, step, stop or leave
// alone. A test usually brings the page of its widget to the front, gives the widget the focus,
// sends the key and then reads the form's state or the focus widget. Runs are started on the
// fixture's text player, which the tests end by hand or ask how often it was stopped. The
// declaration here lets the test tables carry Indicator values directly.
Q_DECLARE_METATYPE(Indicator)

class KeyboardTest : public WindowTest {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row. The base version goes first because
    // the window is used right after it; then the test waits for activation, since a window that
    // is not active gives its widgets no keyboard focus.
    void init()
    {
        WindowTest::init();
        QVERIFY(QTest::qWaitForWindowActive(&window->form));
    }

    void enterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both
        // need a row.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndSpacePressTheFocusedButton()
    {
        QFETCH(int, key);
        TMainForm& form = window->form;
        // A widget on a hidden page cannot hold the focus, so the page is shown before setFocus.
        window->ShowPageOf(ControlOf<QPushButton>(form, "ButtonClear"));
        ControlOf<QPlainTextEdit>(form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        ControlOf<QPushButton>(form, "ButtonClear")->setFocus();
        QTest::keyClick(ControlOf<QPushButton>(form, "ButtonClear"), Qt::Key(key));
        // The emptied memo is the proof that the button was really clicked, not merely that it
        // received the key.
        QVERIFY(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText().isEmpty());
    }

    void mnemonicsPressTheirButtons()
    {
        TMainForm& form = window->form;
        window->ShowPageOf(ControlOf<QPushButton>(form, "ButtonClear"));
        ControlOf<QPlainTextEdit>(form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        // The key goes to the form and not to the button, so the shortcut has to find its button
        // by itself. Qt has no named constants for Cyrillic letters; the key code is the Unicode
        // value of the capital letter.
        QTest::sendKeyEvent(QTest::Click, &form, Qt::Key(0x0427), QStringLiteral("ч"), Qt::AltModifier); // "О&чистить"
        QTRY_VERIFY(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText().isEmpty()); // a mnemonic clicks after a short flash
        // A mnemonic works only while its button is visible, hence the change of page before the
        // second one.
        window->ShowPageOf(ControlOf<QPushButton>(form, "ButtonRun"));
        QTest::sendKeyEvent(QTest::Click, &form, Qt::Key(0x041F), QStringLiteral("п"), Qt::AltModifier); // "&Пуск"
        QTRY_VERIFY(ControlOf<QPushButton>(form, "ButtonStop")->isEnabled());
    }

    void escapeStopsWhatRuns_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("text") << "ButtonRun";
        QTest::newRow("competition") << "CompRun";
    }
    void escapeStopsWhatRuns()
    {
        QFETCH(QString, run);
        TMainForm& form = window->form;
        window->Click(run.toLatin1().constData());
        // One check serves both rows: either an enabled Stop button or a running competition
        // counts as a started run.
        QVERIFY(ControlOf<QPushButton>(form, "ButtonStop")->isEnabled() || form.CompRunning());
        // Escape goes to whatever holds the focus after the start, so it has to work from there
        // and not from one chosen widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form.CompRunning());
        QVERIFY(!ControlOf<QPushButton>(form, "ButtonStop")->isEnabled());
        // The player itself must have been told to stop; buttons that merely look idle are not
        // enough.
        QVERIFY(window->textPlayer.stops > 0);
    }

    void ctrlEnterInTheInputChecks()
    {
        TMainForm& form = window->form;
        // The reference text goes in first, so that the check has something to compare the typed
        // text with.
        ControlOf<QPlainTextEdit>(form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        window->ShowPageOf(ControlOf<QPlainTextEdit>(form, "MemoInput"));
        ControlOf<QPlainTextEdit>(form, "MemoInput")->setFocus();
        QTest::keyClicks(ControlOf<QPlainTextEdit>(form, "MemoInput"), QStringLiteral("ABC"));
        QTest::keyClick(ControlOf<QPlainTextEdit>(form, "MemoInput"), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoInput")->toPlainText(), QStringLiteral("ABC")); // no line break typed
        QVERIFY(!ControlOf<QTextEdit>(form, "MemoCheck")->toPlainText().isEmpty());
    }

    // Each way of stepping a focused cell, wraps included.
    void aFocusedCellStepsAsItsArrows_data()
    {
        QTest::addColumn<Indicator>("indicator");
        QTest::addColumn<int>("key"); // 0: the wheel, one notch up; -1: one notch down
        QTest::addColumn<QString>("shown");
        QTest::newRow("Up") << Indicator::Number1 << int(Qt::Key_Up) << "1";
        // Number1 starts at 0, so one step down gives 9.
        QTest::newRow("Down wraps") << Indicator::Number1 << int(Qt::Key_Down) << "9";
        // The page keys also move by one step: 0 to 1 here, and 0 to 3 in the next row.
        QTest::newRow("Page Up") << Indicator::Speed1 << int(Qt::Key_PageUp) << "1";
        QTest::newRow("Page Down wraps") << Indicator::Speed1 << int(Qt::Key_PageDown) << "3";
        // The pause starts at 3, its lowest value, so one step down lands on 9.
        QTest::newRow("Up wraps at 9 pause") << Indicator::Pause << int(Qt::Key_Down) << "9";
        QTest::newRow("wheel up") << Indicator::TextType << 0 << "Р";
        QTest::newRow("wheel down wraps") << Indicator::TextType << -1 << "СМ";
    }
    void aFocusedCellStepsAsItsArrows()
    {
        QFETCH(Indicator, indicator);
        QFETCH(int, key);
        QFETCH(QString, shown);
        IndicatorCell* cell = window->form.Cell(indicator);
        window->ShowPageOf(cell);
        cell->setFocus();
        QVERIFY(cell->hasFocus());
        if (key > 0) {
            QTest::keyClick(cell, Qt::Key(key));
        } else {
            const QPoint centre = cell->rect().center();
            // Wheel angles are counted in eighths of a degree, and a common notch is 15 degrees,
            // which makes 120. The sign gives the direction.
            QWheelEvent wheel(centre, cell->mapToGlobal(centre), {}, {0, key == 0 ? 120 : -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent delivers at once, so the text can be compared without waiting.
            QApplication::sendEvent(cell, &wheel);
        }
        QCOMPARE(cell->Text(), shown);
    }

    void cellsKeepTheArrowsRules()
    {
        TMainForm& form = window->form;
        // The fixed units digits take no focus at all.
        QCOMPARE(form.Cell(Indicator::StartSpeed3)->focusPolicy(), Qt::NoFocus);
        IndicatorCell* start = form.Cell(Indicator::StartSpeed2);
        // A running competition locks its start speed. The same key is sent during the run and
        // after it, so the first result cannot come from a key that never arrived.
        window->Click("CompRun");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Up);
        QCOMPARE(start->Text(), QStringLiteral("1")); // unchanged while it runs
        window->Click("CompStop");
        QTest::keyClick(start, Qt::Key_Up);
        QCOMPARE(start->Text(), QStringLiteral("2"));
    }

    // On the panel the focus goes to Стоп and back; on the reception page
    // it goes into the received field and stays there for typing.
    void theFocusGoesToStopAndBack_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("ended");
        QTest::newRow("panel") << "ButtonRun" << "ButtonStop" << "ButtonStop" << "ButtonRun";
        // On this page the focus is in MemoInput both during the run and after it, so a received
        // text can be typed without a click.
        QTest::newRow("reception") << "ButtonRunDouble" << "ButtonStopDouble" << "MemoInput" << "MemoInput";
    }
    void theFocusGoesToStopAndBack()
    {
        QFETCH(QString, run);
        QFETCH(QString, stop);
        QFETCH(QString, running);
        QFETCH(QString, ended);
        QWidget* runButton = window->Find(run.toLatin1().constData());
        QWidget* stopButton = window->Find(stop.toLatin1().constData());
        window->ShowPageOf(runButton);
        runButton->setFocus();
        QTest::keyClick(runButton, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), window->Find(running.toLatin1().constData()));
        // Ends the text as if it had played to its end. The focus may come back only once the
        // event loop has run, so the comparison retries.
        window->textPlayer.Finish();
        QTRY_COMPARE(QApplication::focusWidget(), window->Find(ended.toLatin1().constData()));
        // A second Space stops what the first started.
        runButton->setFocus();
        QTest::keyClick(runButton, Qt::Key_Space);
        // The key is sent straight to the Stop button, so this also works on the reception page,
        // where the focus is in the input field.
        QTest::keyClick(stopButton, Qt::Key_Space);
        QVERIFY(runButton->isEnabled() && !stopButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), window->Find(ended.toLatin1().constData()));
    }

    void keysThatChangeNoTextKeepAuto_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Tab out") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("Shift+Tab out") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("copy") << int(Qt::Key_C) << int(Qt::ControlModifier);
    }
    void keysThatChangeNoTextKeepAuto()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TMainForm& form = window->form;
        // Setting the text from code must leave the source index at 0 too, or the first comparison
        // below fails.
        ControlOf<QPlainTextEdit>(form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        window->ShowPageOf(ControlOf<QPlainTextEdit>(form, "MemoText"));
        ControlOf<QPlainTextEdit>(form, "MemoText")->setFocus();
        // None of these keys edits the text: Tab and Shift+Tab must not insert anything, and the
        // arrow and Ctrl+C only move or copy.
        QTest::keyClick(ControlOf<QPlainTextEdit>(form, "MemoText"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(TextPageOf(form).TextSourceIndex(), 0);
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText(), QStringLiteral("ABC"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // wherever the focus went
        // After a Tab the focus may be on another widget, and then the Space says nothing about
        // the memo. When the focus stayed, the Space is typed and must turn the index from 0 to 1.
        if (QApplication::focusWidget() == ControlOf<QPlainTextEdit>(form, "MemoText"))
            QCOMPARE(TextPageOf(form).TextSourceIndex(), 1); // typing still makes it manual
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
