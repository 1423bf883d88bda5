// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Эфир» ("Band"): the conditions of the band a text is heard on
// (noise ratio, filter, fading, flutter, other stations, static), the
// presets learners know, and «Прослушать», which plays five seconds of a
// short text on the band as set. Every number's range is the band's row,
// so the page cannot hold a value the band refuses. The page's conditions
// are the record's band: every text the window plays is heard on it.

#include "band/BandSettings.h"
#include "common/PlayNumber.h"
#include "common/PrivateFolder.h"
#include "ui/pages/BandListening.h"
#include "ui/pages/Page.h"

#include <cstdint>
#include <functional>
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

class BandPage : public Page {
    Q_OBJECT
public:
    // «Прослушать» sounds at the pitch of `text`, the defaults without.
    BandPage(MediaPlayer& player, BandListening& listening,
             std::function<const TransmissionSettings&()> text = {}, QWidget* parent = nullptr);
    explicit BandPage(const PageServices& services);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;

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
    std::function<const TransmissionSettings&()> text_;
    std::optional<std::uint32_t> seed_; // kept as set: the page shows none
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
