// SPDX-License-Identifier: GPL-3.0-or-later
#include "competition/CompetitionTexts.h"

#include "common/Cp1251.h"
#include "common/PlainText.h"
#include "generator/GroupGenerator.h"

namespace zorvik {

namespace {

// The protocol builds its lines by concatenation.
const std::string kBreak{kLineBreak};

// s + " " + groups, where the number of groups grows with the speed.
std::string SpeedAndGroups(const TransmissionSettings& settings, int speed, int lastSeedDigit)
{
    const int s = RenderSpeed(settings, speed);
    // Generation normalises the selection it draws from; the record stays as it is.
    SymbolSelection selection = settings.selection;
    const std::string groups = GenerateGroups(s / 5 + 1, settings.MorseTextType, settings.Number[0],
                                              settings.Number[1], settings.Number[2], lastSeedDigit,
                                              settings.CharInGroupe, selection);
    return std::to_string(s) + " " + groups;
}

// The Russian texts live in this file as UTF-8; the core works in Windows-1251.
std::string WithNumber(std::string_view utf8, int number)
{
    return Utf8ToCp1251(utf8) + std::to_string(number);
}

} // namespace

std::string TrainingText(const TransmissionSettings& settings, int startSpeed)
{
    return "TRAIN " + SpeedAndGroups(settings, startSpeed, settings.Number[3] - 1);
}

std::string CompetitionText(const TransmissionSettings& settings, int startSpeed, int currentSpeed)
{
    const bool letters = NormalisedTextType(settings.MorseTextType) <= 1;
    const int step = (currentSpeed - startSpeed) / 10;
    return (letters ? "OOOOO " : "00000 ") + SpeedAndGroups(settings, currentSpeed, settings.Number[3] + step);
}

std::string ProtocolTitle(std::string_view date)
{
    return Utf8ToCp1251("Протокол соревнования от ") + std::string(date);
}

std::string ProtocolTrainingHeading(int startSpeed)
{
    return kBreak + kBreak + WithNumber("Тренировочный текст, скорость ", startSpeed);
}

std::string ProtocolTrainingBody(std::string_view text)
{
    return kBreak + std::string(text);
}

std::string ProtocolTextHeading(int speed)
{
    return kBreak + kBreak + WithNumber("Текст соревнования, скорость ", speed);
}

std::string ProtocolTextBody(std::string_view text)
{
    return kBreak + kBreak + std::string(text);
}

} // namespace zorvik
