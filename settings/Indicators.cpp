// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Indicators.h"

#include "settings/SettingLimits.h"

#include <algorithm>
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

// The field an indicator shows, for a const or a mutable record.
template <class Settings>
auto& FieldOf(Settings& s, Indicator indicator)
{
    switch (indicator) {
    case Indicator::TextType: return s.MorseTextType;
    case Indicator::Number1: return s.Number[0];
    case Indicator::Number2: return s.Number[1];
    case Indicator::Number3: return s.Number[2];
    case Indicator::Number4: return s.Number[3];
    case Indicator::Speed1: return s.NumberSpeed[0];
    case Indicator::Speed2: return s.NumberSpeed[1];
    case Indicator::Speed3: return s.NumberSpeed[2];
    case Indicator::Pause: return s.PauseDelay;
    case Indicator::NoiseType: return s.MorseNoiseType;
    case Indicator::Groups1: return s.NumberGroupe[0];
    case Indicator::Groups2: return s.NumberGroupe[1];
    case Indicator::Groups3: return s.NumberGroupe[2];
    case Indicator::CharInGroupe: return s.CharInGroupe;
    case Indicator::Channel: return s.MidiChanell;
    case Indicator::Patch: return s.MidiPatch;
    case Indicator::StartSpeed1: return s.StartNumberSpeed[0];
    case Indicator::StartSpeed2: return s.StartNumberSpeed[1];
    case Indicator::StartSpeed3: return s.StartNumberSpeed[2];
    case Indicator::StopSpeed1: return s.StopNumberSpeed[0];
    case Indicator::StopSpeed2: return s.StopNumberSpeed[1];
    case Indicator::StopSpeed3: return s.StopNumberSpeed[2];
    }
    throw std::invalid_argument("unknown indicator");
}

Wrap WrapOf(Indicator indicator)
{
    switch (indicator) {
    case Indicator::TextType: return WrapOf(kTextTypeLimit);
    case Indicator::Number1: return DigitWrap(kTextNumberLimit, 1000);
    case Indicator::Speed1: return DigitWrap(kSpeedLimit, 100);
    case Indicator::StartSpeed1: return DigitWrap(kStartSpeedLimit, 100);
    case Indicator::StopSpeed1: return DigitWrap(kStopSpeedLimit, 100);
    case Indicator::Groups1: return DigitWrap(kGroupCountLimit, 100);
    case Indicator::Pause: return WrapOf(kPauseLimit);
    case Indicator::NoiseType: return WrapOf(kNoiseTypeLimit);
    case Indicator::CharInGroupe: return WrapOf(kGroupSizeLimit);
    case Indicator::Channel: return WrapOf(kChannelLimit);
    case Indicator::Patch: return WrapOf(kProgramLimit);
    default: return {0, 9}; // the lower digits of a composed value
    }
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

std::string Label(const char* const* labels, int count, int value)
{
    return value >= 0 && value < count ? labels[value] : "";
}

} // namespace

// A value outside its range (from an edited store) wraps into it at once:
// upwards to the low end, downwards to the high end.
void StepUp(TransmissionSettings& settings, Indicator indicator)
{
    const Wrap wrap = WrapOf(indicator);
    int& value = FieldOf(settings, indicator);
    value = value < wrap.low || value > wrap.high - wrap.step ? wrap.low : value + wrap.step;
}

void StepDown(TransmissionSettings& settings, Indicator indicator)
{
    const Wrap wrap = WrapOf(indicator);
    int& value = FieldOf(settings, indicator);
    value = value > wrap.high || value < wrap.low + wrap.step ? wrap.high : value - wrap.step;
}

std::string IndicatorText(const TransmissionSettings& settings, Indicator indicator)
{
    // Л Р Ц ЦУ ЛЦ СМ and --- ТЧ ТР ПТ СЛ in Windows-1251.
    static const char* const kTextTypes[] = {"\xCB", "\xD0", "\xD6", "\xD6\xD3", "\xCB\xD6", "\xD1\xCC"};
    static const char* const kNoiseTypes[] = {"---", "\xD2\xD7", "\xD2\xD0", "\xCF\xD2", "\xD1\xCB"};
    const int value = FieldOf(settings, indicator);
    switch (indicator) {
    case Indicator::TextType: return Label(kTextTypes, 6, value);
    case Indicator::NoiseType: return Label(kNoiseTypes, 5, value);
    case Indicator::Channel: return Padded(std::int64_t{value} + kChannelLimit.shownOffset, 2);
    case Indicator::Patch: return Padded(value, 3);
    default: return Padded(value, 1);
    }
}

} // namespace zorvik
