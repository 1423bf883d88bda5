// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FluidSynth writes its errors to stderr; the engine keeps the last one
// instead and puts it into its own message.

#include <functional>
#include <string>

namespace zorvik {

// Routes FluidSynth's log here (once per process) and forgets the last error.
void CaptureFluidLog();
// The last error or warning FluidSynth reported on this thread, or "".
std::string LastFluidError();

// Runs body while what the libraries under FluidSynth log through GLib (the
// SoundFont reader's complaints about a damaged file) is kept from stderr
// too, as the last error: the engine's own message says what went wrong.
void WithQuietLibraryLog(const std::function<void()>& body);

} // namespace zorvik
