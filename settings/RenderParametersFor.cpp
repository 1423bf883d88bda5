#include "settings/RenderParametersFor.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr int kLowestSpeed = 5;

int NearestPauseFactor(int factor)
{
    const int inRange = std::clamp(factor, 3, 9);
    return inRange % 2 == 1 ? inRange : inRange - 1;
}

} // namespace

RenderParameters RenderParametersFor(const TransmissionSettings& settings, std::string text,
                                     std::filesystem::path path, int speed)
{
    RenderParameters parameters;
    parameters.text = std::move(text);
    parameters.path = std::move(path);
    parameters.speed = std::max(speed, kLowestSpeed);
    parameters.tone = std::clamp(settings.Tone, kLowestTone, kHighestTone);
    parameters.channel = std::clamp(settings.MidiChanell, 0, 15);
    parameters.program = std::clamp(settings.MidiPatch, 0, 127);
    parameters.pauseFactor = NearestPauseFactor(settings.PauseDelay);
    parameters.framing = settings.framing;
    return parameters;
}

} // namespace zorvik
