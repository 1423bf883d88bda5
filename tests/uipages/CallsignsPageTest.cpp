// SPDX-License-Identifier: GPL-3.0-or-later
// The page «Позывные» on its own, with a scripted player: the ladder's
// calls are sent one at a time, Enter answers, F6 repeats, and each attempt
// reaches the recorder once, finished or stopped.

#include "ui/pages/CallsignsPage.h"

#include "ScriptedPlayer.h"
#include "morse/MidiWriter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

// Lets the choices travel in a QVariant, from which the test below takes them out of the recorded
// signal. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(zorvik::ui::LadderChoices)

using namespace zorvik;
using namespace zorvik::ui;

class CallsignsPageTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The page is declared last because it is built from the members above it and its
        // callbacks write into them. Destruction runs in reverse, so the page goes first. The
        // callbacks hold `this`, so a Fixture must stay where it was made.
        ScriptedPlayer player;
        TransmissionSettings settings;
        std::vector<LadderResult> recorded;
        std::vector<ErrorKind> failures;
        CallsignsPage page{player, settings, [this](const LadderResult& r) { recorded.push_back(r); },
                           [this](const Error& e) { failures.push_back(e.kind()); }};

        Fixture()
        {
            player.SetLength(100);
            page.show();
        }
        // setText replaces whatever the field holds, and Return then submits it. An empty text is
        // a valid answer and counts as a miss.
        void Type(const QString& text)
        {
            page.CopyField()->setText(text);
            QTest::keyClick(page.CopyField(), Qt::Key_Return);
        }
    };

private slots:
    // Follows one ladder of three calls at 100, 120 and 140. Each answer sends the next call at
    // once, so the play count is 1 after the start, 2 after the first answer and 3 after the one
    // repeat allowed.
    void TheLadderRunsThroughTheListWithStepsRepeatsAndMisses()
    {
        Fixture f;
        f.page.SetCallList(std::vector<std::string>{"K1ABC", "UA3XYZ", "DL1AB"});
        f.page.StartSpeedBox()->setValue(100);
        f.page.StepBox()->setValue(20);
        QTest::mouseClick(f.page.StartButton(), Qt::LeftButton);
        QVERIFY(f.page.Running());
        QCOMPARE(f.player.plays, 1);
        QVERIFY(f.page.StatusLabel()->text().contains("1"));

        // The call sent is K1ABC; an answer in lower case still counts as right.
        f.Type("k1abc"); // right at 100
        QCOMPARE(f.player.plays, 2);
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QTest::keyClick(f.page.CopyField(), Qt::Key_F6); // the second call once more
        QCOMPARE(f.player.plays, 3);
        QTest::keyClick(f.page.CopyField(), Qt::Key_F6); // not twice
        QCOMPARE(f.player.plays, 3);
        f.Type("UA3XYZ"); // right at 120, repeated
        f.Type("");       // a miss at 140
        QVERIFY(f.page.StatusLabel()->text().contains(QStringLiteral("пропуск")));

        QVERIFY(!f.page.Running());
        QCOMPARE(f.page.CallsTable()->rowCount(), 3);
        // Rows and columns count from 0: row 1 is the second call, sent at 100 + 20 = 120.
        QCOMPARE(f.page.CallsTable()->item(1, 3)->text(), QStringLiteral("120"));
        QCOMPARE(f.page.CallsTable()->item(2, 2)->text(), QStringLiteral("пропуск (ошибка)"));
        QCOMPARE(f.recorded.size(), std::size_t{1});
        const LadderResult& result = f.recorded.front();
        QVERIFY(result.finished);
        // 5 and 6 are the lengths of K1ABC and UA3XYZ, and the last argument marks the second as
        // repeated. The miss adds no points, and the top speed stays 120 although the third call
        // went out at 140.
        QCOMPARE(result.points, LadderPoints(100, 5, 0, false) + LadderPoints(120, 6, 0, true));
        QCOMPARE(result.topSpeed, 120);
        QVERIFY(f.page.TotalLabel()->text().contains(QString::number(result.points)));
        // Typing past the end does nothing.
        f.Type("DL1AB");
        QCOMPARE(f.recorded.size(), std::size_t{1});
        QCOMPARE(f.page.CallsTable()->rowCount(), 3);
    }

    void ChoicesAreTakenKeptInRangeAndReportedWhenTheLearnerChangesThem()
    {
        Fixture f;
        QSignalSpy changed(&f.page, &CallsignsPage::ChoicesChanged);
        const LadderChoices russia{150, 5, {CallRegion::Russia, false}};
        f.page.SetChoices(russia);
        QCOMPARE(changed.count(), 0);
        QVERIFY(f.page.Choices() == russia);
        // 5000 lies above the speed range and 0 below the step range, so each is moved to the
        // nearest limit and not refused.
        f.page.SetChoices({5000, 0, {CallRegion::Europe, true}});
        QCOMPARE(f.page.Choices().startSpeed, kSpeedLimit.highest);
        QCOMPARE(f.page.Choices().step, kLadderStepLimit.lowest);
        f.page.SetChoices(russia);
        f.page.StepBox()->setValue(7);
        // A count of 1 covers the two SetChoices calls before it as well: only the change in the
        // box is signalled, not choices set by the program.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.front().front().value<LadderChoices>().step, 7);
        QTest::mouseClick(f.page.StartButton(), Qt::LeftButton);
        // The ladder needs one answered call before it is stopped, or the recorded list would have
        // no front to read. The step of 7 applies only from the second call, so the first is still
        // at 150.
        f.Type("");
        f.page.StopLadder();
        const LadderCall& first = f.recorded.front().calls.front();
        QCOMPARE(first.speed, 150);
        QCOMPARE(first.sent, GenerateCalls(1, f.settings.Number, {CallRegion::Russia, false}).front());
    }

    void AStoppedLadderIsRecordedOnceAsStopped()
    {
        Fixture f;
        QTest::mouseClick(f.page.StartButton(), Qt::LeftButton);
        f.Type("N0CALL");
        QCOMPARE(f.player.Mode(), MediaPlayer::PlayerMode::Playing);
        f.page.StopLadder();
        QCOMPARE(f.player.Mode(), MediaPlayer::PlayerMode::Stopped);
        f.page.StopLadder();
        QCOMPARE(f.recorded.size(), std::size_t{1});
        QVERIFY(!f.recorded.front().finished);
        // The second call was already playing but had no answer, so the record holds only the
        // first one.
        QCOMPARE(f.recorded.front().calls.size(), std::size_t{1});
        // The calls came from the text number: the same number, the same first call.
        QCOMPARE(f.recorded.front().calls.front().sent, GenerateCalls(1, f.settings.Number, {}).front());
    }

    void ACallThatCannotBeSentIsReportedAndTheLadderGoesOn()
    {
        Fixture f;
        // Makes the player refuse the first call. The ladder must keep running and still accept an
        // answer for it.
        f.player.failOpen = Error(ErrorKind::NoSoundDevice, "pulseaudio");
        QTest::mouseClick(f.page.StartButton(), Qt::LeftButton);
        QCOMPARE(f.failures, std::vector<ErrorKind>{ErrorKind::NoSoundDevice});
        QVERIFY(f.page.Running());
        f.player.failOpen.reset();
        f.Type("K1ABC");
        // The single play is the second call, sent after the player works again. The call that
        // failed has its row in the table all the same.
        QCOMPARE(f.player.plays, 1);
        QCOMPARE(f.page.CallsTable()->rowCount(), 1);
    }
};

QTEST_MAIN(CallsignsPageTest)
#include "CallsignsPageTest.moc"
