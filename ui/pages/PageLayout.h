// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measures the pages share: each page is about 469 x 230 in a client
// area of 473 x 276, its controls at fixed positions.

#include "ui/widgets/IndicatorCell.h"

namespace zorvik::ui {

inline constexpr int kCaptionY = 16; // indicator captions inside a box
inline constexpr int kCellY = 31;    // indicator cells under their captions
inline constexpr int kCellGap = 2;
inline constexpr int kGaugeY = 214;

// From one narrow cell to the next of a row of digits.
inline int NarrowStep()
{
    return IndicatorCell::WidthFor(CellWidth::Narrow) + kCellGap;
}

} // namespace zorvik::ui
