// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Настройка»: the tone, the MIDI channel and bank, the speed
// system and the four noise recordings.

#include "ui/pages/Page.h"

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zorvik::ui {

class SettingsPage : public Page {
    Q_OBJECT
public:
    explicit SettingsPage(const PageServices& services);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;

signals:
    // A volume slider moved: what sounds follows at once.
    void VolumeChanged(int textVolume, int noiseVolume);

private:
    // Button36, Button39, Button40, Button41: a noise file from the dialog.
    void NoiseFileButtonClick(std::size_t row);

    const PageServices services_;
    QSlider* TrackBar1 = nullptr;
    QRadioButton* OurSystem = nullptr;
    QRadioButton* ParisSystem = nullptr;
    std::array<QLineEdit*, 4> NoiseFile{};
    std::array<QPushButton*, 4> NoiseFileButton{};
    QSlider* TextVolume = nullptr;
    QSlider* NoiseVolume = nullptr;
};

} // namespace zorvik::ui
