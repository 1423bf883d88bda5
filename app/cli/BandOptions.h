// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band options of the sound commands (--snr --filter --qsb --flutter
// --qrm --qrn --band-preset --seed) read into the band's record, and the
// stage an export or a play passes its mix through.

#include "app/cli/CliOptions.h"
#include "band/BandSettings.h"
#include "playback/engine/MixStage.h"

#include <functional>
#include <memory>

namespace zorvik::cli {

// The preset named, with every option given over it; throws UsageError for
// a value out of its range, a malformed one or an unknown preset.
band::BandSettings BandSettingsOf(const CliOptions& options);

// Makes the band once the text and the noise are ready; empty when the band
// is off. The band's seed is --seed, else the text number; a noise
// recording under an SNR is brought to the ratio in place of the band's
// own noise. The maker throws UsageError when an SNR is asked of a text
// that sounds no tone.
using StageMaker = std::function<std::shared_ptr<MixStage>(const StageSource& source)>;
StageMaker BandStageMaker(const band::BandSettings& band, const TransmissionSettings& settings, int sampleRate);

// ", on a band" for the status line when the band is on.
const char* BandNote(const band::BandSettings& band);

} // namespace zorvik::cli
