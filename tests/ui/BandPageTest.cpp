// SPDX-License-Identifier: GPL-3.0-or-later
// The page «Эфир»: a preset fills the page with its conditions, «Прослушать»
// puts the whole band on before the short text plays and takes it off at
// that play's end, and a failure leaves no band on and says why. In the
// window every text plays on the page's band, and a band refused plays none.
#include "RecordingBand.h"
#include "ScriptedPlayer.h"
#include "WindowFixture.h"
#include "band/BandSettings.h"
#include "common/Error.h"
#include "ui/pages/BandPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace zorvik;

// Drives the band page in two settings: alone, built over a scripted player and a recording band,
// and inside the whole window through WindowFixture. A test gives the page its conditions, starts
// a play, and reads from the recording band what was on and for which file. Finish() then ends the
// play by hand. The band comes off some time after that call, through the event loop, which is why
// the checks that follow it wait and those before it do not.
class BandPageTest : public QObject {
    Q_OBJECT
private slots:
    void presetFillsThePageWithItsConditions()
    {
        ScriptedPlayer player;
        RecordingBand listening;
        ui::BandPage page(player, listening);
        QCOMPARE(page.Settings(), band::BandSettings{});
        auto* presets = page.findChild<QComboBox*>();
        for (int i = 0; i < presets->count(); ++i) {
            presets->setCurrentIndex(i);
            // setCurrentIndex() alone does not emit activated, which QComboBox keeps for a choice
            // made by the user, so the test emits it to stand for that choice.
            emit presets->activated(i);
            // The list is tied to BandPresets() by position: entry i of the combo box must be
            // entry i of the presets.
            QCOMPARE(page.Settings(), band::BandPresets()[static_cast<std::size_t>(i)].settings);
        }
        // Set from the record, the page names the preset the conditions are, and none for others.
        band::BandSettings weak = band::FindPreset("weak")->settings;
        // A seed set by hand does not stop the page from naming the preset: index 1 is still
        // shown. A changed snrDb does, and the box goes to -1, its index for nothing chosen.
        weak.seed = 7;
        page.SetSettings(weak);
        QCOMPARE(presets->currentIndex(), 1);
        weak.snrDb = 3;
        page.SetSettings(weak);
        QCOMPARE(presets->currentIndex(), -1);
    }

    void listenPutsTheBandOnForTheShortTextAndTakesItOffAtItsEnd()
    {
        ScriptedPlayer player;
        RecordingBand listening;
        ui::BandPage page(player, listening);
        page.SetSettings(band::FindPreset("evening40")->settings);
        auto* listen = page.findChild<QPushButton*>();
        // findChild() without a name takes the first button it finds, so the caption is checked
        // before the click.
        QCOMPARE(listen->text(), QString("Прослушать"));
        QTest::mouseClick(listen, Qt::LeftButton);
        // Has to come before the dereference below: a failed QVERIFY leaves the test, so an empty
        // optional is never read.
        QVERIFY(listening.on);
        QCOMPARE(*listening.on, band::FindPreset("evening40")->settings);
        QVERIFY(listening.fileExisted);
        // The player opened the same file the band was put on for, so the band belongs to the text
        // that sounds.
        QCOMPARE(player.opened.value(0), QString::fromStdString(listening.file.string()));
        QCOMPARE(player.Mode(), MediaPlayer::PlayerMode::Playing);
        player.Finish();
        // The end of the play is handled later, from the event loop, so the count is polled
        // instead of read at once.
        QTRY_COMPARE(listening.takenOff, 1);
        QVERIFY(!listening.on);
    }

