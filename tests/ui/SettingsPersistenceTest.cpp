// SPDX-License-Identifier: GPL-3.0-or-later
// The settings survive the window: saved when it closes, loaded by the next
// window over the same store, applied to the controls with their enabling
// rules; a store that cannot be written says so and loses nothing else.
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>

#include <sys/stat.h>

using zorvik::Indicator;

// Opens main windows one after another over the same settings path and compares what a later one
// shows with what an earlier one held when it was closed. Closing a window writes the store and
// building one reads it, so the earlier window is closed before the next is built, mostly in a
// scope of its own. The path carries the state between them, not a shared object. Other tests
// start from a store that was edited by hand, cannot be written or is a FIFO, and look at the
// reporter's messages as well as the controls.
class SettingsPersistenceTest : public QObject {
    Q_OBJECT
private slots:
    void aNewWindowStartsWithTheDefaults()
    {
        WindowFixture window;
        // The expected value is a value-initialised struct, so the window has to agree with the
        // struct's own defaults; the indicator and the check box then pin down two values as
        // displayed.
        QCOMPARE(window.form.ReadSettings(), zorvik::TransmissionSettings{});
        QCOMPARE(window.IndicatorText(Indicator::Speed2), QStringLiteral("5"));
        QVERIFY(ControlOf<QCheckBox>(window.form, "TrainTextNeed")->isChecked());
    }

