// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mono samples converted to another rate in one go, with libsamplerate's
// fastest sinc converter: the engine converts a tone or a noise recording
// once, when it is made, never while it plays.

#include "common/Error.h"

#include <string>
#include <vector>

namespace zorvik {

// The samples converted by ratio (output rate over input rate), all the
// converter gives for them. When it refuses, throws Error(kind, path,
// failing followed by its reason).
std::vector<float> ConvertRate(const std::vector<float>& samples, double ratio, ErrorKind kind,
                               const std::string& path, const std::string& failing);

} // namespace zorvik
