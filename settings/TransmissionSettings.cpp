// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TransmissionSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zorvik {

namespace {

constexpr int kSpeedGranule = 5;

// Wide enough for any stored digits; clamped so an edited store cannot overflow.
int Composed(const std::array<int, 3>& digits)
{
    using Limits = std::numeric_limits<int>;
    // The 64-bit products cannot overflow for any int digits, so the clamp sees the true sum: {1,
    // 2, 5} gives 100 + 20 + 5 = 125.
    const std::int64_t value = std::int64_t{100} * digits[0] + std::int64_t{10} * digits[1] + digits[2];
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// The PARIS factor of a text type in hundredths: letters, digits, mixed.
int ParisFactorPercent(int textType)
{
    constexpr int kPercentByType[] = {87, 87, 56, 56, 70, 70};
    return kPercentByType[NormalisedTextType(textType)];
}

} // namespace

std::string TransmissionSettings::NoiseFile() const
{
    // Types count from 1 and the array from 0, so type 1 reads element 0. The range check must
    // precede the cast, which would turn a negative index into a huge one.
    if (MorseNoiseType < 1 || MorseNoiseType > static_cast<int>(noiseFiles.size()))
        return {};
    return noiseFiles[static_cast<std::size_t>(MorseNoiseType - 1)];
}

void TransmissionSettings::Reset()
{
    const TransmissionSettings defaults;
    // Both are copied first because the assignment below overwrites the whole record.
    const bool keptTrainText = TrainTextNeed;
    const auto keptNoiseFiles = noiseFiles;
    *this = defaults;
    TrainTextNeed = keptTrainText;
    noiseFiles = keptNoiseFiles;
}

int TransmissionSettings::Speed() const { return Composed(NumberSpeed); }
int TransmissionSettings::GroupCount() const { return Composed(NumberGroupe); }
int TransmissionSettings::StartSpeed() const { return Composed(StartNumberSpeed); }
int TransmissionSettings::StopSpeed() const { return Composed(StopNumberSpeed); }

int EffectiveSpeed(const TransmissionSettings& settings, int speed)
{
    if (!settings.ParisSystem)
        return speed;
    // In integers, so the truncation is that of the exact decimal product.
    const auto characters =
        static_cast<int>(std::int64_t{speed} * ParisFactorPercent(settings.MorseTextType) / 100);
    // Integer division drops the remainder: speed 100 at 87 percent gives 87, then 17 * 5 = 85.
    // Speed 5 gives 4, then 0, hence the floor in RenderSpeed.
    return characters / kSpeedGranule * kSpeedGranule;
}

int RenderSpeed(const TransmissionSettings& settings, int speed)
{
    return std::max(EffectiveSpeed(settings, speed), kLowestRenderSpeed);
}

int RenderFarnsworthSpeed(const TransmissionSettings& settings, int renderSpeed)
{
    if (settings.FarnsworthSpeed <= 0)
        return 0;
    // Converted like renderSpeed so the two compare in the same units. Rounding can make them
    // equal: 100 and 101 at 87 percent both become 85, which counts as off.
    const int speed = RenderSpeed(settings, settings.FarnsworthSpeed);
    return speed < renderSpeed ? speed : 0;
}

bool FarnsworthAboveSpeed(const TransmissionSettings& settings)
{
    // Compares the values as set, before any PARIS conversion; equal speeds are accepted.
    return settings.FarnsworthSpeed > settings.Speed();
}

int AutoGroupCount(const TransmissionSettings& settings)
{
    const int count = settings.GroupCount();
    return count == 0 ? kGroupCountOfZero : count;
}

} // namespace zorvik
