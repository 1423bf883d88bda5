// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/BandPage.h"

#include "common/Error.h"
#include "morse/MidiWriter.h"
#include "playback/MediaPlayer.h"
#include "settings/RenderParametersFor.h"
#include "ui/form/WindowMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zorvik::ui {

namespace {

// Translates between a band::BandSettings and a form of check boxes, number boxes and a station
// table, and plays a short text on the conditions shown. Settings() reads the widgets and
// SetSettings() fills them; ReadInto(), Apply() and the choice of a preset go through this pair.
// Listen() writes a MIDI file, opens it, puts the band on and only then plays, keeping the play's
// number in listenPlay_. PlayerEnded() compares that number with the one it is told and takes the
// band off when its own play is over.
QDoubleSpinBox* NumberBox(const band::BandLimit& limit, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(limit.lowest, limit.highest);
    // A span under 5 gets two decimals and steps of 0.05, a wider one whole numbers: 0.1 to 2
    // would be fine-grained, 100 to 2000 not. The decimals come before the value, because the box
    // rounds a value to the decimals it has at that moment.
    box->setDecimals(limit.highest - limit.lowest < 5 ? 2 : 0);
    box->setSingleStep(limit.highest - limit.lowest < 5 ? 0.05 : 1);
    box->setValue(limit.defaultValue);
    return box;
}

// The order must match the header labels in the constructor. The first three columns hold number
// boxes and kCalling a check box, which Settings() and SetSettings() rely on in their casts;
// kColumns comes last and so equals the column count, 4.
enum Column { kOffset, kLevel, kSpeed, kCalling, kColumns };

} // namespace

BandPage::BandPage(const PageServices& services)
    : BandPage(services.textPlayer, services.band, services.settings)
{
}

// The player and the listening are kept as references and must outlive the page. The widgets are
// all made before the signals are connected, since the slots use them.
BandPage::BandPage(MediaPlayer& player, BandListening& listening,
                   std::function<const TransmissionSettings&()> text, QWidget* parent)
    : Page(parent), player_(player), listening_(listening), text_(std::move(text))
{
    // The conditions scroll in the window's small page; «Прослушать» stays in sight.
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* conditions = new QWidget(scroll);
    auto* layout = new QVBoxLayout(conditions);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    // An item's position is its only link to a preset: ChoosePreset() uses it as an index into
    // band::BandPresets(), and SetSettings() computes it as the distance from the first preset.
    preset_ = new QComboBox(this);
    // In the order of the band's presets.
    preset_->addItems({tr("Чистый приём"), tr("Слабый сигнал"), tr("Вечер на 40 м"), tr("Соревнование")});
    form->addRow(tr("Условия:"), preset_);

    // Makes one row whose label is the check box that switches the condition on. The second limit
    // is a pointer so that a row may do without it; `second` then stays null, and only qsb_ and
    // qrn_ may have theirs used.
    const auto addRow = [&](const QString& caption, const band::BandLimit& first, const band::BandLimit* second,
                            const QString& secondCaption) {
        auto* row = new QHBoxLayout;
        Optional optional{new QCheckBox(caption, this), NumberBox(first, this),
                          second ? NumberBox(*second, this) : nullptr};
        row->addWidget(optional.first);
        if (optional.second) {
            row->addWidget(new QLabel(secondCaption, this));
            row->addWidget(optional.second);
        }
        row->addStretch();
        form->addRow(optional.on, row);
        return optional;
    };
    snr_ = addRow(tr("Шум: сигнал/шум, дБ"), band::kSnrLimit, nullptr, {});
    filter_ = addRow(tr("Фильтр приёмника, Гц"), band::kFilterLimit, nullptr, {});
    qsb_ = addRow(tr("Замирания: частота, Гц"), band::kQsbRateLimit, &band::kQsbDepthLimit, tr("глубина, дБ"));
    sineFade_ = new QCheckBox(tr("правильная синусоида"), this);
    form->addRow(QString(), sineFade_);
    flutter_ = addRow(tr("Флаттер, Гц"), band::kFlutterLimit, nullptr, {});
    qrn_ = addRow(tr("Атмосферные помехи: в секунду"), band::kQrnRateLimit, &band::kQrnLevelLimit, tr("уровень, дБ"));

    stationCount_ = new QSpinBox(this);
    stationCount_->setRange(0, band::kMostStations);
    form->addRow(tr("Другие станции:"), stationCount_);
    stations_ = new QTableWidget(0, kColumns, this);
    stations_->setHorizontalHeaderLabels({tr("Сдвиг, Гц"), tr("Уровень, дБ"), tr("Скорость"), tr("Зовёт")});
    stations_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    stations_->setMinimumHeight(stations_->horizontalHeader()->sizeHint().height() * 4);
    layout->addWidget(stations_);
    scroll->setWidget(conditions);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    listen_ = new QPushButton(tr("Прослушать"), this);
    buttons->addWidget(listen_);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    buttons->addWidget(status_, 1);
    outer->addLayout(buttons);

    connect(stationCount_, &QSpinBox::valueChanged, this, &BandPage::SetStationCount);
    // `activated` comes only from the user's choice, so the setCurrentIndex() in SetSettings()
    // does not lead back into ChoosePreset().
    connect(preset_, &QComboBox::activated, this, &BandPage::ChoosePreset);
    connect(listen_, &QPushButton::clicked, this, &BandPage::Listen);
    connect(&player_, &MediaPlayer::Notify, this, &BandPage::PlayerEnded);
    // Default conditions take the same path as Apply(), so the widgets and seed_ agree from the
    // start.
    SetSettings({});
}

