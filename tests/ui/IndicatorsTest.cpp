// SPDX-License-Identifier: GPL-3.0-or-later
// The indicators through their real arrow buttons: steps, wraps, display
// formats, the fixed units digits and what screen readers are told.
#include "WindowFixture.h"

#include "ui/widgets/ArrowTable.h"
#include "ui/widgets/TitleLabel.h"

#include <QAccessible>

using zorvik::Indicator;

// Drives the indicator cells the way a user does, by clicking the arrow buttons, and reads back
// the text each cell shows. Most tests use the shared window and rely on the default settings as
// their starting point, so a changed default shifts the expected values of many rows. The
// Farnsworth test instead writes a settings file first and opens its own window on it, and the
// type codes are checked without a window through ShownText. The remaining tests check that clicks
// reach the settings record, that the fixed digits stay put, and that the instrument name and
// accessible names follow.
class IndicatorsTest : public WindowTest {
    Q_OBJECT
private slots:
    // The click counts in arrowSteps start from these values, for example the program at 070 and
    // the speed tens at 5. When a default changes, this test fails first and tells which rows
    // below need new counts.
    void startsWithTheDefaults()
    {
        const std::pair<Indicator, const char*> expected[] = {
            {Indicator::TextType, "Л"},   {Indicator::Number4, "0"},     {Indicator::Speed2, "5"},
            {Indicator::Pause, "3"},      {Indicator::NoiseType, "---"}, {Indicator::Groups2, "5"},
            {Indicator::CharInGroupe, "5"}, {Indicator::Channel, "01"},  {Indicator::Patch, "070"},
            {Indicator::StartSpeed2, "1"}, {Indicator::StopSpeed1, "3"}, {Indicator::StopSpeed2, "9"},
        };
        for (const auto& [indicator, text] : expected)
            QCOMPARE(window->IndicatorText(indicator), QString::fromUtf8(text));
    }

    // While the gaps are stretched to the Farnsworth speed the pause factor
    // does not apply: its value greyed, and why in its hint.
    void thePauseIsGreyedWhileTheFarnsworthSpeedIsOn_data()
    {
        QTest::addColumn<int>("farnsworth");
        QTest::addColumn<int>("speedTensDown"); // steps down from 50
        QTest::addColumn<bool>("applies");
        // A stored Farnsworth speed of 0 means off, so the pause factor applies whatever the
        // speed.
        QTest::newRow("off") << 0 << 0 << true;
        QTest::newRow("below the speed") << 30 << 0 << false;
        // Two clicks take the speed from 50 to 30. The gaps are stretched only while the speed is
        // above the Farnsworth speed, so at 30 against 30 the pause applies again.
        QTest::newRow("the speed brought down to it") << 30 << 2 << true;
        // One click gives 40, still above 30, so the pause stays greyed. Together with the row
        // before it this pins the boundary at equality.
        QTest::newRow("below the speed brought down") << 30 << 1 << false;
    }
    void thePauseIsGreyedWhileTheFarnsworthSpeedIsOn()
    {
        QFETCH(int, farnsworth);
        QFETCH(int, speedTensDown);
        QFETCH(bool, applies);
        SettingsFile file;
        {
            // The inner block ends the life of QSettings, whose destructor writes pending changes
            // to the file. Without it the window opened next could read a file that lacks the
            // Farnsworth speed.
            QSettings stored(file.path, QSettings::IniFormat);
            zorvik::TransmissionSettings settings;
            settings.FarnsworthSpeed = farnsworth;
            zorvik::SettingsStore(stored).Save(settings);
        }
        WindowFixture fixture(file.path);
        // The speed is lowered in the open window, so the greying has to follow a click and not
        // only the settings loaded at the start.
        for (int i = 0; i < speedTensDown; ++i)
            QTest::mouseClick(fixture.Find<QToolButton>("Button15"), Qt::LeftButton);
        zorvik::ui::IndicatorCell* pause = fixture.form.Cell(Indicator::Pause);
        QCOMPARE(pause->Applies(), applies);
        // White text must go exactly with a pause that applies. The greyed shade itself is not
        // pinned; anything but white passes.
        QCOMPARE(pause->Display()->palette().color(QPalette::WindowText) == QColor(Qt::white), applies);
        if (applies)
            QVERIFY(pause->toolTip().isEmpty());
        else
            QCOMPARE(pause->toolTip(),
                     QStringLiteral("Пауза не действует: промежутки растянуты до скорости Фарнсворта 30 зн/мин"));
        // Greying changes only the look: the value stays at 3 in every row.
        QCOMPARE(fixture.IndicatorText(Indicator::Pause), QStringLiteral("3"));
        fixture.form.close();
    }

