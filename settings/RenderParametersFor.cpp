// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RenderParametersFor.h"

#include "settings/SettingLimits.h"

#include <algorithm>

namespace zorvik {

namespace {

int NearestPauseFactor(int factor)
{
    // Clamping comes first so that the remainder below is never negative: 0 becomes 3, and 12
    // becomes 9.
    const int inRange = kPauseLimit.Clamped(factor);
    // An even factor lies midway between two allowed ones and drops to the lower: 6 is 3 above the
    // lowest, which leaves 1 over, so it gives 5.
    return inRange - (inRange - kPauseLimit.lowest) % kPauseLimit.step;
}

} // namespace

RenderParameters RenderParametersFor(const TransmissionSettings& settings, std::string text,
                                     std::filesystem::path path, int speed)
{
    RenderParameters parameters;
    parameters.text = std::move(text);
    parameters.path = std::move(path);
    parameters.speed = std::max(speed, kLowestRenderSpeed);
    parameters.tone = kToneLimit.Clamped(settings.Tone);
    parameters.channel = kChannelLimit.Clamped(settings.MidiChanell);
    parameters.program = kProgramLimit.Clamped(settings.MidiPatch);
    parameters.pauseFactor = NearestPauseFactor(settings.PauseDelay);
    // Takes the speed already raised to its minimum, not the argument, so it must follow that
    // assignment.
    parameters.farnsworthSpeed = RenderFarnsworthSpeed(settings, parameters.speed);
    parameters.framing = settings.framing;
    return parameters;
}

} // namespace zorvik