    // A first start sets the noise rows to the loops that come with the
    // program, as far as they are there; a store with settings keeps its own.
    void aFirstStartFindsTheNoiseLoops_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("rows"); // the file names the rows hold
        // The order of this list is the order of the rows: hiss.wav belongs to row 0, chatter.wav
        // to row 3.
        const QStringList all{"hiss.wav", "crackle.wav", "hum.wav", "chatter.wav"};
        QTest::newRow("all four") << all << false << all;
        // A missing loop leaves its own row empty and does not move the others up: rows 1 and 3
        // are filled, rows 0 and 2 stay empty.
        QTest::newRow("two of them") << QStringList{"crackle.wav", "chatter.wav"} << false
                                     << QStringList{"", "crackle.wav", "", "chatter.wav"};
        QTest::newRow("none") << QStringList{} << false << QStringList{"", "", "", ""};
        QTest::newRow("settings stored") << all << true << QStringList{"", "", "", ""};
    }
    void aFirstStartFindsTheNoiseLoops()
    {
        QFETCH(QStringList, present);
        QFETCH(bool, stored);
        QFETCH(QStringList, rows);
        QTemporaryDir loops;
        for (const QString& name : present) {
            QFile loop(loops.filePath(name));
            // Opening for writing is enough to create the file. It stays empty, so what counts
            // here is that a loop is present, not what it contains.
            QVERIFY(loop.open(QIODevice::WriteOnly));
        }
        SettingsFile store;
        if (stored) {
            // This window gets a folder without loops, so it saves four empty rows when it closes.
            // The window below does have the loops at hand; if its rows stay empty, the stored
            // settings have won.
            WindowFixture earlier(store.path, QStringLiteral("/nonexistent"));
            earlier.form.close();
        }
        WindowFixture window(store.path, loops.path());
        for (int row = 0; row < 4; ++row) {
            // An empty name must stay an empty string, as absoluteFilePath would turn it into the
            // path of the folder.
            const QString expected = rows[row].isEmpty() ? QString() : QDir(loops.path()).absoluteFilePath(rows[row]);
            QCOMPARE(NoiseFileOf(window.form, static_cast<std::size_t>(row))->text(), expected);
        }
    }

    // The players follow the volume sliders at once, and the next window
    // starts at the same volumes.
    void theVolumesReachThePlayersAndTheNextWindow()
    {
        SettingsFile store;
        {
            WindowFixture window(store.path);
            // The volume starts at 100, so the 40 read back below has to come from the slider.
            QCOMPARE(window.textPlayer.volume, 100);
            ControlOf<QSlider>(window.form, "TextVolume")->setValue(40);
            ControlOf<QSlider>(window.form, "NoiseVolume")->setValue(70);
            QCOMPARE(window.textPlayer.volume, 40);
            QCOMPARE(window.noisePlayer.volume, 70);
            window.form.close();
        }
        WindowFixture next(store.path);
        QCOMPARE(ControlOf<QSlider>(next.form, "TextVolume")->value(), 40);
        // No slider is moved in this window, so the players can have these volumes only from the
        // loaded settings.
        QCOMPARE(next.textPlayer.volume, 40);
        QCOMPARE(next.noisePlayer.volume, 70);
    }

    void everythingChangedIsThereInTheNextWindow()
    {
        SettingsFile file;
        zorvik::TransmissionSettings changed;
        {
            WindowFixture first(file.path);
            TMainForm& form = first.form;
            // The changes are made through the buttons and not in a settings struct, so the values
            // saved are ones the window itself can produce.
            for (const char* arrow : {"Button19", "Button3", "Button14", "Button21", "Button18", "Button49",
                                      "Button34", "Button23", "Button11", "Button1", "Button46"})
                first.Click(arrow);
            ControlOf<QSlider>(form, "TrackBar1")->setValue(90);
            first.Click("ParisSystem");
            first.Click("TrainTextNeed");
            first.Click("ProtocolNeed");
            first.Click("RBAnotherHead");
            ControlOf<QLineEdit>(form, "EDAnotherHead")->setText(QStringLiteral("ЖЖЖ ="));
            first.Click("CBCodaTextNeed");
            first.Click("RBSelSymbol");
            ControlOf<QPlainTextEdit>(form, "MemoSymbols")->setPlainText(QStringLiteral("АБВГ123"));
            // Cyrillic letters and a space in the path have to pass through the store unchanged.
            NoiseFileOf(form, 0)->setText(QStringLiteral("/звуки/шум 1.wav"));
            NoiseFileOf(form, 3)->setText(QStringLiteral("/sounds/4.wav"));
            TextPageOf(form).SetTextSourceIndex(1);
            ControlOf<QComboBox>(form, "ComboAutoText")->setCurrentIndex(4);
            // Taken before the close, as the yardstick for the second window. The inequality below
            // keeps the test honest: two windows that both had plain defaults would match as well.
            changed = form.ReadSettings();
            QVERIFY(changed != zorvik::TransmissionSettings{});
            form.close();
            QVERIFY(first.reporter.messages.isEmpty());
        }
        WindowFixture second(file.path);
        TMainForm& form = second.form;
        // The whole struct is compared first. The checks after it look at the controls themselves,
        // since equal settings do not show that a control is enabled or that the partner of a
        // radio button is off.
        QCOMPARE(form.ReadSettings(), changed);
        QCOMPARE(second.IndicatorText(Indicator::TextType), QStringLiteral("Р"));
        QCOMPARE(second.IndicatorText(Indicator::Channel), QStringLiteral("02"));
        QCOMPARE(second.IndicatorText(Indicator::Patch), QStringLiteral("069"));
        QCOMPARE(ControlOf<QSlider>(form, "TrackBar1")->value(), 90);
        QVERIFY(ControlOf<QRadioButton>(form, "ParisSystem")->isChecked() && !ControlOf<QRadioButton>(form, "OurSystem")->isChecked());
        QVERIFY(!ControlOf<QCheckBox>(form, "TrainTextNeed")->isChecked());
        QVERIFY(ControlOf<QRadioButton>(form, "RBAnotherHead")->isChecked() && !ControlOf<QRadioButton>(form, "RBStandartHead")->isChecked());
        QCOMPARE(ControlOf<QLineEdit>(form, "EDAnotherHead")->text(), QStringLiteral("ЖЖЖ ="));
        QVERIFY(!ControlOf<QCheckBox>(form, "CBCodaTextNeed")->isChecked());
        // CBCodaTextNeed was clicked off, so the choices for the coda are disabled, while those
        // for the head, on the next line, stay enabled.
        QVERIFY(!ControlOf<QRadioButton>(form, "RBStandartCoda")->isEnabled() && !ControlOf<QLineEdit>(form, "EDAnotherCoda")->isEnabled());
        QVERIFY(ControlOf<QRadioButton>(form, "RBStandartHead")->isEnabled());
        // Enabled because RBSelSymbol was chosen in the first window.
        QVERIFY(ControlOf<QPlainTextEdit>(form, "MemoSymbols")->isEnabled());
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoSymbols")->toPlainText(), QStringLiteral("АБВГ123"));
        QCOMPARE(NoiseFileOf(form, 0)->text(), QStringLiteral("/звуки/шум 1.wav"));
        QCOMPARE(TextPageOf(form).TextSourceIndex(), 1);
        QCOMPARE(ControlOf<QComboBox>(form, "ComboAutoText")->currentIndex(), 4);
    }

    void aStoredTextSourceOfNeitherItemChoosesNone()
    {
        SettingsFile file;
        {
            WindowFixture first(file.path);
            first.form.close();
        }
        {
            // The scope ends before the second window is built, because QSettings writes pending
            // changes in its destructor at the latest. The first window is already closed, so its
            // save cannot overwrite the edit.
            QSettings edited(file.path, QSettings::IniFormat);
            edited.setValue(QStringLiteral("Text Type"), -1);
        }
        WindowFixture second(file.path);
        // The stored -1 is kept as "nothing chosen" and not replaced by a valid item.
        QCOMPARE(TextPageOf(second.form).TextSourceIndex(), -1);
        ControlOf<QPlainTextEdit>(second.form, "MemoText")->setPlainText(QStringLiteral("KEPT"));
        second.form.ButtonRunClick(); // acts as "Ручной": nothing generated
        QCOMPARE(ControlOf<QPlainTextEdit>(second.form, "MemoText")->toPlainText(), QStringLiteral("KEPT"));
    }

    void aStoreThatCannotBeWrittenSaysSoAndTheRestStillCloses()
    {
        SettingsFile file;
        const QString blocker = FolderBlockedIn(file.folder);
        WindowFixture window(blocker + QStringLiteral("/Zorvik.conf"));
        // The run leaves a rendered file, and the next line makes sure of it; otherwise its
        // absence after the close would prove nothing.
        window.form.ButtonRunClick();
        QVERIFY(RenderedFileExists(window.textPlayer));
        window.form.close();
        // One message for the failed save, and the close still goes on to remove the rendered file
        // and stop the player.
        QCOMPARE(window.reporter.messages.size(), 1);
        QVERIFY2(window.reporter.messages.first().contains(QStringLiteral("Не удалось записать")),
                 qPrintable(window.reporter.messages.first()));
        QVERIFY(!RenderedFileExists(window.textPlayer));
        QCOMPARE(window.textPlayer.Mode(), zorvik::MediaPlayer::PlayerMode::Stopped);
    }

    // A FIFO would block the first read for ever: the window comes up with
    // the defaults and says why, and closing leaves the FIFO as it was.
    void aStoreThatIsAFifoIsReportedAndLeftAlone()
    {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Varnel")));
        const QString fifo = config.filePath(QStringLiteral("Varnel/Zorvik.conf"));
        // Mode 0600 lets the owner read and write, so it is the kind of the file that stands in
        // the way, not its permissions.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The form below is given no store path and finds its settings through XDG_CONFIG_HOME, so
        // the variable must be set before the form is built and hold until it has closed.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        {
            // These four come before the form, which is handed references and pointers to them:
            // locals are destroyed in reverse order, so they outlive it.
            ScriptedPlayer textPlayer;
            ScriptedPlayer noisePlayer;
            RecordingReporter reporter;
            ScriptedDialogs dialogs;
            TMainForm form{textPlayer, noisePlayer, {&reporter, &dialogs, nullptr}};
            QCOMPARE(form.ReadSettings(), zorvik::TransmissionSettings{});
            // Runs the event loop while waiting, so the message may also arrive after the
            // constructor has returned.
            QTRY_COMPARE(reporter.messages.size(), 1);
            QVERIFY2(reporter.messages.first().contains(QStringLiteral("Не удалось прочитать файл «") + fifo),
                     qPrintable(reporter.messages.first()));
            form.close();
            // Closing tries to save and adds a second message, this time about writing.
            QCOMPARE(reporter.messages.size(), 2);
            QVERIFY2(reporter.messages.last().contains(QStringLiteral("Не удалось записать файл «") + fifo),
                     qPrintable(reporter.messages.last()));
        }
        qputenv("XDG_CONFIG_HOME", oldConfig);
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(fifo).constData(), &status), 0);
        // A save that renamed a new file over the old one would leave a regular file here, which
        // the success of stat alone would not reveal.
        QVERIFY(S_ISFIFO(status.st_mode));
    }
};

QTEST_MAIN(SettingsPersistenceTest)
#include "SettingsPersistenceTest.moc"
