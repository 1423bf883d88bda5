// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The range and the default of every number the user sets. The record's
// defaults, the arrows' wrap, the track bar, the store's and the renderer's
// bounds for edited values all read them here, so a range is changed once;
// the short names and the shown offset let a front end list and check the
// same values (a help text prints "tone 40-110 (default 73)" from a row).

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace zorvik {

// The values a number read from the store is brought into.
struct StoredRange {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

struct SettingLimit {
    std::string_view name; // short name, as an option would spell it
    int lowest;
    int highest;
    int defaultValue;
    int step = 1;        // the pause factor goes in twos
    int shownOffset = 0; // added where the value is shown: channels count from 1

    // A value from outside (an edited store) brought into the range.
    constexpr int Clamped(int value) const { return std::clamp(value, lowest, highest); }
    constexpr StoredRange Range() const { return {lowest, highest}; }
};

inline constexpr SettingLimit kTextTypeLimit{"type", 0, 5, 0};
inline constexpr SettingLimit kTextNumberLimit{"number", 0, 9999, 0};
inline constexpr SettingLimit kSpeedLimit{"speed", 0, 399, 50};
inline constexpr SettingLimit kGroupCountLimit{"groups", 0, 199, 50};
// The arrows offer 1-9; a stored 0 stands for a group of ten.
inline constexpr SettingLimit kGroupSizeLimit{"size", 1, 9, 5};
inline constexpr SettingLimit kStartSpeedLimit{"start", 0, 399, 10};
inline constexpr SettingLimit kStopSpeedLimit{"stop", 0, 399, 390};
inline constexpr SettingLimit kNoiseTypeLimit{"noise-type", 0, 4, 0};
inline constexpr SettingLimit kPauseLimit{"pause", 3, 9, 3, 2};
inline constexpr SettingLimit kChannelLimit{"channel", 0, 15, 0, 1, 1};
inline constexpr SettingLimit kProgramLimit{"program", 0, 127, 70};
inline constexpr SettingLimit kToneLimit{"tone", 40, 110, 73};
// In the units of the speed; 0 is off.
inline constexpr SettingLimit kFarnsworthLimit{"farnsworth", 0, 399, 0};
// The course's choices: the ladder by its place in the course's list of
// ladders, and about how long a lesson's text lasts.
inline constexpr SettingLimit kCourseLadderLimit{"ladder", 0, 3, 0};
inline constexpr SettingLimit kLessonMinutesLimit{"minutes", 1, 5, 1};

// What the store takes of a value edited outside the program; most numbers
// are taken as they are and the arrows bring them round (Indicators).
inline constexpr StoredRange kStoredAsIs{};
// The radio group's item index; -1 chooses neither item.
inline constexpr StoredRange kStoredTextSource{-1, 1};
// The track bar takes only its own range.
inline constexpr StoredRange kStoredTone = kToneLimit.Range();
// Digits that size a text (the group count, the competition speeds) stay
// one digit, and a group at most ten symbols (0 stands for ten): a stored
// 1000000 would have a run generate for ever.
inline constexpr StoredRange kStoredSizingDigit{0, 9};
inline constexpr StoredRange kStoredGroupSize{0, 10};
// What an automatic text is made of: groups, or one of the texts of the air
// (the order of `AutoText`).
inline constexpr SettingLimit kAutoTextLimit{"text", 0, 5, 0};
// The callsign ladder: the speed it starts at, which is also the lowest it
// falls to, and its step up after a right call and down after a wrong one,
// in characters per minute; where its calls come from (the order of
// `CallRegion`: all the world, Europe, Russia).
inline constexpr SettingLimit kLadderSpeedLimit{"speed", 10, 399, 100};
inline constexpr SettingLimit kLadderStepLimit{"step", 1, 50, 10};
inline constexpr SettingLimit kCallRegionLimit{"region", 0, 2, 0};

// The window's volumes of the text and of the noise, in per cent of the
// level as made; no option of the command line, so not in the list below.
inline constexpr SettingLimit kVolumeLimit{"volume", 0, 100, 100};

// A text is never rendered slower than this, whatever the speed or its
// PARIS conversion gives.
inline constexpr int kLowestRenderSpeed = 5;

// Every row, in the order a help text lists them.
inline constexpr std::array kSettingLimits{
    kTextTypeLimit, kTextNumberLimit, kGroupCountLimit, kGroupSizeLimit, kSpeedLimit,  kToneLimit,
    kChannelLimit,  kProgramLimit,    kPauseLimit,      kNoiseTypeLimit, kStartSpeedLimit, kStopSpeedLimit,
    kFarnsworthLimit,
};

constexpr bool DefaultsLieInTheirRanges()
{
    for (const SettingLimit& limit : kSettingLimits)
        if (limit.defaultValue < limit.lowest || limit.defaultValue > limit.highest ||
            (limit.defaultValue - limit.lowest) % limit.step != 0)
            return false;
    return true;
}
static_assert(DefaultsLieInTheirRanges(), "a setting's default lies outside its range");

// The decimal digits of a value, most significant first, as the indicator
// cells hold them.
template <std::size_t Count>
constexpr std::array<int, Count> DigitsOf(int value)
{
    std::array<int, Count> digits{};
    for (std::size_t i = Count; i-- > 0; value /= 10)
        digits[i] = value % 10;
    return digits;
}

} // namespace zorvik
