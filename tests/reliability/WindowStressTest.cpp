// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the real sound engine (null output) under what users and
// their systems do to it: files that are not texts, "Пуск" pressed again
// and again, a competition started and stopped a hundred times, the private
// folder swept away by a temp cleaner, and closing at any moment. Nothing
// may hang, crash, lose the text or leave the rendered file behind.
#include "PrivateTmpfs.h"
#include "RealEngineWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Opens a FIFO's writing end if the code under test is still blocked in
// opening its reading end after a grace period, so that a window that waits
// for a writer fails the test instead of hanging it.
class FifoRescue {
public:
    // The path is encoded here on the calling thread, and the thread gets its own copy of the
    // bytes. The wait begins at once, so the object must be made just before the call that might
    // block.
    explicit FifoRescue(QString fifo)
        : thread_([this, path = QFile::encodeName(fifo)] {
              std::unique_lock lock(mutex_);
              // The predicate covers a Finish() that ran before this thread got as far as waiting:
              // finished_ is already set and the wait returns true at once. False means that 20
              // seconds passed without Finish().
              if (done_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; }))
                  return;
              // Set before the open, so a rescue counts even if the open fails. Finish() reads the
              // flag only after the join, so it sees this write.
              rescued_ = true;
              // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody is opening
              // or holding the reading end, so the rescuer cannot hang itself. If a reader is
              // blocked, the open succeeds and lets it go on, and the close that follows gives it
              // an end of file. Without O_CREAT a path that does not exist stays absent.
              const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    // True when the code under test had to be rescued.
    bool Finish()
    {
        {
            // The inner block gives the mutex back before the join. The waiting thread must take
            // it again to leave wait_for, so joining with the lock held would deadlock.
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        // Finish() has to be called exactly once for each object: destroying a std::thread that
        // was not joined ends the program, and a second join throws. Hence no check that can
        // return early may stand between the construction and this call.
        thread_.join();
        return rescued_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool rescued_ = false;
    // Declared last on purpose: members are built in the order of declaration, and the thread uses
    // the mutex, the condition and both flags as soon as it starts.
    std::thread thread_;
};

} // namespace

// Each test, and each data row of one, gets a window of its own: init opens it and cleanup
// destroys it, also after a failed check. The tests press the window's real buttons and then look
// at three things: the messages collected in reporter, the mode and file of textPlayer, and the
// state of the controls. An empty message list stands for a run without complaint, so it is
// compared before anything is provoked again.
class WindowStressTest : public QObject, private RealEngineWindow {
    Q_OBJECT
private slots:
    void init() { OpenWindow(); }
    void cleanup() { form.reset(); }

