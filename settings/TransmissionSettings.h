// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the user sets for a transmission, in one record, with the
// composed values and the PARIS speed conversion; the defaults come from
// the table of limits.

#include "band/BandSettings.h"
#include "generator/GroupGenerator.h"
#include "morse/ElementStream.h"
#include "settings/SettingLimits.h"

#include <array>
#include <string>

namespace zorvik {

enum class TextSource : int {
    None = -1, // possible only from a stored value; acts like Manual
    Auto = 0,  // "Авто": a run generates the text
    Manual = 1 // "Ручной"
};

// What an automatic text is made of: the groups, or a text of the air (the
// words of a list, or a whole contact).
enum class AutoText : int {
    Groups = 0,
    EnglishWords = 1,
    RussianWords = 2,
    Abbreviations = 3,
    EnglishQso = 4,
    RussianQso = 5,
};

// The choices of the callsign ladder kept between runs.
struct LadderSettings {
    int startSpeed = kLadderSpeedLimit.defaultValue; // characters per minute
    int step = kLadderStepLimit.defaultValue;
    int region = kCallRegionLimit.defaultValue; // the index of a `CallRegion`
    bool portable = true;                       // calls with portable parts too

    friend bool operator==(const LadderSettings&, const LadderSettings&) = default;
};

struct TransmissionSettings {
    std::array<int, 4> Number = DigitsOf<4>(kTextNumberLimit.defaultValue);
    std::array<int, 3> NumberSpeed = DigitsOf<3>(kSpeedLimit.defaultValue);
    std::array<int, 3> NumberGroupe = DigitsOf<3>(kGroupCountLimit.defaultValue);
    int CharInGroupe = kGroupSizeLimit.defaultValue;
    std::array<int, 3> StartNumberSpeed = DigitsOf<3>(kStartSpeedLimit.defaultValue);
    std::array<int, 3> StopNumberSpeed = DigitsOf<3>(kStopSpeedLimit.defaultValue);
    int MorseTextType = kTextTypeLimit.defaultValue;
    int MorseNoiseType = kNoiseTypeLimit.defaultValue;
    int PauseDelay = kPauseLimit.defaultValue;
    int MidiChanell = kChannelLimit.defaultValue;
    int MidiPatch = kProgramLimit.defaultValue;
    int Tone = kToneLimit.defaultValue;
    // The speed of the text as a whole, the signs keeping Speed(): in the
    // same units, 0 (or the speed itself) off.
    int FarnsworthSpeed = kFarnsworthLimit.defaultValue;
    int CourseLadder = kCourseLadderLimit.defaultValue;
    int CourseMinutes = kLessonMinutesLimit.defaultValue;
    TextSource textSource = TextSource::Auto;
    AutoText autoText = AutoText::Groups;
    bool ParisSystem = false;
    bool TrainTextNeed = true;
    bool ProtocolNeed = false;
    FramingOptions framing;
    SymbolSelection selection;
    // The reception check shows its report along the score's alignment
    // instead of position by position.
    bool AlignedReport = false;
    std::array<std::string, 4> noiseFiles; // UTF-8 paths
    LadderSettings ladder;
    // The window's volumes, kVolumeLimit: the sound only, never the files.
    int textVolume = kVolumeLimit.defaultValue;
    int noiseVolume = kVolumeLimit.defaultValue;
    // The band the texts are heard on; off is the studio sound.
    band::BandSettings band;

    // Sets every field that the reset covers (all but TrainTextNeed and the
    // noise files) to its default.
    void Reset();

    int Speed() const;       // composed from NumberSpeed, 0-399
    int GroupCount() const;  // composed from NumberGroupe, 0-199 (0 stands for 50)
    int StartSpeed() const;
    int StopSpeed() const;
    // The recording chosen to sound under the texts (noise types 1-4 name
    // the noise files); empty for none.
    std::string NoiseFile() const;

    friend bool operator==(const TransmissionSettings&, const TransmissionSettings&) = default;
};

// Characters per minute for a speed of the chosen system: unchanged, or the
// PARIS conversion for the text type (letters 0.87, digits 0.56, mixed 0.70,
// truncated, then down to a multiple of 5). Exact for every speed 0-399.
int EffectiveSpeed(const TransmissionSettings& settings, int speed);

// EffectiveSpeed raised to at least 5: the speed every rendering uses.
int RenderSpeed(const TransmissionSettings& settings, int speed);

// Characters per minute of the text as a whole for a text at `renderSpeed`
// (RenderSpeed of the speed): the Farnsworth speed converted as the speed
// is and raised to at least 5, or 0 when it is off, or not below the speed.
int RenderFarnsworthSpeed(const TransmissionSettings& settings, int renderSpeed);

// A Farnsworth speed above the speed is refused where it is set.
bool FarnsworthAboveSpeed(const TransmissionSettings& settings);

// What a group count of 0 stands for in the automatic text.
inline constexpr int kGroupCountOfZero = 50;

// The automatic text's group count: GroupCount, or kGroupCountOfZero when it is 0.
int AutoGroupCount(const TransmissionSettings& settings);

} // namespace zorvik