    // Every code of the text and noise types, and none outside their range.
    void theTypesShowTheirCodes_data()
    {
        // The indicator travels as an int and is cast back where it is used, so the enum needs no
        // metatype declaration here.
        QTest::addColumn<int>("indicator");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("code");
        const char* textTypes[] = {"Л", "Р", "Ц", "ЦУ", "ЛЦ", "СМ"};
        for (int type = 0; type < 6; ++type)
            QTest::addRow("text type %d", type) << static_cast<int>(Indicator::TextType) << type
                                                << QString::fromUtf8(textTypes[type]);
        // The codes run from 0 to 5, so 6 is the first value past the end and must show an empty
        // text.
        QTest::newRow("text type 6") << static_cast<int>(Indicator::TextType) << 6 << QString();
        const char* noiseTypes[] = {"---", "ТЧ", "ТР", "ПТ", "СЛ"};
        for (int type = 0; type < 5; ++type)
            QTest::addRow("noise type %d", type) << static_cast<int>(Indicator::NoiseType) << type
                                                 << QString::fromUtf8(noiseTypes[type]);
        // The noise types are probed below their range: -1 must give an empty text and not read
        // before the first code.
        QTest::newRow("noise type -1") << static_cast<int>(Indicator::NoiseType) << -1 << QString();
    }
    void theTypesShowTheirCodes()
    {
        QFETCH(int, indicator);
        QFETCH(int, value);
        QFETCH(QString, code);
        // ShownText works from a settings record alone, which lets the test set values that no
        // arrow can reach. The conditional below picks the field to assign, since both branches
        // are lvalues of the same type.
        zorvik::TransmissionSettings settings;
        (static_cast<Indicator>(indicator) == Indicator::TextType ? settings.MorseTextType : settings.MorseNoiseType) =
            value;
        QCOMPARE(zorvik::ui::ShownText(settings, static_cast<Indicator>(indicator)), code);
    }

