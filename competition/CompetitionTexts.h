// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a competition sends and writes: the training and competition texts
// with their seeds, and the pieces of the protocol. All
// Windows-1251.

#include "settings/TransmissionSettings.h"

#include <string>
#include <string_view>

namespace zorvik {

// "TRAIN " + s + " " + groups, s the render speed of the start speed, the
// groups seeded with the text number's last digit minus 1, drawn from the
// selection as generation normalises it.
std::string TrainingText(const TransmissionSettings& settings, int startSpeed);

// "OOOOO " (letters) or "00000 " (every other type) + s + " " + groups, s the
// render speed of currentSpeed, the last seed digit raised by the number of
// steps of 10 above the start speed.
std::string CompetitionText(const TransmissionSettings& settings, int startSpeed, int currentSpeed);

// The protocol grows by these pieces; joined they give its lines separated
// by CR LF, with nothing after the last one.
std::string ProtocolTitle(std::string_view date);
std::string ProtocolTrainingHeading(int startSpeed);
std::string ProtocolTrainingBody(std::string_view text);
std::string ProtocolTextHeading(int speed);
std::string ProtocolTextBody(std::string_view text);

} // namespace zorvik
