// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Indicators.h"

#include "settings/SettingLimits.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace zorvik {

namespace {

struct Wrap {
    int low;
    int high;
    int step = 1;
};

constexpr Wrap WrapOf(const SettingLimit& limit)
{
    return {limit.lowest, limit.highest, limit.step};
}

// One digit cell of a composed value: the leading digit goes only as high
// as the value's highest allows (3 for the speeds, 1 for the group count).
constexpr Wrap DigitWrap(const SettingLimit& limit, int placeValue)
{
    return {0, std::min(9, limit.highest / placeValue)};
}

// How a cell shows its field.
enum class Shown {
    Digit,     // one digit of a composed value, or a small number
    TextType,  // a code (IndicatorCode)
    NoiseType, // a code
    Channel, // two digits, counted from 1
    Program, // three digits
};

using Field = int& (*)(TransmissionSettings&);

struct IndicatorSpec {
    Indicator indicator;
    Field field;
    Wrap wrap;
    Shown shown = Shown::Digit;
};

constexpr Wrap kLowerDigit{0, 9}; // the lower digits of a composed value

// Every indicator: the field of the record it shows, how its arrows wrap
// and how it is shown. In the order of the Indicator enumeration.
constexpr IndicatorSpec kIndicators[] = {
    {Indicator::TextType, [](TransmissionSettings& s) -> int& { return s.MorseTextType; }, WrapOf(kTextTypeLimit),
     Shown::TextType},
    {Indicator::Number1, [](TransmissionSettings& s) -> int& { return s.Number[0]; },
     DigitWrap(kTextNumberLimit, 1000)},
    {Indicator::Number2, [](TransmissionSettings& s) -> int& { return s.Number[1]; }, kLowerDigit},
    {Indicator::Number3, [](TransmissionSettings& s) -> int& { return s.Number[2]; }, kLowerDigit},
    {Indicator::Number4, [](TransmissionSettings& s) -> int& { return s.Number[3]; }, kLowerDigit},
    {Indicator::Speed1, [](TransmissionSettings& s) -> int& { return s.NumberSpeed[0]; }, DigitWrap(kSpeedLimit, 100)},
    {Indicator::Speed2, [](TransmissionSettings& s) -> int& { return s.NumberSpeed[1]; }, kLowerDigit},
    {Indicator::Speed3, [](TransmissionSettings& s) -> int& { return s.NumberSpeed[2]; }, kLowerDigit},
    {Indicator::Pause, [](TransmissionSettings& s) -> int& { return s.PauseDelay; }, WrapOf(kPauseLimit)},
    {Indicator::NoiseType, [](TransmissionSettings& s) -> int& { return s.MorseNoiseType; }, WrapOf(kNoiseTypeLimit),
     Shown::NoiseType},
    {Indicator::Groups1, [](TransmissionSettings& s) -> int& { return s.NumberGroupe[0]; },
     DigitWrap(kGroupCountLimit, 100)},
    {Indicator::Groups2, [](TransmissionSettings& s) -> int& { return s.NumberGroupe[1]; }, kLowerDigit},
    {Indicator::Groups3, [](TransmissionSettings& s) -> int& { return s.NumberGroupe[2]; }, kLowerDigit},
    {Indicator::CharInGroupe, [](TransmissionSettings& s) -> int& { return s.CharInGroupe; }, WrapOf(kGroupSizeLimit)},
    {Indicator::Channel, [](TransmissionSettings& s) -> int& { return s.MidiChanell; }, WrapOf(kChannelLimit),
     Shown::Channel},
    {Indicator::Patch, [](TransmissionSettings& s) -> int& { return s.MidiPatch; }, WrapOf(kProgramLimit),
     Shown::Program},
    {Indicator::StartSpeed1, [](TransmissionSettings& s) -> int& { return s.StartNumberSpeed[0]; },
     DigitWrap(kStartSpeedLimit, 100)},
    {Indicator::StartSpeed2, [](TransmissionSettings& s) -> int& { return s.StartNumberSpeed[1]; }, kLowerDigit},
    {Indicator::StartSpeed3, [](TransmissionSettings& s) -> int& { return s.StartNumberSpeed[2]; }, kLowerDigit},
    {Indicator::StopSpeed1, [](TransmissionSettings& s) -> int& { return s.StopNumberSpeed[0]; },
     DigitWrap(kStopSpeedLimit, 100)},
    {Indicator::StopSpeed2, [](TransmissionSettings& s) -> int& { return s.StopNumberSpeed[1]; }, kLowerDigit},
    {Indicator::StopSpeed3, [](TransmissionSettings& s) -> int& { return s.StopNumberSpeed[2]; }, kLowerDigit},
};

constexpr bool InEnumerationOrder()
{
    for (std::size_t i = 0; i < std::size(kIndicators); ++i)
        if (static_cast<std::size_t>(kIndicators[i].indicator) != i)
            return false;
    return std::size(kIndicators) == kIndicatorCount;
}
static_assert(InEnumerationOrder(), "one row for each indicator, in the order of the enumeration");

const IndicatorSpec& SpecOf(Indicator indicator)
{
    const auto index = static_cast<std::size_t>(indicator);
    if (index >= std::size(kIndicators))
        throw std::invalid_argument("unknown indicator");
    return kIndicators[index];
}

// The field is only read here; the table's accessors serve both ways.
int ValueOf(const TransmissionSettings& settings, Indicator indicator)
{
    return SpecOf(indicator).field(const_cast<TransmissionSettings&>(settings));
}

// Zero-padded to `width` digits; a stored value out of range still shows
// as the number it is, so nothing is hidden.
std::string Padded(std::int64_t value, std::size_t width)
{
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

// A value outside its range (from an edited store) wraps into it at once:
// upwards to the low end, downwards to the high end.
void StepUp(TransmissionSettings& settings, Indicator indicator)
{
    const IndicatorSpec& spec = SpecOf(indicator);
    const Wrap wrap = spec.wrap;
    int& value = spec.field(settings);
    value = value < wrap.low || value > wrap.high - wrap.step ? wrap.low : value + wrap.step;
}

void StepDown(TransmissionSettings& settings, Indicator indicator)
{
    const IndicatorSpec& spec = SpecOf(indicator);
    const Wrap wrap = spec.wrap;
    int& value = spec.field(settings);
    value = value > wrap.high || value < wrap.low + wrap.step ? wrap.high : value - wrap.step;
}

std::string IndicatorText(const TransmissionSettings& settings, Indicator indicator)
{
    const int value = ValueOf(settings, indicator);
    switch (SpecOf(indicator).shown) {
    case Shown::TextType:
    case Shown::NoiseType: return {};
    case Shown::Channel: return Padded(std::int64_t{value} + kChannelLimit.shownOffset, 2);
    case Shown::Program: return Padded(value, 3);
    case Shown::Digit: break;
    }
    return Padded(value, 1);
}

std::optional<int> IndicatorCode(const TransmissionSettings& settings, Indicator indicator)
{
    const IndicatorSpec& spec = SpecOf(indicator);
    if (spec.shown != Shown::TextType && spec.shown != Shown::NoiseType)
        return std::nullopt;
    const int value = ValueOf(settings, indicator);
    if (value < spec.wrap.low || value > spec.wrap.high)
        return std::nullopt;
    return value;
}

IndicatorValue ValueOfIndicator(const TransmissionSettings& settings, Indicator indicator)
{
    const IndicatorSpec& spec = SpecOf(indicator);
    const int offset = spec.shown == Shown::Channel ? kChannelLimit.shownOffset : 0;
    return {std::int64_t{ValueOf(settings, indicator)} + offset, spec.wrap.low + offset, spec.wrap.high + offset,
            spec.wrap.step};
}

} // namespace zorvik
