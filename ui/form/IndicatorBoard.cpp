// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/IndicatorBoard.h"

#include "ui/widgets/ArrowTable.h"
#include "ui/widgets/IndicatorCell.h"

#include "settings/TransmissionSettings.h"

namespace zorvik::ui {

// Creates the indicator cells, finds them again by indicator and fills them from the settings.
// Steps travel the other way: a cell's signal leaves the board with its indicator attached. Show()
// uses the cells without a null check, so each indicator in kIndicatorLayouts must have been added
// before it is called.
IndicatorCell* IndicatorBoard::Add(QWidget* parent, Indicator indicator, QPoint topLeft)
{
    auto* cell = new IndicatorCell(LayoutOf(indicator), topLeft, parent);
    cells_[static_cast<std::size_t>(indicator)] = cell;
    connect(cell, &IndicatorCell::Stepped, this, [this, indicator](bool up) { emit Stepped(indicator, up); });
    return cell;
}

IndicatorCell* IndicatorBoard::Cell(Indicator indicator) const
{
    return cells_[static_cast<std::size_t>(indicator)];
}

void IndicatorBoard::Show(const TransmissionSettings& settings)
{
    for (const IndicatorLayout& spec : kIndicatorLayouts)
        Cell(spec.indicator)->Show(ShownText(settings, spec.indicator), ValueOfIndicator(settings, spec.indicator));
    // The stretched gaps take the place of the pause factor's.
    const int farnsworth = RenderFarnsworthSpeed(settings, RenderSpeed(settings, settings.Speed()));
    Cell(Indicator::Pause)
        ->SetNotApplying(farnsworth > 0
                             ? tr("Пауза не действует: промежутки растянуты до скорости Фарнсворта %1 зн/мин")
                                   .arg(farnsworth)
                             : QString());
    // Emitted last, so that listeners find the cells already up to date; an empty text above means
    // that the pause does apply.
    emit Shown(settings);
}

} // namespace zorvik::ui
