/*
 * Keeps a constant table that ties each indicator to the object names of its label and its two
 * buttons, to a Russian caption and to three flags. LayoutOf finds a row by position alone, taking
 * the enumeration value as the index. The order of the rows is therefore part of the data: a row
 * moved or inserted out of step with the enumeration would give other indicators the wrong
 * controls, with no error when compiled.
 */
#include "ui/ArrowTable.h"

namespace zorvik::ui {

// In the order of the Indicator enumeration.
const std::array<IndicatorLayout, kIndicatorCount> kIndicatorLayouts{{
    {Indicator::TextType, "Label11", "Button19", "Button20", "Тип текста", true, true, false},
    {Indicator::Number1, "Label2", "Button3", "Button4", "Номер, первая цифра", false, true, false},
    {Indicator::Number2, "Label3", "Button5", "Button6", "Номер, вторая цифра", false, true, false},
    {Indicator::Number3, "Label4", "Button7", "Button8", "Номер, третья цифра", false, true, false},
    {Indicator::Number4, "Label5", "Button9", "Button10", "Номер, четвёртая цифра", false, true, false},
    {Indicator::Speed1, "Label6", "Button12", "Button13", "Скорость, сотни", false, true, false},
    {Indicator::Speed2, "Label7", "Button14", "Button15", "Скорость, десятки", false, true, false},
    {Indicator::Speed3, "Label8", "Button16", "Button17", "Скорость, единицы", false, true, false},
    {Indicator::Pause, "Label14", "Button21", "Button22", "Пауза", false, true, false},
    {Indicator::NoiseType, "Label20", "Button18", "Button29", "Тип помехи", true, true, false},
    {Indicator::Groups1, "Label47", "Button49", "Button50", "Групп, сотни", false, true, false},
    {Indicator::Groups2, "Label24", "Button31", "Button30", "Групп, десятки", false, true, false},
    {Indicator::Groups3, "Label25", "Button32", "Button33", "Групп, единицы", false, true, false},
    {Indicator::CharInGroupe, "Label28", "Button35", "Button34", "Знаков в группе", false, true, false},
    {Indicator::Channel, "Label16", "Button23", "Button24", "Канал", true, true, false},
    {Indicator::Patch, "Label17", "Button25", "Button11", "Банк", true, true, false},
    {Indicator::StartSpeed1, "Label39", "Button1", "Button2", "Начальная скорость, сотни", false, true, true},
    {Indicator::StartSpeed2, "Label40", "Button26", "Button27", "Начальная скорость, десятки", false, true, true},
    {Indicator::StartSpeed3, "Label41", "Button28", "Button42", "Начальная скорость, единицы", false, false, true},
    {Indicator::StopSpeed1, "Label43", "Button43", "Button44", "Конечная скорость, сотни", false, true, true},
    {Indicator::StopSpeed2, "Label44", "Button45", "Button46", "Конечная скорость, десятки", false, true, true},
    {Indicator::StopSpeed3, "Label45", "Button47", "Button48", "Конечная скорость, единицы", false, false, true},
}};

// No search is made and the index is not checked, so the value must be below kIndicatorCount.
// Indicator::Pause, for example, is the ninth entry: its value 8 picks the row with Label14,
// Button21 and Button22. The reference points into the static table and may be kept for as long as
// the program runs.
const IndicatorLayout& LayoutOf(Indicator indicator)
{
    return kIndicatorLayouts[static_cast<std::size_t>(indicator)];
}

} // namespace zorvik::ui