// Called both by the spin box and by SetSettings(); rows that stay keep what the user entered in
// them.
void BandPage::SetStationCount(int count)
{
    const int before = stations_->rowCount();
    stations_->setRowCount(count);
    // Only new rows need widgets: going from 2 to 4 fills rows 2 and 3, and going from 4 to 2
    // skips the loop, as the table drops the widgets with their rows.
    for (int row = before; row < count; ++row) {
        stations_->setCellWidget(row, kOffset, NumberBox(band::kQrmOffsetLimit, stations_));
        stations_->setCellWidget(row, kLevel, NumberBox(band::kQrmLevelLimit, stations_));
        stations_->setCellWidget(row, kSpeed, NumberBox(band::kQrmSpeedLimit, stations_));
        stations_->setCellWidget(row, kCalling, new QCheckBox(stations_));
    }
    // Brings the spin box along when SetSettings() was the caller. setValue() re-enters this
    // method through valueChanged, and the inner call ends there once the value equals its count.
    if (stationCount_->value() != count)
        stationCount_->setValue(count);
}

band::BandSettings BandPage::Settings() const
{
    band::BandSettings settings;
    // A cleared check box gives no value at all rather than zero, whatever number its box still
    // shows.
    const auto value = [](const Optional& o) { return o.on->isChecked() ? std::optional(o.first->value()) : std::nullopt; };
    settings.snrDb = value(snr_);
    settings.filterHz = value(filter_);
    settings.flutterHz = value(flutter_);
    // The sine choice travels inside the fading, so it is dropped when fading is off.
    if (qsb_.on->isChecked())
        settings.qsb = band::Fading{qsb_.first->value(), qsb_.second->value(), sineFade_->isChecked()};
    if (qrn_.on->isChecked())
        settings.qrn = band::Static{qrn_.first->value(), qrn_.second->value()};
    for (int row = 0; row < stations_->rowCount(); ++row) {
        const auto number = [&](int column) { return static_cast<QDoubleSpinBox*>(stations_->cellWidget(row, column))->value(); };
        // The speed's box holds a double, so it is rounded: 24.9999 becomes 25, where a plain cast
        // would give 24.
        settings.qrm.push_back({number(kOffset), number(kLevel), static_cast<int>(std::lround(number(kSpeed))),
                                static_cast<QCheckBox*>(stations_->cellWidget(row, kCalling))->isChecked()});
    }
    // The page has no widget for the seed; handing back the kept one lets settings pass through
    // the page without losing it.
    settings.seed = seed_;
    return settings;
}

void BandPage::ReadInto(TransmissionSettings& settings) const
{
    settings.band = Settings();
}

void BandPage::Apply(const TransmissionSettings& settings)
{
    SetSettings(settings.band);
}

