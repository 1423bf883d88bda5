// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Эфир» ("Band"): the conditions of the band a text is heard on
// (noise ratio, filter, fading, flutter, other stations, static), the
// presets learners know, and «Прослушать», which plays five seconds of a
// short text on the band as set. Every number's range is the band's row,
// so the page cannot hold a value the band refuses.

#include "band/BandSettings.h"
#include "common/PlayNumber.h"
#include "common/PrivateFolder.h"
#include "ui/pages/BandListening.h"

#include <QCoreApplication>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zorvik {
class MediaPlayer;
}

namespace zorvik::ui {

// No signals or slots of its own: it needs no meta-object compiler, which
// would not see a folder added to the window's library from outside.
class BandPage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(BandPage)
public:
    BandPage(MediaPlayer& player, BandListening& listening, QWidget* parent = nullptr);

    band::BandSettings Settings() const;
    void SetSettings(const band::BandSettings& settings);

    // The short text «Прослушать» plays, at its speed: about five seconds.
    static constexpr const char* kListenText = "CQ CQ TEST";
    static constexpr int kListenSpeed = 120;

private:
    struct Optional {
        QCheckBox* on;
        QDoubleSpinBox* first;
        QDoubleSpinBox* second; // or none
    };
    void SetStationCount(int count);
    void ChoosePreset(int index);
    void Listen();
    void PlayerEnded(PlayNumber play);

    MediaPlayer& player_;
    BandListening& listening_;
    PrivateFolder folder_;
    QComboBox* preset_;
    Optional snr_, filter_, qsb_, flutter_, qrn_;
    QCheckBox* sineFade_;
    QSpinBox* stationCount_;
    QTableWidget* stations_;
    QPushButton* listen_;
    QLabel* status_;
    PlayNumber listenPlay_ = kNoPlay;
};

} // namespace zorvik::ui
