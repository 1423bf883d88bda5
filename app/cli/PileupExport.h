// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound of a recorded pile-up: every call a station of the band's mix
// at the learner's pitch and its own offset, speed, strength and start,
// sent once; the band's filter, noise, fading and static over them when
// they are set. The noise ratio is measured against a caller at full
// strength.

#include "app/cli/CliOptions.h"
#include "callsigns/Pileup.h"
#include "playback/engine/AudioExport.h"

#include <filesystem>
#include <vector>

namespace zorvik::cli {

// A caller at full strength: its tone's peak, low enough for several at
// once to stay clear of the limiter.
inline constexpr double kPileupPeak = 0.15;

void ExportPileup(const std::vector<PileupTransmission>& calls, const CliOptions& options,
                  const std::filesystem::path& output, const ExportProgress& progress);

} // namespace zorvik::cli
