// SPDX-License-Identifier: GPL-3.0-or-later
// The page «Эфир»: a preset fills the page with its conditions, «Прослушать»
// puts the whole band on before the short text plays and takes it off at
// that play's end, and a failure leaves no band on and says why.
#include "ScriptedPlayer.h"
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

class RecordingListening : public ui::BandListening {
public:
    void PutOn(const band::BandSettings& settings, const std::filesystem::path& midiFile) override
    {
        if (fail)
            throw *fail;
        on = settings;
        file = midiFile;
        fileExisted = std::filesystem::exists(midiFile);
    }
    void TakeOff() override
    {
        on.reset();
        ++takenOff;
    }
    std::optional<band::BandSettings> on;
    std::filesystem::path file;
    bool fileExisted = false;
    int takenOff = 0;
    std::optional<Error> fail;
};

class BandPageTest : public QObject {
    Q_OBJECT
private slots:
    void presetFillsThePageWithItsConditions()
    {
        ScriptedPlayer player;
        RecordingListening listening;
        ui::BandPage page(player, listening);
        QCOMPARE(page.Settings(), band::BandSettings{});
        auto* presets = page.findChild<QComboBox*>();
        for (int i = 0; i < presets->count(); ++i) {
            presets->setCurrentIndex(i);
            emit presets->activated(i);
            QCOMPARE(page.Settings(), band::BandPresets()[static_cast<std::size_t>(i)].settings);
        }
    }

    void listenPutsTheBandOnForTheShortTextAndTakesItOffAtItsEnd()
    {
        ScriptedPlayer player;
        RecordingListening listening;
        ui::BandPage page(player, listening);
        page.SetSettings(band::FindPreset("evening40")->settings);
        auto* listen = page.findChild<QPushButton*>();
        QCOMPARE(listen->text(), QString("Прослушать"));
        QTest::mouseClick(listen, Qt::LeftButton);
        QVERIFY(listening.on);
        QCOMPARE(*listening.on, band::FindPreset("evening40")->settings);
        QVERIFY(listening.fileExisted);
        QCOMPARE(player.opened.value(0), QString::fromStdString(listening.file.string()));
        QCOMPARE(player.Mode(), MediaPlayer::PlayerMode::Playing);
        player.Finish();
        QTRY_COMPARE(listening.takenOff, 1);
        QVERIFY(!listening.on);
    }

    void aFailureLeavesNoBandOnAndSaysWhy()
    {
        ScriptedPlayer player;
        RecordingListening listening;
        ui::BandPage page(player, listening);
        listening.fail = Error(ErrorKind::NoSoundDevice, "pulseaudio, alsa");
        QTest::mouseClick(page.findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(!listening.on);
        QCOMPARE(player.plays, 0);
        bool said = false;
        for (const QLabel* label : page.findChildren<QLabel*>())
            said = said || label->text().contains("pulseaudio");
        QVERIFY(said);
    }
};

QTEST_MAIN(BandPageTest)
#include "BandPageTest.moc"