    void aFailureLeavesNoBandOnAndSaysWhy()
    {
        ScriptedPlayer player;
        RecordingBand listening;
        ui::BandPage page(player, listening);
        // Set before the click, because the band is asked for while the click is handled.
        listening.fail = Error(ErrorKind::NoSoundDevice, "pulseaudio, alsa");
        QTest::mouseClick(page.findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(!listening.on);
        // The refusal comes before the player is started, so not a single play is counted.
        QCOMPARE(player.plays, 0);
        bool said = false;
        // The message's label is not looked up by name; it is enough that one label of the page
        // carries the error's detail.
        for (const QLabel* label : page.findChildren<QLabel*>())
            said = said || label->text().contains("pulseaudio");
        QVERIFY(said);
    }

    void everyTextOfTheWindowPlaysOnThePagesBand_data()
    {
        // Each row names the button that starts a play, and the test body runs once per row with a
        // window of its own.
        QTest::addColumn<QString>("start");
        QTest::newRow("a run") << "ButtonRun";
        QTest::newRow("a competition") << "CompRun";
    }
    void everyTextOfTheWindowPlaysOnThePagesBand()
    {
        QFETCH(QString, start);
        WindowFixture window;
        const band::BandSettings contest = band::FindPreset("contest")->settings;
        ControlOf<ui::BandPage>(window.form, "TabSheetBand")->SetSettings(contest);
        window.Click(start.toLatin1().constData());
        QVERIFY2(window.reporter.messages.isEmpty(), qPrintable(window.reporter.messages.join('\n')));
        QCOMPARE(window.textPlayer.plays, 1);
        // Comparing with an optional makes an empty `on` a plain mismatch, with no dereference
        // needed.
        QCOMPARE(window.band.on, std::optional(contest));
        QCOMPARE(window.band.tone, window.form.ReadSettings().Tone);
        QCOMPARE(QString::fromStdString(window.band.file.string()), window.textPlayer.opened.value(0));
        // The file must already have been there when the band was put on, not merely by the time
        // of this check.
        QVERIFY(window.band.fileExisted);
        window.textPlayer.Finish();
        QTRY_VERIFY(!window.band.on);
    }

    // The end of the play that the next one cut short takes off nobody's band.
    void aPlayCutShortLeavesTheNextOnItsBand_data()
    {
        // The two rows differ in order alone: false starts the run and then Listen, true the other
        // way round.
        QTest::addColumn<bool>("listenFirst");
        QTest::newRow("Listen during a run") << false;
        QTest::newRow("a run during Listen") << true;
    }
    void aPlayCutShortLeavesTheNextOnItsBand()
    {
        QFETCH(bool, listenFirst);
        WindowFixture window;
        auto* page = ControlOf<ui::BandPage>(window.form, "TabSheetBand");
        page->SetSettings(band::FindPreset("weak")->settings);
        // The button is searched for under the page, not the form, since the window has many other
        // buttons.
        const auto listen = [&] { QTest::mouseClick(page->findChild<QPushButton*>(), Qt::LeftButton); };
        if (listenFirst)
            listen();
        else
            window.Click("ButtonRun");
        if (listenFirst)
            window.Click("ButtonRun");
        else
            listen();
        // Both plays were started with no Finish() between them, so the second one cut the first
        // short.
        QCOMPARE(window.textPlayer.plays, 2);
        QTest::qWait(20); // the first play's end, queued, arrives
        // Had the late end of the first play been taken for the current one, the band would be
        // empty here.
        QCOMPARE(window.band.on, std::optional(band::FindPreset("weak")->settings));
        window.textPlayer.Finish();
        QTRY_VERIFY(!window.band.on);
    }

    void withTheBandOffNoBandIsOn()
    {
        WindowFixture window;
        // The page keeps its default conditions in this test, so the run has to clear a band
        // already on and not just refrain from putting one on.
        window.band.on = band::BandSettings{}; // left from before
        window.Click("ButtonRun");
        QCOMPARE(window.textPlayer.plays, 1);
        QVERIFY(!window.band.on);
    }

    void aBandRefusedPlaysNoTextAndSaysWhy()
    {
        WindowFixture window;
        ControlOf<ui::BandPage>(window.form, "TabSheetBand")->SetSettings(band::FindPreset("weak")->settings);
        // With the refusal in place the run stops before the player: no play, one message, and the
        // start button ready for another try.
        window.band.fail = Error(ErrorKind::EmptyText);
        window.Click("ButtonRun");
        QCOMPARE(window.textPlayer.plays, 0);
        QCOMPARE(window.reporter.messages.size(), 1);
        QVERIFY(ControlOf<QPushButton>(window.form, "ButtonRun")->isEnabled());
    }

    void theBandIsKeptWithTheSettings()
    {
        SettingsFile file;
        band::BandSettings evening = band::FindPreset("evening40")->settings;
        // A seed changed from the preset makes the comparison at the end cover the seed too, not
        // just the preset's choice.
        evening.seed = 417;
        {
            // The inner block destroys the first window before the second one reads the same
            // settings file.
            WindowFixture window(file.path);
            ControlOf<ui::BandPage>(window.form, "TabSheetBand")->SetSettings(evening);
            window.form.close();
        }
        WindowFixture window(file.path);
        QCOMPARE(ControlOf<ui::BandPage>(window.form, "TabSheetBand")->Settings(), evening);
    }
};

// The Q_OBJECT class stands in this source file and not in a header, so the moc output has to be
// included after it.
QTEST_MAIN(BandPageTest)
#include "BandPageTest.moc"
