// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicator cells of every page: the pages place them, the board shows
// the record in them and passes each arrow step on to the form.

#include "settings/Indicators.h"

#include <QObject>
#include <QPoint>

#include <array>

namespace zorvik {
struct TransmissionSettings;
}

namespace zorvik::ui {

class IndicatorCell;

class IndicatorBoard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The cell of `indicator`, placed with its top left corner at `topLeft`
    // of `parent`.
    IndicatorCell* Add(QWidget* parent, Indicator indicator, QPoint topLeft);
    IndicatorCell* Cell(Indicator indicator) const;
    // Every cell shows what the record holds.
    void Show(const TransmissionSettings& settings);

signals:
    void Stepped(Indicator indicator, bool up);
    // After Show: what the cells show now, for the words beside them.
    void Shown(const zorvik::TransmissionSettings& settings);

private:
    std::array<IndicatorCell*, kIndicatorCount> cells_{};
};

} // namespace zorvik::ui
