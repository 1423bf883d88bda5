// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ArrowTable.h"

#include <QtGlobal>

namespace zorvik::ui {

namespace {
// Describes each indicator's cell in one row: the object names of the label and its arrows, the
// name spoken for it, its width, and whether its arrows step, both in general and during a
// competition. A row's position is its key, since LayoutOf turns the enumeration value straight
// into an index. The spoken names are only marked for translation here; IndicatorCell translates
// them when it is built, under the same context, "zorvik::ui::IndicatorLayout". The short aliases
// keep the last three columns of the rows readable.
constexpr auto Narrow = CellWidth::Narrow;
constexpr auto Wide = CellWidth::Wide;
constexpr auto Step = Arrows::Step;
// IndicatorCell disables both arrows of a Fixed row and gives the cell no keyboard focus.
// StartSpeed3 and StopSpeed3 are the rows that use it.
constexpr auto Fixed = Arrows::Fixed;
constexpr auto Steps = DuringCompetition::Steps;
// The three StartSpeed and three StopSpeed rows carry this value, the two Fixed ones among them;
// the other rows carry Steps.
constexpr auto Locked = DuringCompetition::Locked;
} // namespace

// In the order of the Indicator enumeration.
const std::array<IndicatorLayout, kIndicatorCount> kIndicatorLayouts{{
    {Indicator::TextType, "Label11", "Button19", "Button20",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Тип текста"), Wide, Step, Steps},
    {Indicator::Number1, "Label2", "Button3", "Button4",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Номер, первая цифра"), Narrow, Step, Steps},
    {Indicator::Number2, "Label3", "Button5", "Button6",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Номер, вторая цифра"), Narrow, Step, Steps},
    {Indicator::Number3, "Label4", "Button7", "Button8",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Номер, третья цифра"), Narrow, Step, Steps},
    {Indicator::Number4, "Label5", "Button9", "Button10",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Номер, четвёртая цифра"), Narrow, Step, Steps},
    {Indicator::Speed1, "Label6", "Button12", "Button13",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Скорость, сотни"), Narrow, Step, Steps},
    {Indicator::Speed2, "Label7", "Button14", "Button15",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Скорость, десятки"), Narrow, Step, Steps},
    {Indicator::Speed3, "Label8", "Button16", "Button17",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Скорость, единицы"), Narrow, Step, Steps},
    {Indicator::Pause, "Label14", "Button21", "Button22",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Пауза"), Narrow, Step, Steps},
    {Indicator::NoiseType, "Label20", "Button18", "Button29",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Тип помехи"), Wide, Step, Steps},
    {Indicator::Groups1, "Label47", "Button49", "Button50",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Групп, сотни"), Narrow, Step, Steps},
    {Indicator::Groups2, "Label24", "Button31", "Button30",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Групп, десятки"), Narrow, Step, Steps},
    {Indicator::Groups3, "Label25", "Button32", "Button33",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Групп, единицы"), Narrow, Step, Steps},
    {Indicator::CharInGroupe, "Label28", "Button35", "Button34",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Знаков в группе"), Narrow, Step, Steps},
    {Indicator::Channel, "Label16", "Button23", "Button24",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Канал"), Wide, Step, Steps},
    {Indicator::Patch, "Label17", "Button25", "Button11",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Банк"), Wide, Step, Steps},
    {Indicator::StartSpeed1, "Label39", "Button1", "Button2",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Начальная скорость, сотни"), Narrow, Step, Locked},
    {Indicator::StartSpeed2, "Label40", "Button26", "Button27",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Начальная скорость, десятки"), Narrow, Step, Locked},
    {Indicator::StartSpeed3, "Label41", "Button28", "Button42",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Начальная скорость, единицы"), Narrow, Fixed, Locked},
    {Indicator::StopSpeed1, "Label43", "Button43", "Button44",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Конечная скорость, сотни"), Narrow, Step, Locked},
    {Indicator::StopSpeed2, "Label44", "Button45", "Button46",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Конечная скорость, десятки"), Narrow, Step, Locked},
    {Indicator::StopSpeed3, "Label45", "Button47", "Button48",
     QT_TRANSLATE_NOOP("zorvik::ui::IndicatorLayout", "Конечная скорость, единицы"), Narrow, Fixed, Locked},
}};

// Finds the row by position and does not compare its indicator field, so a row out of order would
// silently give one cell the names of another. Pause, for example, is the ninth row and is found
// only while its enumeration value is 8. A new indicator needs its row at the matching place.
const IndicatorLayout& LayoutOf(Indicator indicator)
{
    // There is no range check, so the value must be below kIndicatorCount. The reference points
    // into the constant table and can be kept.
    return kIndicatorLayouts[static_cast<std::size_t>(indicator)];
}

} // namespace zorvik::ui
