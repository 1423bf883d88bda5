// SPDX-License-Identifier: GPL-3.0-or-later
// The page «Позывные» in the window, on a scripted player: the ladder's
// calls are sent one at a time, Enter answers, F6 repeats, a user's list
// takes the place of the generated calls, the choices are kept between
// runs, the other pages wait while the ladder runs, and each attempt ends
// once, finished or stopped (by «Стоп», Escape or the window's closing).
#include "WindowFixture.h"

#include "callsigns/CallsignGenerator.h"
#include "ui/pages/CallsignsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

// Plays the callsign ladder through the window's own controls. Starting it opens the first call on
// the scripted player; Type() puts a copy in the field and presses Return, which closes that call,
// adds a row to the table and sends the next one at the speed the answer earned. When the list
// runs out, or the ladder is stopped, AttemptEnded carries a LadderResult, and a spy connected
// beforehand catches it. The metatype declaration is what lets the tests take that result out of
// the spy's QVariant.
Q_DECLARE_METATYPE(zorvik::LadderResult)

using namespace zorvik;
using namespace zorvik::ui;

// The window comes from WindowTest. The helpers look their control up again at each call and keep
// no pointers of their own.
class CallsignsTest : public WindowTest {
    Q_OBJECT

    CallsignsPage& Page() { return *ControlOf<CallsignsPage>(window->form, "TabSheetCalls"); }
    QLineEdit* Copy() { return ControlOf<QLineEdit>(window->form, "LadderCopy"); }
    QTableWidget* Calls() { return ControlOf<QTableWidget>(window->form, "LadderCalls"); }
    PageControl* Pages() { return ControlOf<PageControl>(window->form, "PageControl1"); }
    void Type(const QString& text)
    {
        // setText() replaces whatever was in the field, so an empty string followed by Return
        // hands in an empty answer, which counts as a miss.
        Copy()->setText(text);
        QTest::keyClick(Copy(), Qt::Key_Return);
    }
    // A user's list of calls chosen through «Список...».
    void ChooseList(const QByteArray& lines)
    {
        QFile file(folder.filePath(QStringLiteral("club.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines);
        file.close();
        // The dialog's answer has to be in place before the click, since the click itself asks for
        // the file.
        window->dialogs.answer = file.fileName();
        window->Click("LadderList");
    }
    // Lives as long as the test object and removes its folder, with the list written there, when
    // it is destroyed.
    QTemporaryDir folder;

private slots:
    void theLadderRunsThroughAListWithStepsRepeatsAndMisses()
    {
        window->textPlayer.SetLength(100);
        // Three lines make a ladder of three calls in this order. The small letters of the first
        // and the line end after the last are accepted without a message.
        ChooseList("k1abc\nUA3XYZ\nDL1AB\n");
        QVERIFY2(window->reporter.messages.isEmpty(), qPrintable(window->reporter.messages.join('\n')));
        QVERIFY(ControlOf<QCheckBox>(window->form, "LadderFromList")->isChecked());
        ControlOf<QSpinBox>(window->form, "LadderSpeed")->setValue(100);
        // With a start of 100 and a step of 20, two right answers take the ladder through 100, 120
        // and 140.
        ControlOf<QSpinBox>(window->form, "LadderStep")->setValue(20);
        // The spy must exist before the attempt ends, as it records just the signals sent after
        // its creation.
        QSignalSpy ended(&Page(), &CallsignsPage::AttemptEnded);
        window->Click("LadderStart");
        QVERIFY(Page().Running());
        QCOMPARE(window->textPlayer.plays, 1);

        Type("k1abc"); // right at 100
        QCOMPARE(window->textPlayer.plays, 2);
        QTest::keyClick(Copy(), Qt::Key_F6); // the second call once more
        QCOMPARE(window->textPlayer.plays, 3);
        QTest::keyClick(Copy(), Qt::Key_F6); // not twice
        QCOMPARE(window->textPlayer.plays, 3);
        Type("UA3XYZ"); // right at 120, repeated
        Type("");       // a miss at 140
        QVERIFY(ControlOf<QLabel>(window->form, "LadderStatus")->text().contains(QStringLiteral("пропуск")));

        // The third answer used up the list, so the ladder ended without being stopped.
        QVERIFY(!Page().Running());
        QCOMPARE(Calls()->rowCount(), 3);
        // Rows and columns count from 0: row 1 is the second call with its speed in column 3, row
        // 2 the third call with its verdict in column 2.
        QCOMPARE(Calls()->item(1, 3)->text(), QStringLiteral("120"));
        QCOMPARE(Calls()->item(2, 2)->text(), QStringLiteral("пропуск (ошибка)"));
        QCOMPARE(ended.count(), 1);
        const auto result = ended.front().front().value<LadderResult>();
        QVERIFY(result.finished);
        // K1ABC has 5 characters and went right at 100 without a repeat; UA3XYZ has 6, right at
        // 120 after F6, hence the true. The missed third call adds nothing to the sum.
        QCOMPARE(result.points, LadderPoints(100, 5, 0, false) + LadderPoints(120, 6, 0, true));
        // The call at 140 was missed, so the top speed stays at that of the last right answer.
        QCOMPARE(result.topSpeed, 120);
        QVERIFY(ControlOf<QLabel>(window->form, "LadderTotal")->text().contains(QString::number(result.points)));
        // Typing past the end does nothing.
        Type("DL1AB");
        QCOMPARE(ended.count(), 1);
        QCOMPARE(Calls()->rowCount(), 3);
    }

    void aListWithBadLinesIsRefusedWithTheLinesNamed()
    {
        ChooseList("K1ABC\n\nUA3 XYZ\nDL1AB\n");
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY2(window->reporter.messages.front().contains(QStringLiteral("2, 3")),
                 qPrintable(window->reporter.messages.front()));
        // A refused list leaves the box unchecked, so the start below falls back on generated
        // calls.
        QVERIFY(!ControlOf<QCheckBox>(window->form, "LadderFromList")->isChecked());
        window->Click("LadderStart");
        QCOMPARE(Page().Running(), true);
        QCOMPARE(window->textPlayer.opened.size(), 1); // generated calls instead
    }

    // The choices are stored with the settings and start the next ladder.
    void theChoicesAreKeptBetweenRuns()
    {
        SettingsFile settings;
        {
            // The first window is closed and destroyed within this block, before the second reads
            // the same file.
            WindowFixture first(settings.path);
            ControlOf<QSpinBox>(first.form, "LadderSpeed")->setValue(150);
            ControlOf<QSpinBox>(first.form, "LadderStep")->setValue(5);
            ControlOf<QComboBox>(first.form, "LadderRegion")->setCurrentIndex(2);
            ControlOf<QCheckBox>(first.form, "LadderPortable")->setChecked(false);
            first.form.close();
        }
        WindowFixture second(settings.path);
        QCOMPARE(ControlOf<QSpinBox>(second.form, "LadderSpeed")->value(), 150);
        QCOMPARE(ControlOf<QSpinBox>(second.form, "LadderStep")->value(), 5);
        QCOMPARE(ControlOf<QComboBox>(second.form, "LadderRegion")->currentIndex(), 2);
        QVERIFY(!ControlOf<QCheckBox>(second.form, "LadderPortable")->isChecked());
        auto& page = *ControlOf<CallsignsPage>(second.form, "TabSheetCalls");
        QSignalSpy ended(&page, &CallsignsPage::AttemptEnded);
        page.StartLadder();
        // What is typed does not matter here: an answer of whatever kind closes the first call, so
        // that it is in the result when the ladder is stopped.
        ControlOf<QLineEdit>(second.form, "LadderCopy")->setText(QStringLiteral("R1ABC"));
        QTest::keyClick(ControlOf<QLineEdit>(second.form, "LadderCopy"), Qt::Key_Return);
        page.StopLadder();
        const LadderCall first = ended.front().front().value<LadderResult>().calls.front();
        QCOMPARE(first.speed, 150);
        // The same number and choices generate the same calls, so this match shows that region
        // index 2 means Russia and that the unchecked portable box reached the generator.
        QCOMPARE(first.sent, GenerateCalls(1, second.form.ReadSettings().Number, {CallRegion::Russia, false}).front());
    }

    void whileTheLadderRunsTheOtherPagesWaitAndEscapeStopsIt()
    {
        QSignalSpy ended(&Page(), &CallsignsPage::AttemptEnded);
        window->Click("LadderStart");
        const int shown = Pages()->currentIndex();
        // SetCurrentIndex() returns false for a refused change and leaves the page as it was;
        // after Escape the same call succeeds.
        QVERIFY(!Pages()->SetCurrentIndex(0));
        QCOMPARE(Pages()->currentIndex(), shown);
        QTest::keyClick(Copy(), Qt::Key_Escape);
        QVERIFY(!Page().Running());
        QCOMPARE(window->textPlayer.Mode(), MediaPlayer::PlayerMode::Stopped);
        QCOMPARE(ended.count(), 1);
        // A stopped ladder still reports its attempt, marked as not finished.
        QVERIFY(!ended.front().front().value<LadderResult>().finished);
        QVERIFY(Pages()->SetCurrentIndex(0));
    }

    // The window closing mid-ladder keeps the attempt as stopped, once, and
    // nothing sounds on.
    void closingMidLadderEndsTheAttemptAsStopped()
    {
        QSignalSpy ended(&Page(), &CallsignsPage::AttemptEnded);
        window->Click("LadderStart");
        // One answer is given first, so the window closes while the second call sounds.
        Type("N0CALL");
        QCOMPARE(window->textPlayer.Mode(), MediaPlayer::PlayerMode::Playing);
        window->form.close();
        QCOMPARE(window->textPlayer.Mode(), MediaPlayer::PlayerMode::Stopped);
        QCOMPARE(ended.count(), 1);
        const auto result = ended.front().front().value<LadderResult>();
        QVERIFY(!result.finished);
        // The answered call is kept; the one cut off by the closing has no answer and is not
        // counted.
        QCOMPARE(result.calls.size(), std::size_t{1});
        // The calls came from the text number: the same number, the same first call.
        QCOMPARE(result.calls.front().sent, GenerateCalls(1, window->form.ReadSettings().Number, {}).front());
    }

    void aCallThatCannotBeSentIsToldAndTheLadderGoesOn()
    {
        // The player refuses to open the first call. The ladder stays running all the same,
        // waiting for an answer.
        window->textPlayer.failOpen = Error(ErrorKind::NoSoundDevice, "pulseaudio");
        window->Click("LadderStart");
        QCOMPARE(window->reporter.messages.size(), 1);
        QVERIFY(Page().Running());
        window->textPlayer.failOpen.reset();
        Type("K1ABC");
        // The first call never played, so this single play is the second call, sent after the
        // answer.
        QCOMPARE(window->textPlayer.plays, 1);
        // The call that could not be sent still gets its row once it is answered.
        QCOMPARE(Calls()->rowCount(), 1);
    }
};

QTEST_MAIN(CallsignsTest)
#include "CallsignsTest.moc"