    // "fifo" and "folder" are only kinds, for which the test makes the object in its own folder.
    // The third value is used as the path as it stands.
    void textFilesThatAreNoFilesAreRefusedAndTheTextKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo without a writer") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero");
    }
    void textFilesThatAreNoFilesAreRefusedAndTheTextKept()
    {
        QFETCH(QString, kind);
        QString path = kind;
        if (kind == QLatin1String("fifo")) {
            path = folder.filePath(QStringLiteral("pipe.txt"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            // A folder named like a text file, so the name alone does not give it away.
            path = folder.filePath(QStringLiteral("texts.txt"));
            QVERIFY(QDir().mkpath(path));
        }
        // A text that a failed opening must leave in place. Clearing the memo before the file is
        // known to be readable would fail the last check.
        ControlOf<QPlainTextEdit>(*form, "MemoText")->setPlainText(QStringLiteral("KEEP THIS"));
        dialogs.answer = path;
        // Only the FIFO row can need a rescue. The others get a name that this test does not
        // create, where a late open would merely fail.
        FifoRescue rescue(kind == QLatin1String("fifo") ? path : folder.filePath(QStringLiteral("none")));
        // click() runs directly connected slots before it returns, so a window that waits for a
        // writer is stuck in this line until the rescuer opens the other end.
        ControlOf<QPushButton>(*form, "ButtonOpen")->click();
        QVERIFY2(!rescue.Finish(), "the window waited for a writer");
        // One message, no more: the refusal is told once, and it names the path.
        QCOMPARE(reporter.messages.size(), 1);
        QVERIFY2(reporter.messages.first().contains(path), qPrintable(reporter.messages.first()));
        QCOMPARE(ControlOf<QPlainTextEdit>(*form, "MemoText")->toPlainText(), QStringLiteral("KEEP THIS"));
    }

    void runPressedAgainAndAgainPlaysToOneEnd()
    {
        TextPageOf(*form).SetTextSourceIndex(1);
        ControlOf<QPlainTextEdit>(*form, "MemoText")->setPlainText(QStringLiteral("PARIS"));
        // Three steps take the hundreds digit from 0 to 3. With the default speed of 50 that makes
        // 3 * 100 + 50 = 350, which keeps the five letters short.
        for (int i = 0; i < 3; ++i)
            form->Cell(zorvik::Indicator::Speed1)->UpArrow()->click(); // 350 a minute
        // Thirty rounds press both run buttons. Rounds 0, 10 and 20 also call the handler
        // directly, because a disabled button ignores a mouse click and would hide what a second
        // start does.
        for (int press = 0; press < 30; ++press) {
            QTest::mouseClick(ControlOf<QPushButton>(*form, "ButtonRun"), Qt::LeftButton);
            QTest::mouseClick(ControlOf<QPushButton>(*form, "ButtonRunDouble"), Qt::LeftButton);
            // A press that slipped through before the buttons were swapped.
            if (press % 10 == 0)
                form->ButtonRunClick();
            QCoreApplication::processEvents();
        }
        QVERIFY2(reporter.messages.isEmpty(), qPrintable(reporter.messages.join('\n')));
        // Still disabled right after the presses, so the run goes on; the next line waits for it
        // to end by itself.
        QVERIFY(!ControlOf<QPushButton>(*form, "ButtonRun")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ControlOf<QPushButton>(*form, "ButtonRun")->isEnabled(), 30000);
        QCOMPARE(ControlOf<QPlainTextEdit>(*form, "MemoText")->toPlainText(), QStringLiteral("PARIS"));
        QVERIFY(!RenderedFileExists(textPlayer));
        // 100 means played to the end. A stopped run leaves the gauge at 0, as the test of the
        // swept folder checks.
        QCOMPARE(ControlOf<QProgressBar>(*form, "Gauge1")->value(), 100);
    }

    void competitionStoppedAndStartedAHundredTimes()
    {
        // With the training text every start renders and plays at once.
        for (int round = 0; round < 100; ++round) {
            QTest::mouseClick(ControlOf<QPushButton>(*form, "CompRun"), Qt::LeftButton);
            // Checked without waiting: the state has to change within the click itself, both here
            // and at the stop.
            QVERIFY(form->CompRunning());
            // Lets events queued by the start arrive before the stop, so that starts and stops
            // meet notifications of earlier rounds.
            QCoreApplication::processEvents();
            QTest::mouseClick(ControlOf<QPushButton>(*form, "CompStop"), Qt::LeftButton);
            QVERIFY(!form->CompRunning());
        }
        QVERIFY2(reporter.messages.isEmpty(), qPrintable(reporter.messages.join('\n')));
        QCOMPARE(ControlOf<QLabel>(*form, "Label48")->text(), QStringLiteral("Соревнования остановлены"));
        QVERIFY(ControlOf<QPushButton>(*form, "CompRun")->isEnabled() && !ControlOf<QPushButton>(*form, "CompStop")->isEnabled());
        QVERIFY(!RenderedFileExists(textPlayer));
        // The player may need a moment to come to rest after the last stop, so its mode is polled,
        // for up to ten seconds, instead of being read once.
        QTRY_VERIFY_WITH_TIMEOUT(textPlayer.Mode() == zorvik::MediaPlayer::PlayerMode::Stopped, 10000);
        QTRY_VERIFY(ControlOf<QPushButton>(*form, "ButtonRun")->isEnabled());
        // And the next one still runs.
        QTest::mouseClick(ControlOf<QPushButton>(*form, "CompRun"), Qt::LeftButton);
        QVERIFY2(reporter.messages.isEmpty(), qPrintable(reporter.messages.join('\n')));
        // The rounds above do not wait for sound; this one does, which shows that the hundred
        // stops left the player usable.
        QTRY_VERIFY_WITH_TIMEOUT(textPlayer.Mode() == zorvik::MediaPlayer::PlayerMode::Playing, 10000);
        QTest::mouseClick(ControlOf<QPushButton>(*form, "CompStop"), Qt::LeftButton);
    }

    // False sweeps away only the folder that holds the rendered file, true also the temporary
    // folder around it.
    void aFolderSweptAwayDuringARunDoesNotStopTheNext_data()
    {
        QTest::addColumn<bool>("wholeTemporaryFolder");
        QTest::newRow("the private folder") << false;
        QTest::newRow("$TMPDIR itself") << true;
    }
    void aFolderSweptAwayDuringARunDoesNotStopTheNext()
    {
        QFETCH(bool, wholeTemporaryFolder);
        QTemporaryDir places;
        const QString temporary = places.filePath(QStringLiteral("tmp"));
        const QString runtime = places.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(temporary) && QDir().mkpath(runtime));
        // Both variables are set after init has opened the window, so the window passes only if it
        // looks for its folder when a run starts. The objects are named to keep them alive until
        // the test ends.
        const EnvironmentOverride tmpdir("TMPDIR", temporary);
        const EnvironmentOverride runtimeDir("XDG_RUNTIME_DIR", runtime);

        form->ButtonRunClick();
        QVERIFY2(reporter.messages.isEmpty(), qPrintable(reporter.messages.join('\n')));
        // The rendered file lies two levels below: temporary folder, private folder, file. So the
        // parent of the file is the private folder, and the parent of that must be $TMPDIR.
        const QString first = QFileInfo(textPlayer.FileName()).absolutePath();
        QCOMPARE(QFileInfo(first).absolutePath(), temporary);
        QVERIFY(QDir(wholeTemporaryFolder ? temporary : first).removeRecursively());
        // Created after the start, so that it counts only the notification that the stop brings.
        QSignalSpy ended(&textPlayer, &zorvik::MediaPlayer::Notify);
        QTest::mouseClick(ControlOf<QPushButton>(*form, "ButtonStop"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
        // Gives the window its turn to handle the notification before the gauge is read.
        QCoreApplication::processEvents();
        QCOMPARE(ControlOf<QProgressBar>(*form, "Gauge1")->value(), 0); // stopped, not ended
        QVERIFY(reporter.messages.isEmpty());

        form->ButtonRunClick();
        QVERIFY2(reporter.messages.isEmpty(), qPrintable(reporter.messages.join('\n')));
        QCOMPARE(textPlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);
        const QString second = QFileInfo(textPlayer.FileName()).absolutePath();
        // If only the private folder is gone, a new one is made in $TMPDIR. If $TMPDIR itself is
        // gone, the window must fall back to $XDG_RUNTIME_DIR.
        QCOMPARE(QFileInfo(second).absolutePath(), wholeTemporaryFolder ? runtime : temporary);
        // The new folder must be as private as the first: none of the three masked bits may be
        // set. Mode 0700 passes, while 0755 fails on the read bits of group and others.
        QCOMPARE(QFileInfo(second).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther),
                 QFile::Permissions());
        QTest::mouseClick(ControlOf<QPushButton>(*form, "ButtonStop"), Qt::LeftButton);
    }

    // A noise file that is no file is told, not skipped in silence; the text
    // plays on without noise.
    void aNoiseFileThatIsNoFileIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("device") << QStringLiteral("device");
    }
    void aNoiseFileThatIsNoFileIsReported()
    {
        QFETCH(QString, kind);
        std::string why;
        // An empty result means that no such file system could be had; the reason in `why` then
        // becomes the text of the skip.
        const std::string tmpfs = zorvik::test::PrivateTmpfs(why);
        if (tmpfs.empty())
            QSKIP(why.c_str());
        const QString path = QFile::decodeName(tmpfs.c_str()) + QStringLiteral("/noise-%1.wav").arg(kind);
        const QByteArray name = QFile::encodeName(path);
        // A folder or FIFO that cannot be made fails the test. A device node needs privileges, so
        // without them only that row is skipped.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("cannot make a device node (needs root)");
        // Index 0 is the first noise file, the one that noise type 1 names.
        NoiseFileOf(*form, 0)->setText(path);
        form->Cell(zorvik::Indicator::NoiseType)->UpArrow()->click(); // noise type 1
        // Makes sure that the noise file is in use at all: with type 0 the run would not touch it
        // and the checks below would mean nothing.
        QCOMPARE(form->ReadSettings().MorseNoiseType, 1);

        FifoRescue rescue(kind == QLatin1String("fifo") ? path : folder.filePath(QStringLiteral("none")));
        form->ButtonRunClick();
        QVERIFY(!rescue.Finish());
        QCOMPARE(reporter.messages.size(), 1);
        QVERIFY(reporter.messages.first().contains(path));
        // The message does not stop the run: the text is playing although the noise file was
        // refused.
        QCOMPARE(textPlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);
        QTest::mouseClick(ControlOf<QPushButton>(*form, "ButtonStop"), Qt::LeftButton);
    }

    void closingDuringARunOrACompetitionLeavesNothingBehind_data()
    {
        // The value is the object name of the button that starts the sound, which the test looks
        // up in the window.
        QTest::addColumn<QString>("start");
        QTest::newRow("send run") << QStringLiteral("ButtonRun");
        QTest::newRow("competition text") << QStringLiteral("CompRun");
    }
    void closingDuringARunOrACompetitionLeavesNothingBehind()
    {
        QFETCH(QString, start);
        form->Cell(zorvik::Indicator::Number4)->UpArrow()->click(); // a change that must be saved
        QTest::mouseClick(form->findChild<QPushButton*>(start), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(textPlayer.Mode() == zorvik::MediaPlayer::PlayerMode::Playing, 10000);
        // Proves that there is a file to remove; otherwise the check after closing would pass with
        // nothing done.
        QVERIFY(RenderedFileExists(textPlayer));
        // The window object lives on until cleanup, so the file, the sound and the settings must
        // all be dealt with by closing, not by the destructor.
        form->close();
        QVERIFY(!RenderedFileExists(textPlayer));
        QVERIFY(textPlayer.Mode() != zorvik::MediaPlayer::PlayerMode::Playing);
        settings.sync();
        // One step up from 0 gives 1. The value is read from the store, so the change must have
        // been saved during the close.
        QCOMPARE(settings.value(QStringLiteral("Number 4")).toInt(), 1);
        QVERIFY(reporter.messages.isEmpty());
    }
};

QTEST_MAIN(WindowStressTest)
#include "WindowStressTest.moc"
