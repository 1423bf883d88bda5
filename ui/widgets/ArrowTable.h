// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every indicator of the window with its cell, its two arrow buttons and
// the spoken name of the setting it shows: one table instead of a handler
// per arrow.

#include "settings/Indicators.h"

#include <array>

namespace zorvik::ui {

enum class CellWidth { Narrow, Wide }; // Wide: a code or a number of two or three digits
enum class Arrows { Step, Fixed };     // Fixed: the competition's units digits stay as they are
enum class DuringCompetition { Steps, Locked }; // Locked: the arrows do nothing while one runs

struct IndicatorLayout {
    Indicator indicator;
    const char* label;      // the cell's object name
    const char* up;         // the arrow that steps up
    const char* down;       // the arrow that steps down
    const char* spokenName; // what the cell is, for screen readers (translated)
    CellWidth width;
    Arrows arrows;
    DuringCompetition duringCompetition;
};

extern const std::array<IndicatorLayout, kIndicatorCount> kIndicatorLayouts;

const IndicatorLayout& LayoutOf(Indicator indicator);

} // namespace zorvik::ui
