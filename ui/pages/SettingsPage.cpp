// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/SettingsPage.h"

#include "settings/SettingLimits.h"
#include "settings/TransmissionSettings.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/IndicatorBoard.h"
#include "ui/form/MidiNames.h"
#include "ui/pages/PageLayout.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ToneSlider.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace zorvik::ui {

// Lays out the controls for tone, speed system, noise files and volumes, and carries their values
// to and from TransmissionSettings. Apply puts the settings into the widgets and ReadInto takes
// them back out, so a setting edited here needs a line in both. The MIDI channel and bank are
// cells added to the shared indicator board, which is why neither method touches them.
// VolumeChanged follows the sliders whoever moves them, Apply included.
SettingsPage::SettingsPage(const PageServices& services) : services_(services)
{
    QGroupBox* tone = NewBox(this, tr("Тон"), {4, 2, 150, 86});
    // Kept under its own type as well, because ShowToneIn below is not reachable through the
    // QSlider pointer in TrackBar1.
    auto* slider = new ToneSlider(tone);
    TrackBar1 = slider;
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(8, 16, 134, 40);
    TrackBar1->setRange(kToneLimit.lowest, kToneLimit.highest);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(2);
    TrackBar1->setAccessibleName(tr("Тон"));
    QLabel* note = NewLabel(tone, {}, {8, 60, 134, 16}, "ToneName");
    note->setAlignment(Qt::AlignCenter);
    slider->ShowToneIn(note);

    // The program's General MIDI name under its number.
    QGroupBox* midi = NewBox(this, {}, {158, 2, 182, 86});
    NewLabel(midi, tr("Канал"), {8, kCaptionY - 6, 57, 14});
    services.indicators.Add(midi, Indicator::Channel, {8, kCellY - 6});
    NewLabel(midi, tr("Банк"), {72, kCaptionY - 6, 57, 14});
    services.indicators.Add(midi, Indicator::Patch, {72, kCellY - 6});
    QLabel* instrument = NewLabel(midi, {}, {8, 66, 166, 16}, "InstrumentName");
    // With the label as context the connection ends when the label is destroyed, so the captured
    // pointer is not used after that.
    connect(&services.indicators, &IndicatorBoard::Shown, instrument,
            [instrument](const TransmissionSettings& settings) { instrument->setText(InstrumentText(settings.MidiPatch)); });

    QGroupBox* system = NewBox(this, tr("Система скорости"), {344, 2, 121, 86});
    OurSystem = NewRadioButton(system, "OurSystem", tr("Знаков в минуту"), {6, 20, 112, 18});
    ParisSystem = NewRadioButton(system, "ParisSystem", QStringLiteral("PARIS"), {6, 42, 112, 18});
    OurSystem->setChecked(true);

    QGroupBox* files = NewBox(this, tr("Файлы помехи"), {4, 92, 461, 110});
    // The rows are captioned with the codes the noise indicator shows.
    TransmissionSettings noiseType;
    const char* edits[] = {"NoiseFile1", "NoiseFile2", "NoiseFile3", "NoiseFile4"};
    const char* buttons[] = {"Button36", "Button39", "Button40", "Button41"};
    for (std::size_t row = 0; row < NoiseFile.size(); ++row) {
        const int y = 18 + static_cast<int>(row) * 22;
        // Noise types count from 1 and rows from 0: row 0 asks for the caption of type 1, row 3
        // for that of type 4. noiseType serves only to fetch these captions.
        noiseType.MorseNoiseType = static_cast<int>(row) + 1;
        const QString caption = ShownText(noiseType, Indicator::NoiseType);
        NewLabel(files, caption, {8, y + 2, 22, 16});
        NoiseFile[row] = NewLineEdit(files, edits[row], {32, y, 388, 20});
        NoiseFile[row]->setAccessibleName(tr("Файл помехи %1").arg(caption));
        // Rows after the first start closed to typing; their buttons and Apply can still fill
        // them, and ReadInto reads them all the same.
        NoiseFile[row]->setEnabled(row == 0);
        NoiseFileButton[row] = NewButton(files, buttons[row], QStringLiteral("..."), {424, y, 29, 20});
        NoiseFileButton[row]->setAccessibleName(tr("Выбрать файл помехи %1").arg(caption));
        // The row is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(NoiseFileButton[row], &QPushButton::clicked, this, [this, row] { NoiseFileButtonClick(row); });
    }

    // The volumes under the boxes, in per cent of the level as made.
    const auto volume = [this](const char* name, const QString& caption, int x) {
        NewLabel(this, caption, {x, 206, 112, 20});
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::fromLatin1(name));
        // With x = 8 the slider spans 122 to 232, which clears the second caption at 238.
        slider->setGeometry(x + 114, 206, 110, 20);
        slider->setRange(kVolumeLimit.lowest, kVolumeLimit.highest);
        slider->setPageStep(10);
        slider->setAccessibleName(caption);
        return slider;
    };
    TextVolume = volume("TextVolume", tr("Громкость текста"), 8);
    NoiseVolume = volume("NoiseVolume", tr("Громкость помехи"), 238);
    // Connected only once both sliders exist, because the handler reads both whichever one moved.
    for (QSlider* slider : {TextVolume, NoiseVolume})
        connect(slider, &QSlider::valueChanged, this,
                [this] { emit VolumeChanged(TextVolume->value(), NoiseVolume->value()); });
}

void SettingsPage::NoiseFileButtonClick(std::size_t row)
{
    const QString path = services_.dialogs.OpenNoise(window());
    // An empty path leaves the row's present file as it was.
    if (!path.isEmpty())
        NoiseFile[row]->setText(path);
}

void SettingsPage::ReadInto(TransmissionSettings& settings) const
{
    settings.Tone = TrackBar1->value();
    settings.ParisSystem = ParisSystem->isChecked();
    for (std::size_t row = 0; row < NoiseFile.size(); ++row)
        settings.noiseFiles[row] = NoiseFile[row]->text().toStdString();
    settings.textVolume = TextVolume->value();
    settings.noiseVolume = NoiseVolume->value();
}

void SettingsPage::Apply(const TransmissionSettings& settings)
{
    TrackBar1->setValue(settings.Tone);
    ParisSystem->setChecked(settings.ParisSystem);
    // Both buttons are set: Qt ignores unchecking the checked button of an exclusive pair, so a
    // false for PARIS alone would not move the mark.
    OurSystem->setChecked(!settings.ParisSystem);
    for (std::size_t row = 0; row < NoiseFile.size(); ++row)
        NoiseFile[row]->setText(QString::fromStdString(settings.noiseFiles[row]));
    // Each setValue that changes a slider emits VolumeChanged. Going from 100 and 100 to 80 and 50
    // sends (80, 100) first and then (80, 50).
    TextVolume->setValue(settings.textVolume);
    NoiseVolume->setValue(settings.noiseVolume);
}

} // namespace zorvik::ui
