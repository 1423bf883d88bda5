// SPDX-License-Identifier: GPL-3.0-or-later
// The send run on the real sound engine: its players over the null output,
// which consumes the sound at real-time pace. The whole path from "Пуск" to
// the end event, with the noise looping under the text, and "Стоп".
#include "ScriptedPlayer.h"
#include "RealEngineWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <sndfile.h>

#include <vector>

namespace {

// A short recording of quiet noise, so that it loops under any text.
bool WriteNoise(const QString& path)
{
    // Every field starts at zero and only the three that describe the output are set; libsndfile
    // needs them filled in before it opens a file for writing.
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // 2205 samples at 22050 a second make 0.1 s, the length the first test relies on for its
    // looping.
    std::vector<short> samples(2205);
    // The values are scattered but the same on each run, between -1000 and 1000, about 3 percent
    // of full scale. Sample 1 is 7919 % 2001 - 1000 = 916.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>((i * 7919) % 2001) - 1000;
    const bool written = sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size())) ==
                         static_cast<sf_count_t>(samples.size());
    // sf_close comes first in the condition so that the file is closed even after a short write;
    // the other way round, && would skip it.
    return sf_close(file) == 0 && written;
}

} // namespace

// The engine and the players come from the private base and live as long as the test object, while
// init and cleanup make and destroy the window around each test. QObject has to be the first base
// for moc.
class RealEngineTest : public QObject, private RealEngineWindow {
    Q_OBJECT
private slots:
    void init() { OpenWindow(); }
    void cleanup() { form.reset(); }

    void aRunPlaysToItsEndWithTheNoiseLoopingUnderIt()
    {
        QVERIFY(WriteNoise(folder.filePath(QStringLiteral("noise.wav"))));
        NoiseFileOf(*form, 0)->setText(folder.filePath(QStringLiteral("noise.wav")));
        form->Cell(zorvik::Indicator::NoiseType)->UpArrow()->click();
        // Index 1 is the manual source, so the run sends the text put into the memo.
        TextPageOf(*form).SetTextSourceIndex(1);
        ControlOf<QPlainTextEdit>(*form, "MemoText")->setPlainText(QStringLiteral("TEST TEST"));
        form->Cell(zorvik::Indicator::Speed1)->UpArrow()->click(); // 150 a minute: about four seconds
        // The spy is set up before the run starts, so that no pass of the noise is missed.
        QSignalSpy noisePasses(&noisePlayer, &zorvik::MediaPlayer::Notify);
        form->ButtonRunClick();
        QVERIFY2(reporter.messages.isEmpty(), qPrintable(reporter.messages.join('\n')));
        QVERIFY(!ControlOf<QPushButton>(*form, "ButtonRun")->isEnabled() && ControlOf<QPushButton>(*form, "ButtonStopDouble")->isEnabled());
        QCOMPARE(noisePlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);
        // A tenth of the text is longer than the 0.1 s of noise: it has looped.
        QTRY_VERIFY_WITH_TIMEOUT(ControlOf<QProgressBar>(*form, "Gauge1")->value() >= 10 && ControlOf<QProgressBar>(*form, "Gauge1")->value() < 100, 10000);
        // The noise player notifies at the end of a pass. At least one has ended, and the mode
        // below must still be Playing: the noise has started again.
        QVERIFY(noisePasses.count() >= 1);
        QCOMPARE(noisePlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Playing);

        // The run button coming back marks the end of the run. The wait is far longer than the
        // sound itself, to allow for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(ControlOf<QPushButton>(*form, "ButtonRun")->isEnabled(), 30000);
        QCOMPARE(ControlOf<QProgressBar>(*form, "Gauge1")->value(), 100);
        QCOMPARE(ControlOf<QProgressBar>(*form, "Gauge2")->value(), 100);
        QVERIFY(!ControlOf<QPushButton>(*form, "ButtonStop")->isEnabled());
        QVERIFY(!RenderedFileExists(textPlayer));
        // The noise may stop a little after the buttons change, so its mode is waited for and not
        // read once.
        QTRY_COMPARE(noisePlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Stopped);
        QVERIFY(reporter.messages.isEmpty());
    }

    void aNoiseFileThatIsNoSoundIsReportedAndTheTextPlaysOn()
    {
        const QString notSound = folder.filePath(QStringLiteral("notes.wav"));
        QFile file(notSound);
        // The name ends in .wav and the file can be opened; only its content is wrong, so the
        // error has to come from reading it as sound.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a recording") > 0);
        file.close();
        NoiseFileOf(*form, 0)->setText(notSound);
        form->Cell(zorvik::Indicator::NoiseType)->UpArrow()->click();
        TextPageOf(*form).SetTextSourceIndex(1);
        ControlOf<QPlainTextEdit>(*form, "MemoText")->setPlainText(QStringLiteral("EE"));
        form->Cell(zorvik::Indicator::Speed1)->UpArrow()->click();
        form->ButtonRunClick();
        // Exactly one message: the noise is reported once and the text adds none of its own.
        QCOMPARE(reporter.messages.size(), 1);
        // The active timer shows that the run went on in spite of the message.
        QVERIFY(ControlOf<QTimer>(*form, "TrainTimer")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(ControlOf<QPushButton>(*form, "ButtonRun")->isEnabled(), 30000);
        QCOMPARE(ControlOf<QProgressBar>(*form, "Gauge1")->value(), 100);
        QVERIFY(!RenderedFileExists(textPlayer));
    }

    void stopCutsTheRunShort()
    {
        form->ButtonRunClick(); // fifty groups at 50 a minute: minutes long
        QVERIFY2(reporter.messages.isEmpty(), qPrintable(reporter.messages.join('\n')));
        // Waiting for the position to move makes sure that Stop interrupts a text already
        // sounding, not one still being prepared.
        QTRY_VERIFY_WITH_TIMEOUT(textPlayer.Position() > 0, 10000);
        QSignalSpy ended(&textPlayer, &zorvik::MediaPlayer::Notify);
        QTest::mouseClick(ControlOf<QPushButton>(*form, "ButtonStop"), Qt::LeftButton);
        // A stopped run empties the gauge at once, whereas a run that reaches its end leaves it at
        // 100.
        QCOMPARE(ControlOf<QProgressBar>(*form, "Gauge1")->value(), 0);
        QVERIFY(ControlOf<QPushButton>(*form, "ButtonRun")->isEnabled());
        QVERIFY(!RenderedFileExists(textPlayer));
        // The end event of the stopped text comes later, through the event loop, and must come
        // just once.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
        // Lets whatever that event has queued run before the gauge is read again.
        QCoreApplication::processEvents();
        QCOMPARE(ControlOf<QProgressBar>(*form, "Gauge1")->value(), 0); // the stopped text's end leaves it empty
        QCOMPARE(textPlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Stopped);
    }
};

QTEST_MAIN(RealEngineTest)
#include "RealEngineTest.moc"