void BandPage::SetSettings(const band::BandSettings& settings)
{
    seed_ = settings.seed;
    // The preset these conditions are, or none shown for conditions of one's own.
    band::BandSettings unseeded = settings;
    // The seed is cleared in a copy only, so that the comparison with the presets does not depend
    // on it.
    unseeded.seed.reset();
    const auto presets = band::BandPresets();
    const auto preset = std::find_if(presets.begin(), presets.end(),
                                     [&](const band::BandPreset& p) { return p.settings == unseeded; });
    preset_->setCurrentIndex(preset == presets.end() ? -1 : static_cast<int>(preset - presets.begin()));
    // Without a value only the check box changes; the number box keeps its last number for when
    // the condition is switched on again.
    const auto set = [](const Optional& o, std::optional<double> value) {
        o.on->setChecked(value.has_value());
        if (value)
            o.first->setValue(*value);
    };
    set(snr_, settings.snrDb);
    set(filter_, settings.filterHz);
    set(flutter_, settings.flutterHz);
    set(qsb_, settings.qsb ? std::optional(settings.qsb->rateHz) : std::nullopt);
    if (settings.qsb)
        qsb_.second->setValue(settings.qsb->depthDb);
    sineFade_->setChecked(settings.qsb && settings.qsb->sine);
    set(qrn_, settings.qrn ? std::optional(settings.qrn->ratePerSecond) : std::nullopt);
    if (settings.qrn)
        qrn_.second->setValue(settings.qrn->levelDb);
    // Dropping all rows first makes SetStationCount() build fresh widgets for every station, even
    // when the new count equals the old.
    stations_->setRowCount(0);
    SetStationCount(static_cast<int>(settings.qrm.size()));
    for (int row = 0; row < stations_->rowCount(); ++row) {
        const band::OtherStation& station = settings.qrm[static_cast<std::size_t>(row)];
        const auto box = [&](int column) { return static_cast<QDoubleSpinBox*>(stations_->cellWidget(row, column)); };
        box(kOffset)->setValue(station.offsetHz);
        box(kLevel)->setValue(station.levelDb);
        box(kSpeed)->setValue(station.speed);
        static_cast<QCheckBox*>(stations_->cellWidget(row, kCalling))->setChecked(station.calling);
    }
}

void BandPage::ChoosePreset(int index)
{
    const auto presets = band::BandPresets();
    if (index >= 0 && static_cast<std::size_t>(index) < presets.size())
        SetSettings(presets[static_cast<std::size_t>(index)].settings);
}

void BandPage::Listen()
{
    status_->clear();
    const band::BandSettings settings = Settings();
    try {
        // The previous play ends before band.mid is written again under the same name.
        if (player_.Mode() == MediaPlayer::PlayerMode::Playing)
            player_.Stop();
        const std::filesystem::path midi = folder_.MakeFilePath("band.mid");
        // A copy, so the changes below do not reach the window's own settings. Without Farnsworth
        // spacing, head and coda, only kListenText sounds, at kListenSpeed.
        TransmissionSettings plain = text_ ? text_() : TransmissionSettings{};
        plain.FarnsworthSpeed = 0;
        plain.framing.HeadNeed = false;
        plain.framing.CodaNeed = false;
        WriteMidiFile(RenderParametersFor(plain, kListenText, midi, kListenSpeed));
        player_.SetFileName(QString::fromStdString(midi.string()));
        player_.Open();
        listening_.PutOn(settings, plain, midi); // whole, before a sample of the text
        listenPlay_ = player_.Play();
    } catch (const Error& error) {
        // Whichever step threw, the band comes off, and with the number cleared PlayerEnded()
        // ignores a late notice of this page's earlier play.
        listening_.TakeOff();
        listenPlay_ = kNoPlay;
        status_->setText(WindowMessages::For(error));
    }
}

void BandPage::PlayerEnded(PlayNumber play)
{
    // The player reports plays started elsewhere too. The second test matters when this page waits
    // for nothing: both numbers could then be kNoPlay and count as equal.
    if (play != listenPlay_ || play == kNoPlay)
        return;
    listenPlay_ = kNoPlay;
    // Cut short by another play, which has put on a band of its own.
    if (player_.Mode() != MediaPlayer::PlayerMode::Playing)
        listening_.TakeOff();
}

} // namespace zorvik::ui