    void arrowSteps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<QString>("expected");
        // Takes plain literals so that the table stays readable. Button names are ASCII and go
        // through Latin-1, while the expected texts hold Cyrillic and need UTF-8.
        auto row = [](const char* tag, const char* button, int clicks, Indicator indicator, const char* expected) {
            QTest::newRow(tag) << QString::fromLatin1(button) << clicks << static_cast<int>(indicator)
                               << QString::fromUtf8(expected);
        };
        row("type up", "Button19", 1, Indicator::TextType, "Р");
        row("type up to mixed", "Button19", 5, Indicator::TextType, "СМ");
        // Six types from 0 to 5: five clicks reach the last one and the sixth returns to the
        // first.
        row("type wraps up", "Button19", 6, Indicator::TextType, "Л");
        row("type wraps down", "Button20", 1, Indicator::TextType, "СМ");
        row("number digit up", "Button3", 1, Indicator::Number1, "1");
        row("number digit wraps down", "Button10", 1, Indicator::Number4, "9");
        // The speed hundreds run from 0 to 3 and not to 9, so the fourth click up is back at 0 and
        // one click down from 0 gives 3.
        row("speed hundreds to 3", "Button12", 3, Indicator::Speed1, "3");
        row("speed hundreds wraps up", "Button12", 4, Indicator::Speed1, "0");
        row("speed hundreds wraps down", "Button13", 1, Indicator::Speed1, "3");
        // From the default 5, five clicks up go 6, 7, 8, 9, 0; six clicks down go 4, 3, 2, 1, 0,
        // 9.
        row("speed tens wraps up", "Button14", 5, Indicator::Speed2, "0");
        row("speed tens wraps down", "Button15", 6, Indicator::Speed2, "9");
        row("speed units down", "Button17", 1, Indicator::Speed3, "9");
        row("pause up by two", "Button21", 1, Indicator::Pause, "5");
        // The pause moves in twos between 3 and 9: four clicks go 5, 7, 9, 3.
        row("pause wraps up", "Button21", 4, Indicator::Pause, "3");
        row("pause wraps down", "Button22", 1, Indicator::Pause, "9");
        row("noise up", "Button18", 1, Indicator::NoiseType, "ТЧ");
        row("noise wraps up", "Button18", 5, Indicator::NoiseType, "---");
        row("noise wraps down", "Button29", 1, Indicator::NoiseType, "СЛ");
        // The group hundreds have only two values, 0 and 1, so two clicks come full circle.
        row("group hundreds wraps up", "Button49", 2, Indicator::Groups1, "0");
        row("group hundreds wraps down", "Button50", 1, Indicator::Groups1, "1");
        row("group tens up", "Button31", 1, Indicator::Groups2, "6");
        row("group tens down", "Button30", 1, Indicator::Groups2, "4");
        row("group units wraps down", "Button33", 1, Indicator::Groups3, "9");
        row("group size to 9", "Button35", 4, Indicator::CharInGroupe, "9");
        // The group size has no 0: from 5, five clicks up go 6, 7, 8, 9, 1, and five down go 4, 3,
        // 2, 1, 9.
        row("group size wraps up to 1", "Button35", 5, Indicator::CharInGroupe, "1");
        row("group size wraps down to 9", "Button34", 5, Indicator::CharInGroupe, "9");
        row("channel 9 shows 09", "Button23", 8, Indicator::Channel, "09");
        row("channel 10 shows 10", "Button23", 9, Indicator::Channel, "10");
        // Sixteen channels, counted from 1, so sixteen clicks return to 01. The display pads to
        // two digits.
        row("channel wraps up", "Button23", 16, Indicator::Channel, "01");
        row("channel wraps down", "Button24", 1, Indicator::Channel, "16");
        row("program 99", "Button25", 29, Indicator::Patch, "099");
        row("program 100", "Button25", 30, Indicator::Patch, "100");
        // Programs run from 0 to 127 and start at 70: 58 clicks up make 128, which wraps to 000,
        // and 71 down make -1, which wraps to 127. The display pads to three digits.
        row("program wraps up", "Button25", 58, Indicator::Patch, "000");
        row("program 9", "Button11", 61, Indicator::Patch, "009");
        row("program wraps down", "Button11", 71, Indicator::Patch, "127");
        row("start hundreds up", "Button1", 1, Indicator::StartSpeed1, "1");
        row("start hundreds wraps down", "Button2", 1, Indicator::StartSpeed1, "3");
        row("start tens wraps up", "Button26", 9, Indicator::StartSpeed2, "0");
        row("start tens wraps down", "Button27", 2, Indicator::StartSpeed2, "9");
        // The end speed starts at 3 hundreds and 9 tens, each the top of its range, so a single
        // click up already wraps either digit.
        row("end hundreds wraps up", "Button43", 1, Indicator::StopSpeed1, "0");
        row("end hundreds down", "Button44", 1, Indicator::StopSpeed1, "2");
        row("end tens wraps up", "Button45", 1, Indicator::StopSpeed2, "0");
        row("end tens down", "Button46", 1, Indicator::StopSpeed2, "8");
    }
    void arrowSteps()
    {
        QFETCH(QString, button);
        QFETCH(int, clicks);
        QFETCH(int, indicator);
        QFETCH(QString, expected);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid during the click.
        for (int i = 0; i < clicks; ++i)
            window->Click(button.toLatin1().constData());
        QCOMPARE(window->IndicatorText(static_cast<Indicator>(indicator)), expected);
    }

    void arrowsChangeTheRecordThatRunsUse()
    {
        window->Click("Button14"); // speed 60
        window->Click("Button21"); // pause 5
        // The speed is put together from its digits: tens raised from 5 to 6 with hundreds and
        // units at 0 give 60.
        QCOMPARE(window->form.ReadSettings().Speed(), 60);
        QCOMPARE(window->form.ReadSettings().PauseDelay, 5);
    }

    void onlyTheCompetitionUnitsArrowsAreDisabled()
    {
        const QStringList fixed = {"Button28", "Button42", "Button47", "Button48"};
        // Walks both arrows of every layout, so a button disabled by mistake fails just as an
        // enabled fixed one does.
        for (const zorvik::ui::IndicatorLayout& spec : zorvik::ui::kIndicatorLayouts)
            for (const char* name : {spec.up, spec.down})
                QCOMPARE(window->Find(name)->isEnabled(), !fixed.contains(QString::fromLatin1(name)));
        window->Click("Button28");
        QCOMPARE(window->IndicatorText(Indicator::StartSpeed3), QStringLiteral("0"));
    }

    // The program's number comes with its General MIDI name, from the first
    // to the last program and round.
    void theProgramShowsItsInstrument_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::newRow("default") << QStringList{} << "70 Фагот";
        QTest::newRow("up") << QStringList{"Button25"} << "71 Кларнет";
        // 57 clicks from 70 reach 127, the last program; the 58th in the next row goes round to 0.
        QTest::newRow("to the last") << QStringList(57, "Button25") << "127 Выстрел";
        QTest::newRow("round to the first") << QStringList(58, "Button25") << "0 Акустический рояль";
    }
    void theProgramShowsItsInstrument()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, shown);
        for (const QString& name : clicks)
            window->Click(name.toLatin1().constData());
        QCOMPARE(window->Find<QLabel>("InstrumentName")->text(), shown);
    }

    void screenReadersHearWhatEachCellAndArrowIs()
    {
        window->Click("Button14");
        // Asks the cell for its accessible interface, the same route a screen reader takes. The
        // click before it moved the tens from 5 to 6, so the value read must be live.
        QAccessibleInterface* speedTens = QAccessible::queryAccessibleInterface(window->form.Cell(Indicator::Speed2));
        QCOMPARE(speedTens->text(QAccessible::Name), QStringLiteral("Скорость, десятки"));
        QCOMPARE(speedTens->text(QAccessible::Value), QStringLiteral("6"));
        QCOMPARE(window->Find("Button14")->accessibleName(), QStringLiteral("Скорость, десятки: больше"));
        QCOMPARE(window->Find("Button15")->accessibleName(), QStringLiteral("Скорость, десятки: меньше"));
        QCOMPARE(window->Find("Button11")->accessibleName(), QStringLiteral("Банк: меньше"));
        QCOMPARE(ControlOf<zorvik::ui::TitleLabel>(window->form, "fcLabel1")->accessibleName(), QStringLiteral("Zorvik"));
        QStringList arrowNames;
        for (const zorvik::ui::IndicatorLayout& spec : zorvik::ui::kIndicatorLayouts)
            arrowNames << window->Find(spec.up)->accessibleName() << window->Find(spec.down)->accessibleName();
        // A set drops duplicates, so equal sizes prove that no two arrows share an accessible
        // name.
        QCOMPARE(QSet<QString>(arrowNames.begin(), arrowNames.end()).size(), arrowNames.size());
    }
};

// The Q_OBJECT class is defined in this source, so its generated moc code is included after it.
QTEST_MAIN(IndicatorsTest)
#include "IndicatorsTest.moc"
